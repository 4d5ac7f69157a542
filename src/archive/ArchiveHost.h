#pragma once

#include "platform/Ui.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tq::platform {
class Ui;
}

namespace tq::archive {

// Where an archive call's questions and progress go while the library works: the window's Ui
// when it runs in place, the job's context when it runs as a job (the worker waits for the
// answers).
class ArchiveHost {
public:
    virtual ~ArchiveHost() = default;
    virtual platform::MsgResult ask(const QString& text, const QString& title,
                                    platform::MsgButtons buttons, platform::MsgIcon icon) = 0;
    virtual std::optional<QString> askText(const QString& prompt, const QString& title,
                                           const QString& defaultText,
                                           platform::InputEcho echo) = 0;
    // True once the user asked to stop.
    virtual bool cancelled() { return false; }
    virtual void progress(int64_t done, int64_t total, const QString& current) {
        (void)done, (void)total, (void)current;
    }
    // Whether progress and stop requests are wanted at all (the library is then asked to
    // report them).
    virtual bool followsProgress() const { return false; }
};

// Questions straight through the platform's Ui; no progress, no stop.
class UiArchiveHost : public ArchiveHost {
public:
    explicit UiArchiveHost(platform::Ui& ui) : m_ui(ui) {}
    platform::MsgResult ask(const QString& text, const QString& title, platform::MsgButtons buttons,
                            platform::MsgIcon icon) override {
        return m_ui.messageBox(text, title, buttons, icon);
    }
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& defaultText, platform::InputEcho echo) override {
        return m_ui.inputBox(prompt, title, defaultText, echo);
    }

private:
    platform::Ui& m_ui;
};

} // namespace tq::archive
