#include "controls/ListModelOrder.h"

#include <QCollatorSortKey>
#include <QMutex>

#include <unicode/ucol.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <map>

namespace tq::controls {

namespace {

constexpr char16_t FirstPrintable = 0x20;
constexpr char16_t LastPrintable = 0x7E;

bool printableAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() < FirstPrintable || c.unicode() > LastPrintable)
            return false;
    return true;
}

bool ascii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Whether ICU's collation of the locale treats every printable ASCII character as a unit of
// its own: no contraction made only of them (such as "ch" in Czech, "aa" in Danish) and no
// expansion of one of them.
bool asciiCharactersStandAlone(const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.name().toLatin1();
    UCollator* collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status) || !collator)
        return false;
    USet* contractions = uset_openEmpty();
    USet* expansions = uset_openEmpty();
    ucol_getContractionsAndExpansions(collator, contractions, expansions, true, &status);
    bool alone = U_SUCCESS(status);
    for (char16_t c = FirstPrintable; alone && c <= LastPrintable; ++c)
        alone = !uset_contains(expansions, c);
    const int32_t items = uset_getItemCount(contractions);
    UChar text[64];
    for (int32_t i = 0; alone && i < items; ++i) {
        UChar32 start = 0, end = 0;
        UErrorCode itemStatus = U_ZERO_ERROR;
        const int32_t length = uset_getItem(contractions, i, &start, &end, text, 64, &itemStatus);
        if (length <= 0)
            continue; // a range of single code points: not a contraction
        alone = U_FAILURE(itemStatus) ||
                !printableAscii(QStringView(reinterpret_cast<const char16_t*>(text), length));
    }
    uset_close(contractions);
    uset_close(expansions);
    ucol_close(collator);
    return alone;
}

struct AsciiTable {
    bool valid = false;
    std::array<uint8_t, 128> rank{};
};

// The rank of each printable ASCII character in the collator's own order, and the proof that
// comparing texts of them rank by rank gives the collator's order: each character weighs
// something alone, neighbouring ranks differ in the first (base letter) level, and no character
// joins with another.
AsciiTable makeTable(const QCollator& collator, const QLocale& locale) {
    AsciiTable table;
    if (!asciiCharactersStandAlone(locale))
        return table;
    const auto one = [](const char16_t& c) { return QStringView(&c, 1); };
    std::vector<char16_t> chars;
    for (char16_t c = FirstPrintable; c <= LastPrintable; ++c)
        chars.push_back(c);
    std::stable_sort(chars.begin(), chars.end(),
                     [&](char16_t a, char16_t b) { return collator.compare(one(a), one(b)) < 0; });
    const QString a = QStringLiteral("a");
    uint8_t rank = 1;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (collator.compare(a + QChar(chars[i]), a) == 0)
            return table; // ignorable
        if (i > 0 && collator.compare(one(chars[i - 1]), one(chars[i])) != 0) {
            // Different only at a later level ("v" and "w" in some orders) would make the
            // rank decide where the base letters are equal.
            const QString lowFirst = QString(QChar(chars[i - 1])) + QChar(chars.back());
            const QString highFirst = QString(QChar(chars[i])) + QChar(chars.front());
            if (collator.compare(lowFirst, highFirst) >= 0)
                return table;
            ++rank;
        }
        table.rank[chars[i]] = rank;
    }
    table.valid = true;
    return table;
}

// Tables are made once per locale: a list is made often, a locale's order never changes.
const AsciiTable& tableFor(const QCollator& collator, const QLocale& locale) {
    static QMutex mutex;
    static std::map<QString, AsciiTable> tables; // entries stay where they are
    const QMutexLocker lock(&mutex);
    auto it = tables.find(locale.name());
    if (it == tables.end())
        it = tables.emplace(locale.name(), makeTable(collator, locale)).first;
    return it->second;
}

inline char16_t foldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c + 32 : c;
}

// 16 bytes: a sort of many rows holds two of these per row at once.
struct Keyed {
    uint64_t first;  // the key's leading units, packed; a value's bits
    uint32_t second; // the key's next units, packed
    uint32_t row;
};

