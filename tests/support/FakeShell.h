#pragma once

#include "platform/LinuxShell.h"

#include <vector>

namespace tq::test {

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

    struct EmptyCall {
        QWidget* owner;
        QString root;
        uint32_t flags;
    };
    std::vector<platform::FileOperation> operations; // as the program filled them
    std::vector<EmptyCall> emptyCalls;
    std::vector<QString> permanentDeletes;
    int result = 0;
    bool perform = false;
    platform::LinuxShell& real() { return m_real; }

private:
    platform::LinuxShell m_real;
};

} // namespace tq::test
