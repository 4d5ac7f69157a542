/*
 * Holds the facts of one drive, its space, label, serial number and file system, and formats byte
 * counts for display. The root path selects the drive; changing it runs Refresh, which asks for
 * the space first and for the volume only if that succeeded. The two queries share m_present, and
 * a failure of either clears it. Free and available space are queried again at each call, while
 * the volume's facts are kept from the last successful query. FormatSize depends on none of this
 * state.
 */
#include "drive/CDriveInfo.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace tq {

namespace {

// The platform hands back texts, not fixed buffers; a NUL inside one still ends it.
QString cutAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// "#,##0": a whole number with the locale's digit grouping, rounded half away from zero.
// Whole byte counts up to 2^64 - 1 stay exact (long double holds them); beyond that precision
// is moot.
QString grouped(long double value) {
    const QLocale locale;
    const long double whole = std::roundl(value);
    // Integers up to 2^64 - 1 go through the unsigned type and negative ones down to -2^63 through
    // the signed type, as a cast outside the target's range would be undefined. 1234567 reads
    // "1,234,567" in an English locale.
    if (whole >= 0 && whole <= 18446744073709551615.0L)
        return locale.toString(static_cast<qulonglong>(whole));
    if (whole < 0 && whole >= -9223372036854775808.0L)
        return locale.toString(static_cast<qlonglong>(whole));
    return locale.toString(static_cast<double>(whole), 'f', 0);
}

// "0", "0.0", "0.00": exactly `decimals` decimals, rounded half away from zero, no grouping.
// Rounding is done on the scaled value so that 1.5 * 100 rounds like the written pattern says,
// not like the nearest binary fraction happens to fall.
QString fixed(long double value, int decimals) {
    const QLocale locale;
    long double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long double scaled = std::roundl(value * scale);
    // The limit lies just under the largest long long, about 9.22e18, so the cast below always
    // fits. Larger values are formatted as a double, with grouping switched off to match the other
    // path.
    if (std::fabs(scaled) >= 9.0e18L) {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(static_cast<double>(value), 'f', decimals);
    }
    const long long n = static_cast<long long>(scaled);
    // Negated in unsigned arithmetic, so the sign can be written separately and the division works
    // on a plain magnitude.
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const unsigned long long unit = static_cast<unsigned long long>(scale);
    // The sign comes from the rounded number, so a small negative value that rounds to 0 shows no
    // minus.
    QString text = n < 0 ? locale.negativeSign() : QString();
    text += QString::number(magnitude / unit);
    // 1.05 with two decimals scales to 105: 105 / 100 gives "1", and the remainder 5 is padded to
    // "05". Without the padding it would read as 1.5.
    if (decimals > 0)
        text += locale.decimalPoint() +
                QString::number(magnitude % unit).rightJustified(decimals, u'0');
    return text;
}

struct SizeRow {
    long double belowK; // the row applies while k is below this bound
    long double divisor;
    int decimals;
    const char* unit;
};

// Counted in kilobytes, because FormatSize has already divided by 1024: Mi kilobytes are one GB,
// Gi kilobytes one TB.
constexpr long double Mi = 1024.0L * 1024.0L;
constexpr long double Gi = Mi * 1024.0L;

// The bounds must rise from row to row, since the first match wins. They are decimal while the
// divisors are binary, so 1000 KB already moves to the MB rows and reads "0.98 MB".
constexpr SizeRow SizeRows[] = {
    {10.0L, 1.0L, 2, QT_TRANSLATE_NOOP("CDriveInfo", " KB")},
    {100.0L, 1.0L, 1, QT_TRANSLATE_NOOP("CDriveInfo", " KB")},
    {1000.0L, 1.0L, 0, QT_TRANSLATE_NOOP("CDriveInfo", " KB")},
    {1e4L, 1024.0L, 2, QT_TRANSLATE_NOOP("CDriveInfo", " MB")},
    {1e5L, 1024.0L, 1, QT_TRANSLATE_NOOP("CDriveInfo", " MB")},
    {1e6L, 1024.0L, 0, QT_TRANSLATE_NOOP("CDriveInfo", " MB")},
    {1e7L, Mi, 2, QT_TRANSLATE_NOOP("CDriveInfo", " GB")},
    {1e8L, Mi, 1, QT_TRANSLATE_NOOP("CDriveInfo", " GB")},
    {1e9L, Mi, 0, QT_TRANSLATE_NOOP("CDriveInfo", " GB")},
    {1e10L, Gi, 2, QT_TRANSLATE_NOOP("CDriveInfo", " TB")},
    {1e11L, Gi, 1, QT_TRANSLATE_NOOP("CDriveInfo", " TB")},
};

} // namespace

CDriveInfo::CDriveInfo(platform::Drives& drives, platform::Files& files) : m_drives(drives) {
    // Taken as it stands, without setDrive's normalisation: a current directory on a network
    // path gives a root no query accepts, and the instance starts not present.
    m_driveRoot = files.currentDirectory().left(3);
    Refresh();
}

void CDriveInfo::setDrive(const QString& NewDrive) {
    QString root = NewDrive;
    // A colon in second place marks a drive letter, and all that follows it is dropped:
    // "c:\windows" becomes "C:\". Other paths, such as a network share, keep their case and only
    // gain a closing backslash if it is missing.
    if (root.indexOf(u':') == 1)
        root = root.left(2).toUpper();
    if (!root.endsWith(u'\\'))
        root += u'\\';
    m_driveRoot = root;
    Refresh();
}

