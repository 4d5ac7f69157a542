#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tq::controls {

// The order of texts without regard to case in a locale, as a list sorts its rows: in the C
// locale the code-unit order of the case-folded texts, elsewhere the locale's collator with
// case ignored. Texts of printable ASCII characters are compared by a table of the collator's
// own weights where that is proven to give the collator's order (no contractions or expansions
// among those characters, each weighed alone); other texts go through the collator.
class CaselessOrder {
public:
    explicit CaselessOrder(const QLocale& locale);

    // <0, 0 or >0 as `a` sorts before, with or after `b`.
    int compare(QStringView a, QStringView b) const;

    // Sorts `order` (indices into `texts`) stably by their texts; equal texts keep their order.
    void sort(std::vector<uint32_t>& order, const std::vector<QStringView>& texts,
              bool ascending) const;
    // As above, the texts given by `textOf` (by index, below `count`; each view valid during
    // the sort): no view is kept per row.
    using TextOf = std::function<QStringView(uint32_t)>;
    void sort(std::vector<uint32_t>& order, size_t count, const TextOf& textOf,
              bool ascending) const;

    // Whether ASCII texts are compared by the weight table (for tests and benchmarks).
    bool hasAsciiTable() const;

private:
    // The table, made on the first sort (not while a window starts).
    const std::array<uint8_t, 128>* table() const;

    QCollator m_collator;
    QLocale m_locale;
    bool m_c;
    mutable bool m_tableKnown = false;
    mutable const std::array<uint8_t, 128>* m_rank = nullptr; // ranks of printable ASCII
};

// Sorts `order` (indices into `values`) stably by their values; equal values keep their order,
// in either direction.
void sortByValues(std::vector<uint32_t>& order, const std::vector<int64_t>& values, bool ascending);

} // namespace tq::controls
