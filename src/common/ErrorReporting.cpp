/*
 * Sorts a caught exception into a Failure by rethrowing it, and shows a Failure as one message.
 */
#include "common/ErrorReporting.h"

#include <QCoreApplication>

namespace tq {

void ReportError(platform::Ui& ui, const QString& title, const platform::Failure& failure) {
    // A failure with code 7 reads "Error: 7. Out of memory".
    const QString prompt = QCoreApplication::translate("ErrorReporting", "Error: ") +
                           QString::number(failure.code) + QStringLiteral(". ") +
                           failure.description;
    ui.messageBox(prompt, title, platform::MsgButtons::OkOnly, platform::MsgIcon::None);
}

platform::Failure failureOf(const std::exception_ptr& error) {
    try {
        // The pointer must not be null. std::bad_alloc derives from std::exception, so its handler
        // has to stand before the general one.
        std::rethrow_exception(error);
    } catch (const platform::Failure& f) {
        return f;
    } catch (const std::bad_alloc&) {
        return platform::Failure(7, QCoreApplication::translate("ErrorReporting", "Out of memory"));
    } catch (const std::exception& e) {
        return platform::Failure(5, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return platform::Failure(
            5, QCoreApplication::translate("ErrorReporting", "Invalid procedure call or argument"));
    }
}

} // namespace tq
