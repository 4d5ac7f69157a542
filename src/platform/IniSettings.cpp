/*
 * Keeps settings as text lines in one file per application. Nothing is cached: value scans the
 * file afresh, and setValue reads all lines, changes or adds one key and writes the whole list
 * back, so unrelated lines survive. encodeValue and decodeValue are a pair, and a change to the
 * escapes of one needs the matching change in the other. Sections and keys are compared as exact
 * UTF-8 bytes, case included.
 */
#include "platform/IniSettings.h"

#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/UserFolders.h"

#include <QFile>

#include <optional>

namespace tq::platform {

namespace {

bool isHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Pads to four digits, so U+0001 becomes \x0001. A longer run of digits would be read as one
// number by decodeValue.
void appendHexEscape(QByteArray& out, char16_t c) {
    out += "\\x" + QByteArray::number(c, 16).rightJustified(4, '0');
}

QByteArray trimmed(QByteArrayView text) {
    return text.trimmed().toByteArray();
}

// "[name]" -> name; empty for other lines.
QByteArray sectionOf(QByteArrayView line) {
    // Only the outside is trimmed: "[ a ]" names the section " a ", and "[]" counts as no header
    // because its name is empty.
    const QByteArray t = trimmed(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
        return t.mid(1, t.size() - 2);
    return {};
}

// The key of a "key=value" line, or empty for comments and other lines.
QByteArray keyOf(QByteArrayView line) {
    const QByteArray t = trimmed(line);
    if (t.isEmpty() || t.front() == ';' || t.front() == '#' || t.front() == '[')
        return {};
    // The first equals sign ends the key, so "a=b=c" has the key "a". A line that starts with the
    // sign has no key.
    const qsizetype equals = t.indexOf('=');
    return equals > 0 ? trimmed(QByteArrayView(t).first(equals)) : QByteArray();
}

// For lines where keyOf found a key, so an equals sign is there. The text after the first one is
// returned untrimmed, with its quotes and escapes for decodeValue to resolve.
QByteArray rawValueOf(QByteArrayView line) {
    return line.sliced(line.indexOf(QByteArrayView("=")) + 1).toByteArray();
}

} // namespace

IniSettings::IniSettings(QString folder) : m_folder(std::move(folder)) {
    // The folder can still be empty after this. Then fileName is empty, value gives the default
    // and setValue throws.
    if (m_folder.isEmpty())
        m_folder = QString::fromStdString(xdgFolder("XDG_CONFIG_HOME", "/.config"));
}

QString IniSettings::fileName(const QString& application) const {
    if (m_folder.isEmpty())
        return {};
    return m_folder + u'/' + application + QStringLiteral("/settings.ini");
}

QByteArray IniSettings::encodeValue(const QString& value) {
    QByteArray out;
    bool quote = false;
    bool escapedHex = false; // a hex digit right after "\x...." must not extend that escape
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        // Remembered before the reset, as the cases below leave through continue. U+0001 followed
        // by "a" is written \x0001\x0061, because a plain "a" would be read as a fifth digit.
        const bool wasHex = escapedHex;
        escapedHex = false;
        switch (c) {
        case u'\\': out += "\\\\"; continue;
        case u'"': out += "\\\""; quote = true; continue;
        case u'\n': out += "\\n"; continue;
        case u'\r': out += "\\r"; continue;
        case u'\t': out += "\\t"; continue;
        case u',':
        case u';': quote = true; break;
        default: break;
        }
        // A proper pair is converted as a whole, since neither half has a UTF-8 form alone; the
        // extra step keeps the low half from being seen again.
        if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            out += value.mid(i, 2).toUtf8();
            ++i;
        } else if (c < 0x20 || c == 0x7F || QChar::isSurrogate(c) || (wasHex && isHexDigit(c))) {
            // Control characters and the lone surrogates that stand for bytes of names that are
            // not UTF-8 have no UTF-8 form of their own.
            appendHexEscape(out, c);
            escapedHex = true;
        } else {
            out += QString(QChar(c)).toUtf8();
        }
    }
    // decodeValue trims the raw text before it drops the quotes, so outer spaces survive only
    // inside them.
    if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()))
        quote = true;
    return quote ? '"' + out + '"' : out;
}

