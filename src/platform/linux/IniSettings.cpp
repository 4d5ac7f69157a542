/*
 * Keeps settings in one INI file per application, read on first use and then answered from memory.
 * A lookup or change goes through file(), which loads the lines and decoded values once; setValue
 * edits a copy of the lines, writes the whole file and only then updates the memory. Lines it does
 * not touch, comments included, keep their place. A file that cannot be read is refused: it yields
 * defaults, is not written, and its reason waits for takeRefusal. The public calls that reach the
 * loaded files hold m_mutex.
 */
#include "platform/linux/IniSettings.h"

#include "platform/Failure.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/UserFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace tq::platform {

namespace {

bool isHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Pads to four digits, so U+0001 is written as \x0001.
void appendHexEscape(QByteArray& out, char16_t c) {
    out += "\\x" + QByteArray::number(c, 16).rightJustified(4, '0');
}

QByteArray trimmed(QByteArrayView text) {
    return text.trimmed().toByteArray();
}

// "[name]" -> name; empty for other lines.
QByteArray sectionOf(QByteArrayView line) {
    // "[]" gives an empty name, which callers take as no section header at all.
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
    const qsizetype equals = t.indexOf('=');
    // A line that starts with '=' has no key and is treated like a comment. Only the first '='
    // divides, so "a=b=c" has key "a" and value "b=c".
    return equals > 0 ? trimmed(QByteArrayView(t).first(equals)) : QByteArray();
}

// Expects a line for which keyOf found a key, so that there is an '=' to look for.
QByteArray rawValueOf(QByteArrayView line) {
    return line.sliced(line.indexOf(QByteArrayView("=")) + 1).toByteArray();
}

// Joins the two with a line break because lines are split at that character: no section or key
// read from a file can hold one, so two different pairs cannot meet in the same map key.
QByteArray valueKey(const QByteArray& section, const QByteArray& key) {
    return section + '\n' + key;
}

// What reading a settings file found: its bytes (none for a missing file), or why it was refused.
struct FileRead {
    QByteArray bytes;
    std::optional<Failure> refusal;
};

// The bytes are left empty, so a refused read never carries part of a file.
FileRead refused(int code, const QString& codeText, const QString& path, const QString& why) {
    return {{},
            Failure(code, codeText + QStringLiteral(". The settings file ") + path + why +
                              QStringLiteral("; the program starts with its default settings "
                                             "and leaves the file as it is."))};
}

FileRead refusedAsNotPlain(const QString& path) {
    return refused(errors::PathFileAccessError, errorText(errors::PathFileAccessError), path,
                   QStringLiteral(" is not a plain file"));
}

FileRead refusedAsTooBig(const QString& path) {
    return refused(errors::PathFileAccessError, errorText(errors::PathFileAccessError), path,
                   QStringLiteral(" is larger than %1 MiB").arg(IniSettings::MaxFileBytes >> 20));
}

FileRead refusedByErrno(int err, const QString& path) {
    const Failure cause = failureFromErrno(err);
    return refused(cause.code, cause.description, path, QStringLiteral(" cannot be read"));
}

// The file's type is looked at before it is opened (opening a FIFO waits for a writer, opening
// a device may do things of its own), and again on what was opened, since the name may have
// been replaced in between; the open itself never waits. Reading stops past the size limit, so
// a file that grows meanwhile cannot fill the memory either.
FileRead readSettingsFile(const QString& path) {
    const std::string native = path.toStdString();
    // ENOTDIR means that a name on the way is not a folder, so the file cannot exist either. Both
    // cases return an empty FileRead without a refusal, which lets a first run start with defaults
    // and setValue create the file.
    const auto missing = [](int err) { return err == ENOENT || err == ENOTDIR; };
    struct stat st;
    if (::stat(native.c_str(), &st) != 0)
        return missing(errno) ? FileRead{} : refusedByErrno(errno, path);
    if (!S_ISREG(st.st_mode))
        return refusedAsNotPlain(path);
    if (st.st_size > IniSettings::MaxFileBytes)
        return refusedAsTooBig(path);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return missing(errno) ? FileRead{} : refusedByErrno(errno, path);
    FileRead read;
    if (::fstat(fd, &st) != 0) {
        read = refusedByErrno(errno, path);
    } else if (!S_ISREG(st.st_mode)) {
        read = refusedAsNotPlain(path);
    } else {
        char chunk[64 << 10];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            // A read broken off by a signal before it got any data is simply tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                read = refusedByErrno(errno, path);
                break;
            }
            if (n == 0)
                break;
            read.bytes.append(chunk, n);
            // Checked after each chunk, so at most one chunk of 64 KiB is held beyond the limit. A
            // file of exactly MaxFileBytes passes.
            if (read.bytes.size() > IniSettings::MaxFileBytes) {
                read = refusedAsTooBig(path);
                break;
            }
        }
    }
    ::close(fd);
    return read;
}

} // namespace

