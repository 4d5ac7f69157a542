#pragma once

#include <QString>

#include <mutex>

namespace tq::archive {

// The text the zip libraries print during one archive call, shared by the zip and unzip sides:
// each call clears it at its start, and GetLastMessage of either class reads it. Safe from any
// thread (archive calls run as jobs).
class ArchiveMessages {
public:
    void clear() { set(QString()); }
    void set(const QString& text) {
        std::lock_guard lock(m_mutex);
        m_text = text;
    }
    void append(const QString& text) {
        std::lock_guard lock(m_mutex);
        m_text += text;
    }
    QString text() const {
        std::lock_guard lock(m_mutex);
        return m_text;
    }

private:
    mutable std::mutex m_mutex;
    QString m_text;
};

} // namespace tq::archive
