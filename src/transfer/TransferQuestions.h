#pragma once

#include "platform/Failure.h"
#include "platform/FileTransfer.h"

#include <QString>

#include <optional>

namespace tq::jobs {
class JobContext;
}

namespace tq::transfer {

enum class Resolution { Replace, Skip, KeepBoth, Cancel };
enum class ErrorAnswer { Skip, Retry, Cancel };

// The questions of one transfer, asked through the job's context, and the answers given "for
// all" (conflicts of files and of folders apart, and Skip for errors).
class TransferQuestions {
public:
    explicit TransferQuestions(bool move) : m_move(move) {}

    // `name` is taken at `targetPath`: by `there`; the entry coming is `coming`.
    Resolution conflict(jobs::JobContext& context, const QString& targetPath,
                        const platform::EntryNode& coming, const platform::EntryNode& there);
    ErrorAnswer failed(jobs::JobContext& context, const QString& path,
                       const platform::Failure& failure);
    // A notice that a folder cannot go into itself.
    void intoItself(jobs::JobContext& context, const QString& folder);

private:
    bool m_move;
    std::optional<Resolution> m_forAllFiles;
    std::optional<Resolution> m_forAllFolders;
    bool m_skipAllErrors = false;
};

// "a.txt" -> "a (n).txt"; a name without extension (or a folder, or ".profile") takes the
// number at its end.
QString numberedName(const QString& name, int n, bool isFolder);

} // namespace tq::transfer