// An empty folder asks for the user's configuration folder. If that is empty too, reads give
// defaults and setValue throws.
IniSettings::IniSettings(QString folder) : m_folder(std::move(folder)) {
    if (m_folder.isEmpty())
        m_folder = QString::fromStdString(xdgFolder("XDG_CONFIG_HOME", "/.config"));
}

QString IniSettings::fileName(const QString& application) const {
    if (m_folder.isEmpty())
        return {};
    return m_folder + u'/' + application + QStringLiteral("/settings.ini");
}

// Writes the text so that decodeValue gives it back unchanged. Line breaks must become escapes,
// because the file is split into lines before values are decoded.
QByteArray IniSettings::encodeValue(const QString& value) {
    QByteArray out;
    bool quote = false;
    bool escapedHex = false; // a hex digit right after "\x...." must not extend that escape
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        const bool wasHex = escapedHex;
        escapedHex = false;
        switch (c) {
        case u'\\':
            out += "\\\\";
            continue;
        case u'"':
            out += "\\\"";
            quote = true;
            continue;
        case u'\n':
            out += "\\n";
            continue;
        case u'\r':
            out += "\\r";
            continue;
        case u'\t':
            out += "\\t";
            continue;
        case u',':
        case u';':
            quote = true;
            break;
        default:
            break;
        }
        // A full pair is encoded as one character, and the extra ++i skips its second half; taken
        // singly, each half would end up as a hex escape.
        if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            out += value.mid(i, 2).toUtf8();
            // decodeValue reads as many hex digits as follow "\x". For U+0001 followed by "A",
            // plain output would be \x0001A, read as one number; the A is therefore escaped too,
            // giving \x0001\x0041. The flag is set again, so a run of hex digits is escaped to its
            // end.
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
    // decodeValue trims the raw text first, so spaces at either end survive only inside quotes.
    if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()))
        quote = true;
    return quote ? '"' + out + '"' : out;
}

QString IniSettings::decodeValue(QByteArrayView raw) {
    // Trimming happens while the quotes are still there, which is why quoted spaces at the ends
    // are kept.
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
        // A lone backslash at the end of the text has nothing to escape and stands for itself.
        if (c != '\\' || i + 1 == text.size()) {
            run += c;
            continue;
        }
        const char e = text[++i];
        if (e == 'x') {
            uint value = 0;
            int digits = 0;
            // Takes every hex digit that follows, not just four; only the low 16 bits of the
            // number are used. "\x" without digits adds nothing.
            while (i + 1 < text.size() && isHexDigit(char16_t(text[i + 1]))) {
                value = (value << 4) | QByteArray(1, text[++i]).toUInt(nullptr, 16);
                ++digits;
            }
            // The bytes collected so far come before this character, so they must be put out first
            // to keep the order.
            flush();
            if (digits > 0)
                out += QChar(char16_t(value & 0xFFFF));
            continue;
        }
        switch (e) {
        case 'n':
            run += '\n';
            break;
        case 'r':
            run += '\r';
            break;
        case 't':
            run += '\t';
            break;
        case 'a':
            run += '\a';
            break;
        case 'b':
            run += '\b';
            break;
        case 'f':
            run += '\f';
            break;
        case 'v':
            run += '\v';
            break;
        case '0':
            run += '\0';
            break;
        default:
            run += e;
            break; // \\, \", \' and anything else stand for themselves
        }
    }
    flush();
    return out;
}

