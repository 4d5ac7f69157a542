#pragma once

#include "platform/Ui.h"

#include <QString>

#include <cstdint>

namespace tq::platform {

// The channel through which long platform work (emptying the bin, deleting a folder for good,
// moving across volumes) reports progress, learns that the user cancelled, and asks its
// questions. A job hands its context in through an adapter; work called without a channel
// runs to the end and asks through the Ui service.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;
    virtual bool cancelled() = 0;
    // `done` of `total` units (bytes or items); `current` names what is being worked on.
    virtual void progress(int64_t done, int64_t total, const QString& current) = 0;
    // A question answered on the window's thread; the work waits for the answer.
    virtual MsgResult ask(const QString& text, const QString& title, MsgButtons buttons,
                          MsgIcon icon, MsgDefault defaultButton = MsgDefault::Button1) = 0;
};

} // namespace tq::platform
