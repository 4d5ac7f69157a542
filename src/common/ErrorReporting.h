#pragma once

#include "platform/Failure.h"
#include "platform/Ui.h"

#include <QString>

#include <exception>
#include <utility>

namespace tq {

// The error box: "Error: " code ". " description, one OK button, no icon, titled `title`
// (the window's name, a point and the procedure's name: "frmFileManager.GetExt").
void ReportError(platform::Ui& ui, const QString& title, const platform::Failure& failure);

// The failure of any exception: a platform::Failure as it is, anything else as error 5
// ("Invalid procedure call or argument") with the exception's text.
platform::Failure failureOf(const std::exception_ptr& error);

// The "report and resume with the next step" convention of the main window's procedures:
//
//     Steps step(ui, "frmFileManager.LoadZip2");
//     step([&] { open(); });
//     step([&] { readHeader(); });   // runs even when open() failed
//
// Each step that throws is reported with ReportError under the procedure's title, and the
// procedure goes on with its next step. A step's value (if any) is returned as an optional.
class Steps {
public:
    Steps(platform::Ui& ui, QString title) : m_ui(ui), m_title(std::move(title)) {}

    // Runs one step; true when it succeeded.
    template <typename F>
    bool operator()(F&& step) {
        try {
            std::forward<F>(step)();
            return true;
        } catch (...) {
            ++m_failures;
            ReportError(m_ui, m_title, failureOf(std::current_exception()));
            return false;
        }
    }

    int failures() const { return m_failures; }
    const QString& title() const { return m_title; }

private:
    platform::Ui& m_ui;
    QString m_title;
    int m_failures = 0;
};

} // namespace tq