// Callers must hold m_mutex, as this fills m_files and m_refusal. The file is read once per
// application; later changes made to it by others are not seen.
IniSettings::File& IniSettings::file(const QString& application) {
    if (auto it = m_files.find(application); it != m_files.end())
        return *it;
    File& file = m_files[application];
    if (m_folder.isEmpty())
        return file;
    FileRead read = readSettingsFile(fileName(application));
    if (read.refusal) {
        file.refused = true;
        // The first refusal is kept until takeRefusal collects it; further ones in the meantime
        // are dropped.
        if (!m_refusal)
            m_refusal = std::move(read.refusal);
        return file;
    }
    file.lines = read.bytes.split('\n');
    // A final line break leaves an empty last piece after the split. It is removed here because
    // setValue adds the break again; otherwise each load and save would add a blank line.
    if (!file.lines.isEmpty() && file.lines.back().isEmpty())
        file.lines.removeLast();
    QByteArray current;
    for (QByteArray& line : file.lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (const QByteArray name = sectionOf(line); !name.isEmpty())
            current = name;
        else if (const QByteArray key = keyOf(line); !key.isEmpty()) // the last one counts
            file.values.insert(valueKey(current, key), decodeValue(rawValueOf(line)));
    }
    return file;
}

std::optional<Failure> IniSettings::takeRefusal() {
    const std::lock_guard lock(m_mutex);
    // Hands the refusal over and clears it, so it is reported once.
    return std::exchange(m_refusal, std::nullopt);
}

QString IniSettings::value(const QString& application, const QString& section, const QString& key,
                           const QString& defaultValue) {
    const std::lock_guard lock(m_mutex);
    const File& store = file(application);
    const auto it = store.values.find(valueKey(section.toUtf8(), key.toUtf8()));
    // A key that is present but has no text returns an empty string, not the default.
    return it == store.values.end() ? defaultValue : *it;
}

void IniSettings::setValue(const QString& application, const QString& section, const QString& key,
                           const QString& value) {
    if (m_folder.isEmpty())
        throw Failure(errors::PathNotFound, errorText(errors::PathNotFound));
    const QByteArray wantedSection = section.toUtf8(), wantedKey = key.toUtf8();
    const std::lock_guard lock(m_mutex);
    File& store = file(application);
    // The value lasts in memory only, for later value() calls on this object.
    if (store.refused) {
        // Written over, the refused file would be lost (or a device written to).
        store.values.insert(valueKey(wantedSection, wantedKey), value);
        return;
    }
    const QByteArray newLine = wantedKey + '=' + encodeValue(value);
    // Works on a copy: if making the folder or writing fails and throws, the stored lines and
    // values still match what was loaded or last written.
    QByteArrayList lines = store.lines;

    QByteArray current;
    qsizetype sectionEnd = -1; // after the last key line of the section
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const QByteArray name = sectionOf(lines[i]); !name.isEmpty()) {
            current = name;
            if (current == wantedSection && sectionEnd < 0)
                sectionEnd = i + 1;
        } else if (current == wantedSection) {
            // The loop goes on after a match, so repeated lines of the key, also in a later
            // section of the same name, all get the new value. Loading lets the last one count, so
            // changing only the first would have no effect.
            if (keyOf(lines[i]) == wantedKey) {
                lines[i] = newLine;
                replaced = true;
            }
            // Blank lines do not move the end. In "[a]", "k=1", "", "[b]" it becomes 1 and then 2,
            // so a new key of a goes in at index 2, before the blank line that sets off [b].
            if (!trimmed(lines[i]).isEmpty())
                sectionEnd = i + 1;
        }
    }
    if (!replaced) {
        if (sectionEnd < 0) {
            // Separates the new section from the text before it by one blank line, unless there
            // already is one or the file is empty.
            if (!lines.isEmpty() && !trimmed(lines.back()).isEmpty())
                lines.append(QByteArray());
            lines.append('[' + wantedSection + ']');
            lines.append(newLine);
        } else {
            lines.insert(sectionEnd, newLine);
        }
    }

    const QString folder = m_folder + u'/' + application;
    // The folder has to exist before the file can be written; mode 0700 asks for access by its
    // owner only.
    if (!makeFolders(folder.toStdString(), 0700))
        throw Failure(errors::PathNotFound, errorText(errors::PathNotFound));
    writeFileAtomically(fileName(application).toStdString(), lines.join('\n') + '\n');
    // Reached only when the write did not throw.
    store.lines = std::move(lines);
    store.values.insert(valueKey(wantedSection, wantedKey), value);
}

} // namespace tq::platform
