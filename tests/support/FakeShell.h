#pragma once

#include "platform/linux/LinuxShell.h"

#include <deque>
#include <functional>
#include <vector>

namespace tq::test {

// A file operation as the program handed it over, each path list packed as the shell's ANSI
// record packs it (ShellRecords.h), so a test reads the whole list, escapes included, at once.
struct RecordedOperation {
    QWidget* owner = nullptr;
    uint32_t operation = 0;
    QByteArray from;
    std::optional<QByteArray> to;
    uint16_t flags = 0;
    std::optional<QString> progressTitle;
};

// One ShellExecute call as the shell received it.
struct ShellOpenCall {
    QWidget* owner = nullptr;
    QString verb;
    QString file;
    QString parameters;
    QString directory;
    int showCommand = -1;
};

// Records what the program asks of the shell. File operations and emptying the bin return
// `result` and change nothing unless `perform` is set, in which case the real Linux shell does
// the work on the fake platform's temp folders (its trash is the fake Recycle Bin, questions go
// to the fake Ui). Permanent deletion is always performed for real.
class FakeShell : public platform::Shell {
public:
    FakeShell(platform::Drives& drives, platform::Ui& ui, platform::Clock& clock);

    int fileOperation(platform::FileOperation& operation,
                      platform::WorkProgress* progress = nullptr) override;
    int emptyRecycleBin(QWidget* owner, const QString& root, uint32_t flags,
                        platform::WorkProgress* progress = nullptr) override;
    void deletePermanently(const QString& path,
                           platform::WorkProgress* progress = nullptr) override;
    // Always performed for real, as permanent deletion, after `beforeRestore` (on the calling
    // thread: a test stalls the volume there).
    QString restoreFromBin(const QString& item, platform::BinConflict onConflict) override {
        if (beforeRestore)
            beforeRestore(item);
        return m_real.restoreFromBin(item, onConflict);
    }
    std::function<void(const QString& item)> beforeRestore;
    // Records the call and answers `openResult`; starts nothing. `beforeOpen` comes first (on
    // the calling thread: a test stalls the volume there).
    intptr_t execute(QWidget* owner, const QString& verb, const QString& file,
                     const QString& parameters, const QString& directory, int showCommand) override;
    // Records the record as it came in. "properties": hInstApp is the next scripted result, or
    // else the host's answer (42 opened, 2 nothing there), or 42 without a host.
    bool executeEx(platform::ShellExecuteInfo& info) override;

    struct EmptyCall {
        QWidget* owner;
        QString root;
        uint32_t flags;
    };
    std::vector<RecordedOperation> operations; // as the program filled them
    std::vector<EmptyCall> emptyCalls;
    std::vector<QString> permanentDeletes;
    int result = 0;
    bool perform = false;
    std::vector<ShellOpenCall> opened;
    intptr_t openResult = 42; // what execute() answers
    std::function<void(const QString& file)> beforeOpen;
    std::vector<platform::ShellExecuteInfo> executedEx;
    std::deque<intptr_t> propertiesResults;
    platform::LinuxShell& real() { return m_real; }

private:
    platform::LinuxShell m_real;
};

} // namespace tq::test