// Sorts `keyed` stably by `first` (descending: by its complement, which keeps equal keys in
// their order as a stable sort with the reversed compare does), a byte at a time from the
// lowest; a byte that every key shares takes no pass.
void radixSortByFirst(std::vector<Keyed>& keyed, bool ascending) {
    const size_t n = keyed.size();
    const uint64_t flip = ascending ? 0 : ~uint64_t(0);
    if (n < 64) {
        std::stable_sort(keyed.begin(), keyed.end(), [flip](const Keyed& a, const Keyed& b) {
            return (a.first ^ flip) < (b.first ^ flip);
        });
        return;
    }
    std::array<std::array<uint32_t, 256>, 8> counts{};
    for (const Keyed& k : keyed) {
        const uint64_t v = k.first ^ flip;
        for (int b = 0; b < 8; ++b)
            ++counts[b][(v >> (8 * b)) & 0xFF];
    }
    std::vector<Keyed> buffer(n);
    Keyed* from = keyed.data();
    Keyed* to = buffer.data();
    for (int b = 0; b < 8; ++b) {
        std::array<uint32_t, 256>& place = counts[b];
        if (place[((from[0].first ^ flip) >> (8 * b)) & 0xFF] == n)
            continue;
        uint32_t sum = 0;
        for (uint32_t& c : place) {
            const uint32_t count = c;
            c = sum;
            sum += count;
        }
        for (size_t i = 0; i < n; ++i)
            to[place[((from[i].first ^ flip) >> (8 * b)) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != keyed.data())
        std::copy(from, from + n, keyed.data());
}

// Sorts `order` stably by keys compared unit by unit (unitAt: the unit of a key at a place,
// `bits` wide; a shorter key first when it is a prefix of the other). Past the prefix all keys
// share, the next units of each key are packed into two numbers (of 64 and 32 bits): most
// compares are then of numbers, and only keys whose packed units are equal are compared unit by
// unit.
template <typename KeyOf, typename UnitAt>
void sortByUnits(std::vector<uint32_t>& order, const KeyOf& keyOf, UnitAt unitAt, int bits,
                 bool ascending) {
    qsizetype shared = 0;
    if (!order.empty()) {
        const QStringView first = keyOf(order.front());
        shared = first.size();
        for (const uint32_t i : order) {
            const QStringView key = keyOf(i);
            const qsizetype limit = std::min(shared, key.size());
            qsizetype p = 0;
            while (p < limit && unitAt(key, p) == unitAt(first, p))
                ++p;
            shared = p;
            if (shared == 0)
                break;
        }
    }
    const auto compare = [&](uint32_t a, uint32_t b) {
        const QStringView x = keyOf(a), y = keyOf(b);
        const qsizetype n = std::min(x.size(), y.size());
        for (qsizetype i = shared; i < n; ++i) {
            const uint32_t ux = unitAt(x, i), uy = unitAt(y, i);
            if (ux != uy)
                return ux < uy ? -1 : 1;
        }
        return x.size() == y.size() ? 0 : x.size() < y.size() ? -1 : 1;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(order.size());
    for (const uint32_t i : order) {
        const QStringView key = keyOf(i);
        Keyed k{0, 0, i};
        qsizetype p = shared;
        for (int u = 0; u < 64 / bits; ++u, ++p)
            k.first = (k.first << bits) | (p < key.size() ? unitAt(key, p) : 0u); // 0: ended
        for (int u = 0; u < 32 / bits; ++u, ++p)
            k.second = (k.second << bits) | (p < key.size() ? unitAt(key, p) : 0u);
        keyed.push_back(k);
    }
    // The first numbers decide most places: a stable radix sort by them, then each run of keys
    // whose first numbers are equal is sorted by the rest, as the plain compare would.
    radixSortByFirst(keyed, ascending);
    for (size_t start = 0; start < keyed.size();) {
        size_t end = start + 1;
        while (end < keyed.size() && keyed[end].first == keyed[start].first)
            ++end;
        if (end - start > 1)
            std::stable_sort(keyed.begin() + static_cast<std::ptrdiff_t>(start),
                             keyed.begin() + static_cast<std::ptrdiff_t>(end),
                             [&](const Keyed& a, const Keyed& b) {
                                 if (a.second != b.second)
                                     return ascending ? a.second < b.second : a.second > b.second;
                                 const int c = compare(a.row, b.row);
                                 return ascending ? c < 0 : c > 0;
                             });
        start = end;
    }
    for (size_t i = 0; i < keyed.size(); ++i)
        order[i] = keyed[i].row;
}

} // namespace

// Signed values become unsigned keys of the same order by flipping the sign bit; the radix
// sort is stable both ways.
void sortByValues(std::vector<uint32_t>& order, const std::vector<int64_t>& values,
                  bool ascending) {
    std::vector<Keyed> keyed;
    keyed.reserve(order.size());
    for (const uint32_t i : order)
        keyed.push_back({static_cast<uint64_t>(values[i]) ^ (uint64_t(1) << 63), 0, i});
    radixSortByFirst(keyed, ascending);
    for (size_t i = 0; i < keyed.size(); ++i)
        order[i] = keyed[i].row;
}

CaselessOrder::CaselessOrder(const QLocale& locale)
    : m_collator(locale), m_locale(locale), m_c(locale.language() == QLocale::C) {
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
}

const std::array<uint8_t, 128>* CaselessOrder::table() const {
    if (!m_tableKnown && !m_c) {
        const AsciiTable& table = tableFor(m_collator, m_locale);
        m_rank = table.valid ? &table.rank : nullptr;
    }
    m_tableKnown = true;
    return m_rank;
}

bool CaselessOrder::hasAsciiTable() const {
    return table() != nullptr;
}

int CaselessOrder::compare(QStringView a, QStringView b) const {
    return m_collator.compare(a, b);
}

// Qt's collator ignores its case setting in the keys it builds for the C locale (where it
// compares code points), so there the order is that of the case-folded texts: the same order
// as the collator's own compare, which ignores case. ASCII texts are folded while compared.
void CaselessOrder::sort(std::vector<uint32_t>& order, const std::vector<QStringView>& texts,
                         bool ascending) const {
    sort(
        order, texts.size(), [&](uint32_t i) { return texts[i]; }, ascending);
}

void CaselessOrder::sort(std::vector<uint32_t>& order, size_t count, const TextOf& textOf,
                         bool ascending) const {
    const auto texts = [&](uint32_t i) { return textOf(i); };
    const auto sortBy = [&](auto compare) {
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const int c = compare(a, b);
            return ascending ? c < 0 : c > 0;
        });
    };
    if (m_c) {
        const auto folded = [](QStringView key, qsizetype i) {
            return uint32_t(foldAscii(key[i].unicode()));
        };
        // ASCII texts, the most, are their own keys, a unit in 8 bits; no copy of the views.
        if (std::all_of(order.begin(), order.end(), [&](uint32_t i) { return ascii(texts(i)); })) {
            sortByUnits(order, texts, folded, 8, ascending);
            return;
        }
        std::vector<QString> folds(count); // null for an ASCII text
        for (const uint32_t i : order)
            if (!ascii(texts(i)))
                folds[i] = texts(i).toString().toCaseFolded();
        const auto keys = [&](uint32_t i) {
            return folds[i].isNull() ? texts(i) : QStringView(folds[i]);
        };
        sortByUnits(order, keys, folded, 16, ascending);
        return;
    }
    const std::array<uint8_t, 128>* const rank = table();
    std::vector<bool> fast(count, false);
    size_t slow = 0;
    for (const uint32_t i : order) {
        fast[i] = rank && printableAscii(texts(i));
        slow += fast[i] ? 0 : 1;
    }
    if (slow * 8 > order.size()) {
        // Mostly other texts: one collation key each, so a compare allocates nothing.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            keys.push_back(m_collator.sortKey(texts(i).toString()));
        sortBy([&](uint32_t a, uint32_t b) { return keys[a].compare(keys[b]); });
        return;
    }
    if (slow == 0) {
        sortByUnits(
            order, texts,
            [&](QStringView key, qsizetype i) { return uint32_t((*rank)[key[i].unicode()]); }, 8,
            ascending);
        return;
    }
    sortBy([&](uint32_t a, uint32_t b) {
        if (!fast[a] || !fast[b])
            return m_collator.compare(texts(a), texts(b));
        const QStringView x = texts(a), y = texts(b);
        const qsizetype n = std::min(x.size(), y.size());
        for (qsizetype i = 0; i < n; ++i) {
            const uint8_t rx = (*rank)[x[i].unicode()], ry = (*rank)[y[i].unicode()];
            if (rx != ry)
                return rx < ry ? -1 : 1;
        }
        return x.size() == y.size() ? 0 : x.size() < y.size() ? -1 : 1;
    });
}

} // namespace tq::controls