void CDriveInfo::setLabel(const QString& NewLabel) {
    // An empty label travels as nullopt, so the platform call can tell "no label" from a text.
    const std::optional<QString> label =
        NewLabel.isEmpty() ? std::nullopt : std::optional<QString>(NewLabel);
    // After a success the label is read back, so m_label holds what the volume reports and not the
    // text passed in. After a failure the known facts stay.
    if (m_drives.setVolumeLabel(m_driveRoot, label))
        queryVolume();
}

uint64_t CDriveInfo::AvailableSpace() {
    // Runs the whole space query again, so the total and m_present are renewed too; the result is
    // 0 when the drive does not answer.
    querySpace();
    return m_availableSpace;
}

uint64_t CDriveInfo::FreeSpace() {
    querySpace();
    return m_freeSpace;
}

int32_t CDriveInfo::DriveType() const {
    return m_drives.driveType(m_driveRoot);
}

QString CDriveInfo::DriveTypeEx() const {
    switch (DriveType()) {
    case platform::drivetype::NoRootDirectory:
        return QCoreApplication::translate("CDriveInfo", "No Root Directory");
    case platform::drivetype::Removable:
        return QCoreApplication::translate("CDriveInfo", "Removable");
    case platform::drivetype::Fixed:
        return QCoreApplication::translate("CDriveInfo", "Fixed");
    case platform::drivetype::Remote:
        return QCoreApplication::translate("CDriveInfo", "Remote");
    case platform::drivetype::CdRom:
        return QCoreApplication::translate("CDriveInfo", "CD-ROM");
    case platform::drivetype::RamDisk:
        return QCoreApplication::translate("CDriveInfo", "RAM Disk");
    default:
        return QCoreApplication::translate("CDriveInfo", "Unknown");
    }
}

QString CDriveInfo::SerialNumber() const {
    // Shown as a signed number: a serial of FFFFFFFF in hexadecimal reads "-1".
    return QString::number(static_cast<int32_t>(m_serialNumber));
}

QString CDriveInfo::SerialNumberEx() const {
    // Zero is also what clearVolume leaves behind, so a drive without volume facts gives an empty
    // text.
    if (m_serialNumber == 0)
        return QString();
    // Padding to eight digits keeps both halves whole: 1A2B3C becomes "001A2B3C" and then
    // "001A-2B3C".
    const QString hex = QString::number(m_serialNumber, 16).toUpper().rightJustified(8, u'0');
    return hex.left(4) + u'-' + hex.right(4);
}

QString CDriveInfo::FormatSize(long double Size, bool LongDisplay) {
    // Below 1024 the exact count is the whole answer, so LongDisplay changes nothing here.
    if (Size < 1024)
        return grouped(Size) + (Size == 1 ? QCoreApplication::translate("CDriveInfo", " byte")
                                          : QCoreApplication::translate("CDriveInfo", " bytes"));

    // 1536 bytes give k = 1.5, which matches the first row and reads "1.50 KB"; LongDisplay adds "
    // (1,536 bytes)".
    const long double k = Size / 1024;
    QString text;
    bool matched = false;
    for (const SizeRow& row : SizeRows) {
        if (k < row.belowK) {
            text = fixed(k / row.divisor, row.decimals) +
                   QCoreApplication::translate("CDriveInfo", row.unit);
            matched = true;
            break;
        }
    }
    // From 1e11 KB upwards no row matches, and the size is given in whole terabytes: exactly 1e11
    // KB reads "93 TB".
    if (!matched)
        text = fixed(k / Gi, 0) + QCoreApplication::translate("CDriveInfo", " TB");

    if (LongDisplay)
        text += QStringLiteral(" (") + grouped(Size) +
                QCoreApplication::translate("CDriveInfo", " bytes)");
    return text;
}

void CDriveInfo::Refresh() {
    querySpace();
    if (m_present)
        queryVolume();
    else
        clearVolume();
}

void CDriveInfo::querySpace() {
    // Everything is reset before asking, so a failed query leaves zeros and an absent drive rather
    // than the figures of an earlier one.
    m_availableSpace = 0;
    m_freeSpace = 0;
    m_totalSpace = 0;
    m_present = false;
    const std::optional<platform::DiskSpace> space = m_drives.diskFreeSpace(m_driveRoot);
    if (!space)
        return;
    m_availableSpace = space->availableToCaller;
    m_totalSpace = space->total;
    m_freeSpace = space->totalFree;
    m_present = true;
}

void CDriveInfo::queryVolume() {
    const std::optional<platform::VolumeInformation> volume =
        m_drives.volumeInformation(m_driveRoot);
    // A drive can report its space and still refuse this query; it then counts as not present,
    // though the space figures stay.
    if (!volume) {
        clearVolume();
        m_present = false;
        return;
    }
    m_label = cutAtNul(volume->label);
    m_serialNumber = volume->serialNumber;
    m_maxComponentLength = volume->maxComponentLength;
    m_fileSystemFlags = volume->fileSystemFlags;
    m_fileSystemName = cutAtNul(volume->fileSystem);
    // Needed for the call from setLabel, which does not go through querySpace first.
    m_present = true;
}

// Resets only the volume's facts; the space figures and m_present are left to the callers.
void CDriveInfo::clearVolume() {
    m_label.clear();
    m_fileSystemName.clear();
    m_fileSystemFlags = 0;
    m_serialNumber = 0;
    m_maxComponentLength = 0;
}

} // namespace tq
