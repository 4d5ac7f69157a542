// A question whose Yes destroys something (a file for good, the Recycle Bin's contents, the
// session) answers No when Enter is pressed: its default button is the second.
#include "commands/DeleteCommands.h"
#include "commands/SystemCommands.h"
#include "support/context/FakeFileManagerContext.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::MsgDefault;
using platform::MsgResult;

TEST(DestroyingQuestions, DefaultToNo) {
    const struct {
        const char* item;
        const char* question;
    } cases[] = {
        {"mnuPermDel", "Are You Sure You Want To Delete File: C:\\RECYCLED\\DC3.TXT?"},
        {"mnuEmptyRecycleBin",
         "Are you sure you want to permanently delete all items in the Recycle Bin?"},
        {"mnuRestart", "Are You Sure You Want To Restart The Computer?"},
        {"mnuShutDown", "Are You Sure You Want To Shut Down The Computer?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        test::FakePlatform p;
        test::FakeFileManagerContext ctx{p};
        installDeleteCommands(ctx.commands(), ctx);
        installSystemCommands(ctx.commands(), ctx);
        p.makeTree({{"C:\\RECYCLED\\DC3.TXT", 4}});
        p.fakeShell().perform = true; // the bin's question is the shell's own
        ctx.nodeText = "RECYCLED";
        ctx.showFolder("C:\\RECYCLED\\", "DC3.TXT");
        p.fakeUi().messageAnswers = {MsgResult::No};
        ctx.choose(c.item);
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        EXPECT_EQ(p.fakeUi().messages[0].text, QLatin1String(c.question));
        EXPECT_EQ(p.fakeUi().messages[0].defaultButton, MsgDefault::Button2);
        EXPECT_EQ(p.fakeUi().messages[0].defaultAnswer, MsgResult::No);
        EXPECT_TRUE(p.files().exists(QStringLiteral("C:\\RECYCLED\\DC3.TXT")));
        EXPECT_TRUE(p.fakeDesktop().calls.isEmpty());
    }
}

} // namespace
} // namespace tq
