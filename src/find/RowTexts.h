#pragma once

#include "common/LocaleFormats.h"
#include "find/FindResults.h"
#include "find/FindWalker.h"

#include <QHash>

namespace tq::find {

// The texts of a result row, but its type: size text and the last-modified date and time as the
// system's general date ("12/15/2026 2:30:05 PM"; the date alone at midnight). Formats each
// distinct day and time of day once. One per thread.
class RowTexts {
public:
    explicit RowTexts(platform::Clock& clock) : m_clock(clock) {}
    ResultRow row(FoundFile file);
    QString generalDate(int64_t utcSecs);

private:
    platform::Clock& m_clock;
    LocaleFormats m_formats;
    QHash<qint64, QString> m_days;
    QHash<int, QString> m_times;
};

} // namespace tq::find