QString IniSettings::decodeValue(QByteArrayView raw) {
    const QByteArrayView text = raw.trimmed();
    QString out;
    QByteArray run; // plain bytes, decoded together so that UTF-8 sequences stay whole
    const auto flush = [&] {
        out += QString::fromUtf8(run);
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            continue; // quotes only protect what they hold
        // A backslash with nothing after it is kept as a plain character.
        if (c != '\\' || i + 1 == text.size()) {
            run += c;
            continue;
        }
        const char e = text[++i];
        if (e == 'x') {
            uint value = 0;
            int digits = 0;
            // Takes as many hex digits as follow, not just four; the low 16 bits of the number
            // count. With no digit at all the "\x" vanishes.
            while (i + 1 < text.size() && isHexDigit(char16_t(text[i + 1]))) {
                value = (value << 4) | QByteArray(1, text[++i]).toUInt(nullptr, 16);
                ++digits;
            }
            // The bytes gathered so far must go out first to keep the order. The escaped unit goes
            // straight to the text, as a lone surrogate would not survive UTF-8 decoding.
            flush();
            if (digits > 0)
                out += QChar(char16_t(value & 0xFFFF));
            continue;
        }
        switch (e) {
        case 'n': run += '\n'; break;
        case 'r': run += '\r'; break;
        case 't': run += '\t'; break;
        case 'a': run += '\a'; break;
        case 'b': run += '\b'; break;
        case 'f': run += '\f'; break;
        case 'v': run += '\v'; break;
        case '0': run += '\0'; break;
        default: run += e; break; // \\, \", \' and anything else stand for themselves
        }
    }
    flush();
    return out;
}

QByteArrayList IniSettings::readLines(const QString& application) const {
    QFile file(fileName(application));
    // A missing file gives no lines: value then falls back to its default, and setValue starts a
    // new file.
    if (m_folder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // The newline that ends the file leaves an empty last piece, which is dropped; otherwise each
    // setValue would add a blank line.
    QByteArrayList lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // Carriage returns go, so keys and values compare alike for both line endings. A later
    // setValue writes the file with plain newlines.
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QString IniSettings::value(const QString& application, const QString& section, const QString& key,
                           const QString& defaultValue) {
    const QByteArray wantedSection = section.toUtf8(), wantedKey = key.toUtf8();
    // A section may appear more than once; its parts are searched as if they were one.
    QByteArray current;
    std::optional<QString> found;
    for (const QByteArray& line : readLines(application)) {
        if (const QByteArray name = sectionOf(line); !name.isEmpty())
            current = name;
        else if (current == wantedSection && keyOf(line) == wantedKey)
            found = decodeValue(rawValueOf(line)); // the last of repeated keys counts
    }
    return found.value_or(defaultValue);
}

void IniSettings::setValue(const QString& application, const QString& section, const QString& key,
                           const QString& value) {
    if (m_folder.isEmpty())
        throw Failure(errors::PathNotFound, errorText(errors::PathNotFound));
    const QByteArray wantedSection = section.toUtf8(), wantedKey = key.toUtf8();
    // The encoded value holds no line break, so the setting stays on one line.
    const QByteArray newLine = wantedKey + '=' + encodeValue(value);
    QByteArrayList lines = readLines(application);

    QByteArray current;
    qsizetype sectionEnd = -1; // after the last key line of the section
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const QByteArray name = sectionOf(lines[i]); !name.isEmpty()) {
            current = name;
            // The first header sets the insertion point, so a section without keys works too.
            // Non-blank lines, comments included, then move it on: for "[a]", "x=1", "", "[b]" it
            // ends at 2, and a new key lands before the blank line.
            if (current == wantedSection && sectionEnd < 0)
                sectionEnd = i + 1;
        } else if (current == wantedSection) {
            if (keyOf(lines[i]) == wantedKey) {
                // The loop goes on, so repeated keys all get the new value and it does not matter
                // which one a reader picks.
                lines[i] = newLine;
                replaced = true;
            }
            if (!trimmed(lines[i]).isEmpty())
                sectionEnd = i + 1;
        }
    }
    if (!replaced) {
        if (sectionEnd < 0) {
            // Sets the new section apart with one blank line, unless the file is empty or already
            // ends in one.
            if (!lines.isEmpty() && !trimmed(lines.back()).isEmpty())
                lines.append(QByteArray());
            lines.append('[' + wantedSection + ']');
            lines.append(newLine);
        } else {
            lines.insert(sectionEnd, newLine);
        }
    }

    const QString folder = m_folder + u'/' + application;
    // The folder must exist before the file is written; 0700 keeps new folders private to the
    // user.
    if (!makeFolders(folder.toStdString(), 0700))
        throw Failure(errors::PathNotFound, errorText(errors::PathNotFound));
    writeFileAtomically(fileName(application).toStdString(), lines.join('\n') + '\n');
}

} // namespace tq::platform
