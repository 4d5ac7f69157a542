/*
 * Puts a transfer's questions to the user through the job's context and turns the chosen button
 * into a Resolution or an ErrorAnswer. conflict() handles a name already taken, failed() a step
 * that went wrong, and intoItself() just tells of a refusal. Answers given for all are kept in the
 * object and looked up before a question is built, so they hold for as long as the object lives.
 * The button order in choices and the numbers compared afterwards belong together and must be
 * changed together.
 */
#include "transfer/TransferQuestions.h"

#include "jobs/Job.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace tq::transfer {

namespace {

// Without a backslash lastIndexOf gives -1, so mid(0) returns the whole path.
QString nameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

// Keeps the closing backslash: C:\Data\a.txt gives C:\Data\, and a bare name gives an empty
// string.
QString folderOf(const QString& path) {
    return path.left(path.lastIndexOf(u'\\') + 1);
}

// The size is shown for plain files alone; other kinds get just their time, both in the system's
// locale.
QString factsOf(const platform::EntryNode& node) {
    const QString when = QLocale::system().toString(
        QDateTime::fromSecsSinceEpoch(node.lastWriteSecs), QLocale::ShortFormat);
    if (node.kind != platform::EntryKind::File)
        return QCoreApplication::translate("TransferQuestions", "modified %1").arg(when);
    return QCoreApplication::translate("TransferQuestions", "%1 bytes, modified %2")
        .arg(QLocale::system().toString(node.size), when);
}

} // namespace

QString numberedName(const QString& name, int n, bool isFolder) {
    // The number goes before the last dot: a.txt with 2 becomes a (2).txt, and a.tar.gz becomes
    // a.tar (2).gz. A folder has no extension to keep, so v1.5 becomes v1.5 (2).
    const qsizetype dot = isFolder ? -1 : name.lastIndexOf(u'.');
    const QString number = QStringLiteral(" (%1)").arg(n);
    // Covers a name with no dot (-1) and one that starts with its last dot (0): .profile becomes
    // .profile (2), not a number followed by .profile.
    if (dot <= 0)
        return name + number;
    return name.left(dot) + number + name.mid(dot);
}

Resolution TransferQuestions::conflict(jobs::JobContext& context, const QString& targetPath,
                                       const platform::EntryNode& coming,
                                       const platform::EntryNode& there) {
    const bool folders = coming.isFolder() && there.isFolder();
    // Two separate memories: an answer for all given for merging folders does not decide about
    // files. A file against a folder falls under the files. It is a reference, so that the
    // assignment at the end fills the memory chosen here.
    std::optional<Resolution>& forAll = folders ? m_forAllFolders : m_forAllFiles;
    if (forAll)
        return *forAll;
    platform::ChoiceQuestion question;
    question.title = m_move ? QCoreApplication::translate("TransferQuestions", "Move")
                            : QCoreApplication::translate("TransferQuestions", "Copy");
    const QString name = nameOf(targetPath);
    const QString folder = folderOf(targetPath);
    if (folders)
        question.text = QCoreApplication::translate(
                            "TransferQuestions",
                            "The folder %1 already holds a folder named \"%2\".\n\n"
                            "Replace merges the two: files of the same name inside are asked "
                            "for one by one.")
                            .arg(folder, name);
    else
        question.text =
            QCoreApplication::translate("TransferQuestions",
                                        "The folder %1 already holds \"%2\".\n\nThere: %3\nNew: %4")
                .arg(folder, name, factsOf(there), factsOf(coming));
    question.choices = {QCoreApplication::translate("TransferQuestions", "&Replace"),
                        QCoreApplication::translate("TransferQuestions", "&Skip"),
                        QCoreApplication::translate("TransferQuestions", "&Keep both"),
                        QCoreApplication::translate("TransferQuestions", "&Cancel")};
    // Indexes into choices: Enter keeps both entries, Escape cancels the transfer.
    question.defaultChoice = 2;
    question.escapeChoice = 3;
    question.forAllText = QCoreApplication::translate("TransferQuestions", "Do this for &all");
    question.icon = platform::MsgIcon::Question;
    const platform::ChoiceAnswer answer = context.askChoice(question);
    // Follows the order of choices; a number outside 0 to 2 counts as Cancel.
    const Resolution resolution = answer.choice == 0   ? Resolution::Replace
                                  : answer.choice == 1 ? Resolution::Skip
                                  : answer.choice == 2 ? Resolution::KeepBoth
                                                       : Resolution::Cancel;
    // Cancel is not remembered, as it ends the transfer rather than settling later conflicts.
    if (answer.forAll && resolution != Resolution::Cancel)
        forAll = resolution;
    return resolution;
}

ErrorAnswer TransferQuestions::failed(jobs::JobContext& context, const QString& path,
                                      const platform::Failure& failure) {
    // Holds for later failures of whatever path or error code, which are then skipped unasked; the
    // caller still marks those items Failed.
    if (m_skipAllErrors)
        return ErrorAnswer::Skip;
    platform::ChoiceQuestion question;
    question.title = m_move ? QCoreApplication::translate("TransferQuestions", "Move")
                            : QCoreApplication::translate("TransferQuestions", "Copy");
    question.text =
        (m_move ? QCoreApplication::translate("TransferQuestions",
                                              "\"%1\" could not be moved.\n\nError: %2. %3")
                : QCoreApplication::translate("TransferQuestions",
                                              "\"%1\" could not be copied.\n\nError: %2. %3"))
            .arg(path)
            .arg(failure.code)
            .arg(failure.description);
    question.choices = {QCoreApplication::translate("TransferQuestions", "&Skip"),
                        QCoreApplication::translate("TransferQuestions", "&Retry"),
                        QCoreApplication::translate("TransferQuestions", "&Cancel")};
    // The order differs from conflict(): here Skip is 0 and the default, Retry is 1, and Cancel is
    // 2 and the answer to Escape.
    question.defaultChoice = 0;
    question.escapeChoice = 2;
    question.forAllText = QCoreApplication::translate("TransferQuestions", "Skip &all errors");
    question.icon = platform::MsgIcon::Exclamation;
    const platform::ChoiceAnswer answer = context.askChoice(question);
    if (answer.choice == 0) {
        // The tick for all is read with Skip alone. With Retry or Cancel it has no effect, so a
        // retried step that fails again is asked about again.
        m_skipAllErrors = answer.forAll;
        return ErrorAnswer::Skip;
    }
    return answer.choice == 1 ? ErrorAnswer::Retry : ErrorAnswer::Cancel;
}

// There is nothing to choose, so the answer is ignored; the caller marks the items Skipped and
// ends the work.
void TransferQuestions::intoItself(jobs::JobContext& context, const QString& folder) {
    context.ask((m_move ? QCoreApplication::translate("TransferQuestions",
                                                      "The folder %1 cannot be moved into itself.")
                        : QCoreApplication::translate(
                              "TransferQuestions", "The folder %1 cannot be copied into itself."))
                    .arg(folder),
                m_move ? QCoreApplication::translate("TransferQuestions", "Move")
                       : QCoreApplication::translate("TransferQuestions", "Copy"),
                platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation);
}

} // namespace tq::transfer
