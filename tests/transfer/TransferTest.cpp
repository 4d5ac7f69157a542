#include "transfer/Transfer.h"
#include "support/FakePlatform.h"
#include "support/InlineJobRunner.h"
#include "support/NativeFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace tq::transfer {
namespace {

using platform::ChoiceAnswer;
using test::namesIn;
using test::readNative;

class TransferTest : public ::testing::Test {
protected:
    TransferReport run(TransferKind kind, QStringList sources, const QString& target) {
        TransferReport got;
        bool called = false;
        transfers.start({kind, std::move(sources), target}, [&](const TransferReport& r) {
            got = r;
            called = true;
        });
        EXPECT_TRUE(called);
        return got;
    }
    std::string read(const QString& path) { return readNative(p.native(path)); }

    test::FakePlatform p;
    test::InlineJobRunner runner{p.ui()};
    Transfers transfers{runner, p.fileTransfer()};
};

TEST_F(TransferTest, CopiesAndMovesFilesAndFoldersWithinOneVolume) {
    p.makeTree({{"C:\\Src\\a.txt", 3},
                {"C:\\Src\\Sub\\b.txt", 5},
                {"C:\\Src\\Sub\\Deep\\"},
                {"C:\\Dest\\"}});
    TransferReport copied =
        run(TransferKind::Copy, {"C:\\Src\\a.txt", "C:\\Src\\Sub\\"}, "C:\\Dest\\");
    EXPECT_FALSE(copied.cancelled);
    ASSERT_EQ(copied.items.size(), 2u);
    EXPECT_EQ(copied.items[0].state, ItemState::Done);
    EXPECT_EQ(copied.items[0].target, "C:\\Dest\\a.txt");
    EXPECT_EQ(copied.items[1].source, "C:\\Src\\Sub");
    EXPECT_EQ(copied.items[1].target, "C:\\Dest\\Sub");
    EXPECT_EQ(read("C:\\Dest\\Sub\\b.txt"), "xxxxx");
    EXPECT_EQ(namesIn(p.native("C:\\Dest\\Sub")), (std::vector<std::string>{"Deep", "b.txt"}));
    EXPECT_EQ(read("C:\\Src\\a.txt"), "xxx"); // a copy leaves the source

    // Copied onto itself, a copy keeps both under a numbered name.
    TransferReport again = run(TransferKind::Copy, {"C:\\Src\\a.txt"}, "C:\\Src");
    EXPECT_EQ(again.items[0].target, "C:\\Src\\a (2).txt");

    TransferReport moved =
        run(TransferKind::Move, {"C:\\Src\\Sub", "C:\\Src\\a.txt"}, "C:\\Dest\\Sub\\Deep");
    EXPECT_EQ(moved.items[0].state, ItemState::Done);
    EXPECT_EQ(moved.items[0].target, "C:\\Dest\\Sub\\Deep\\Sub");
    EXPECT_EQ(moved.items[1].target, "C:\\Dest\\Sub\\Deep\\a.txt");
    EXPECT_EQ(namesIn(p.native("C:\\Src")), std::vector<std::string>{"a (2).txt"});
    EXPECT_EQ(read("C:\\Dest\\Sub\\Deep\\Sub\\b.txt"), "xxxxx");
}

// Two files and a folder land where the same names are taken: every answer, once and for all.
TEST_F(TransferTest, ConflictAnswersWithAndWithoutForAll) {
    struct Case {
        const char* name;
        std::vector<ChoiceAnswer> answers; // as the questions come
        size_t questions;
        std::vector<std::string> names; // in the target folder afterwards
        const char* one;                // C:\Dest\one.txt's contents afterwards
        ItemState firstState;
    } cases[] = {
        {"replace", {{0, false}, {0, false}}, 2, {"one.txt", "two.txt"}, "xxxxxx", ItemState::Done},
        {"replace all", {{0, true}}, 1, {"one.txt", "two.txt"}, "xxxxxx", ItemState::Done},
        {"skip", {{1, false}, {1, false}}, 2, {"one.txt", "two.txt"}, "x", ItemState::Skipped},
        {"skip all", {{1, true}}, 1, {"one.txt", "two.txt"}, "x", ItemState::Skipped},
        {"keep both",
         {{2, false}, {2, false}},
         2,
         {"one (2).txt", "one.txt", "two (2).txt", "two.txt"},
         "x",
         ItemState::Done},
        {"keep both all",
         {{2, true}},
         1,
         {"one (2).txt", "one.txt", "two (2).txt", "two.txt"},
         "x",
         ItemState::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakePlatform fresh;
        test::InlineJobRunner jobs{fresh.ui()};
        Transfers queue{jobs, fresh.fileTransfer()};
        fresh.makeTree({{"C:\\Src\\one.txt", 6},
                        {"C:\\Src\\two.txt", 6},
                        {"C:\\Dest\\one.txt", 1},
                        {"C:\\Dest\\two.txt", 1}});
        fresh.fakeUi().choiceAnswers.assign(c.answers.begin(), c.answers.end());
        TransferReport report;
        queue.start({TransferKind::Copy, {"C:\\Src\\one.txt", "C:\\Src\\two.txt"}, "C:\\Dest"},
                    [&](const TransferReport& r) { report = r; });
        EXPECT_EQ(fresh.fakeUi().choiceQuestions.size(), c.questions);
        EXPECT_EQ(namesIn(fresh.native("C:\\Dest")), c.names);
        EXPECT_EQ(readNative(fresh.native("C:\\Dest\\one.txt")), c.one);
        ASSERT_EQ(report.items.size(), 2u);
        EXPECT_EQ(report.items[0].state, c.firstState);
        EXPECT_EQ(report.items[0].replaced, c.answers[0].choice == 0);
        if (c.answers[0].choice == 2) {
            EXPECT_EQ(report.items[1].target, "C:\\Dest\\two (2).txt");
        }
        EXPECT_EQ(readNative(fresh.native("C:\\Src\\one.txt")), "xxxxxx");
    }
}

// Three names of one file copied where one of the names is taken: each name is asked about as
// any other, and those copied are one file again. Skipped, the first leaves the group to the
// next, which is copied; a name replaced or kept beside the one there is linked.
TEST_F(TransferTest, NamesOfOneFileAreAskedAboutEachAndStayOneFile) {
    struct Case {
        const char* name;
        const char* taken; // in C:\Dest before, holding "old"
        int answer;
        std::vector<std::string> names;  // in C:\Dest afterwards
        std::vector<std::string> linked; // those of them that are the copied file
    } cases[] = {
        {"skip the first", "a.txt", 1, {"a.txt", "b.txt", "c.txt"}, {"b.txt", "c.txt"}},
        {"replace the second",
         "b.txt",
         0,
         {"a.txt", "b.txt", "c.txt"},
         {"a.txt", "b.txt", "c.txt"}},
        {"keep both",
         "b.txt",
         2,
         {"a.txt", "b (2).txt", "b.txt", "c.txt"},
         {"a.txt", "b (2).txt", "c.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakePlatform fresh;
        test::InlineJobRunner jobs{fresh.ui()};
        Transfers queue{jobs, fresh.fileTransfer()};
        fresh.makeTree({{"C:\\Src\\a.txt", 4}, {"C:\\Dest\\"}});
        fresh.writeFile(QString("C:\\Dest\\") + c.taken, "old");
        const std::string src = fresh.native("C:\\Src");
        for (const char* other : {"/b.txt", "/c.txt"})
            ASSERT_EQ(::link((src + "/a.txt").c_str(), (src + other).c_str()), 0);
        fresh.fakeUi().choiceAnswers = {{c.answer, false}};
        TransferReport report;
        queue.start({TransferKind::Copy,
                     {"C:\\Src\\a.txt", "C:\\Src\\b.txt", "C:\\Src\\c.txt"},
                     "C:\\Dest"},
                    [&](const TransferReport& r) { report = r; });
        EXPECT_EQ(fresh.fakeUi().choiceQuestions.size(), 1u);
        const std::string dest = fresh.native("C:\\Dest");
        EXPECT_EQ(namesIn(dest), c.names);
        struct stat first {};
        ASSERT_EQ(::stat((dest + "/" + c.linked[0]).c_str(), &first), 0);
        for (const std::string& name : c.names) {
            struct stat st {};
            ASSERT_EQ(::stat((dest + "/" + name).c_str(), &st), 0);
            const bool copied = std::find(c.linked.begin(), c.linked.end(), name) != c.linked.end();
            EXPECT_EQ(st.st_ino == first.st_ino, copied) << name;
            EXPECT_EQ(readNative(dest + "/" + name), copied ? "xxxx" : "old") << name;
            EXPECT_EQ(st.st_nlink, copied ? c.linked.size() : 1u) << name;
        }
        EXPECT_EQ(report.items.at(0).state, c.answer == 1 ? ItemState::Skipped : ItemState::Done);
        EXPECT_EQ(report.items.at(1).replaced, c.answer == 0);
    }
    // The first name's copy replaced by another file of its name: the next name is no link to
    // that other file but a copy of its own.
    p.makeTree({{"C:\\Src\\a.txt", 4}, {"C:\\Plain\\a.txt", 2}, {"C:\\Dest\\"}});
    ASSERT_EQ(::link(p.native("C:\\Src\\a.txt").c_str(), p.native("C:\\Src\\c.txt").c_str()), 0);
    p.fakeUi().choiceAnswers = {{0, false}}; // Replace
    run(TransferKind::Copy, {"C:\\Src\\a.txt", "C:\\Plain\\a.txt", "C:\\Src\\c.txt"}, "C:\\Dest");
    EXPECT_EQ(read("C:\\Dest\\a.txt"), "xx");
    EXPECT_EQ(read("C:\\Dest\\c.txt"), "xxxx");
}

// A folder onto a folder of its name asks once, then merges: only the files taken inside are
// asked about, and the report lists what became of each entry.
TEST_F(TransferTest, FolderOntoFolderMergesAfterOneQuestion) {
    p.makeTree({{"C:\\Src\\F\\new.txt", 2},
                {"C:\\Src\\F\\same.txt", 4},
                {"C:\\Dest\\F\\old.txt", 1},
                {"C:\\Dest\\F\\same.txt", 1}});
    p.fakeUi().choiceAnswers = {{0, false}, {1, false}}; // merge; skip same.txt
    TransferReport report = run(TransferKind::Move, {"C:\\Src\\F"}, "C:\\Dest");
    ASSERT_EQ(p.fakeUi().choiceQuestions.size(), 2u);
    EXPECT_TRUE(p.fakeUi().choiceQuestions[0].text.contains("folder named \"F\""));
    EXPECT_EQ(namesIn(p.native("C:\\Dest\\F")),
              (std::vector<std::string>{"new.txt", "old.txt", "same.txt"}));
    EXPECT_EQ(read("C:\\Dest\\F\\same.txt"), "x");
    const TransferredItem& item = report.items.at(0);
    EXPECT_TRUE(item.merged);
    EXPECT_EQ(item.state, ItemState::Partly);
    ASSERT_EQ(item.parts.size(), 2u);
    for (const TransferredItem& part : item.parts)
        EXPECT_EQ(part.state,
                  part.source.endsWith("new.txt") ? ItemState::Done : ItemState::Skipped)
            << part.source.toStdString();
    // What was skipped stays in the source.
    EXPECT_EQ(namesIn(p.native("C:\\Src\\F")), std::vector<std::string>{"same.txt"});
}

TEST_F(TransferTest, FolderIntoItselfIsRefusedBeforeAnythingIsDone) {
    p.makeTree({{"C:\\Src\\F\\Sub\\"}, {"C:\\Src\\a.txt", 1}});
    for (TransferKind kind : {TransferKind::Copy, TransferKind::Move}) {
        for (const char* into : {"C:\\Src\\F", "C:\\Src\\F\\Sub\\"}) {
            p.fakeUi().messages.clear();
            TransferReport report = run(kind, {"C:\\Src\\a.txt", "C:\\Src\\F"}, into);
            ASSERT_EQ(p.fakeUi().messages.size(), 1u);
            EXPECT_TRUE(p.fakeUi().messages[0].text.contains("into itself"));
            EXPECT_EQ(report.items[0].state, ItemState::Skipped);
            EXPECT_EQ(namesIn(p.native("C:\\Src\\F")), std::vector<std::string>{"Sub"});
            EXPECT_EQ(namesIn(p.native("C:\\Src\\F\\Sub")), std::vector<std::string>{});
        }
    }
}

// Cancelled while a file's data is being copied, the copy leaves nothing under a real name,
// the source whole, and the report says what was done before.
TEST_F(TransferTest, CancelMidFileLeavesNoPartialFileAndTheSourceWhole) {
    std::string data((17 << 20) + 3, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 13 + i / 511);
    p.makeTree({{"C:\\Src\\small.txt", 2}, {"C:\\Dest\\"}});
    p.writeFile("C:\\Src\\big.bin", QByteArray::fromStdString(data));
    std::vector<std::vector<std::string>> seen; // the target folder at each report
    runner.onReport = [&](const jobs::JobProgress&) {
        seen.push_back(namesIn(p.native("C:\\Dest")));
    };
    // The reading of the sources, the small file's two, the big file's start, one chunk.
    runner.cancelAfterReports = 6;
    TransferReport report =
        run(TransferKind::Copy, {"C:\\Src\\small.txt", "C:\\Src\\big.bin"}, "C:\\Dest");
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.items[0].state, ItemState::Done);
    EXPECT_EQ(report.items[1].state, ItemState::NotDone);
    EXPECT_EQ(report.items[1].target, "");
    EXPECT_EQ(namesIn(p.native("C:\\Dest")), std::vector<std::string>{"small.txt"});
    EXPECT_EQ(read("C:\\Src\\big.bin"), data);
    bool sawPartial = false;
    for (const std::vector<std::string>& names : seen)
        for (const std::string& name : names) {
            const bool partial = name.find(".tq-partial-") != std::string::npos;
            EXPECT_TRUE(name == "small.txt" || (name[0] == '.' && partial)) << name;
            sawPartial = sawPartial || name.rfind(".big.bin.tq-partial-", 0) == 0;
        }
    EXPECT_TRUE(sawPartial); // it was cancelled mid-file
}

} // namespace
} // namespace tq::transfer

namespace tq::transfer {
namespace {

// Transfers between the same two drives wait for each other, in the order started; one between
// other drives starts at once. A queued one that is cancelled ends without starting.
TEST_F(TransferTest, TransfersQueuePerPairOfDrives) {
    const std::string d = p.tempRoot() + "/D";
    ::mkdir(d.c_str(), 0755);
    p.fakeDrives().setDrives({*p.fakeDrives().drive(u'C'), test::FakeDrive{u'D', d, 3, {}, {}}},
                             p.fakeDrives().map()->recycledFolder());
    p.makeTree(
        {{"C:\\Src\\a.txt", 1}, {"C:\\Src\\b.txt", 2}, {"C:\\Src\\c.txt", 3}, {"C:\\Dest\\"}});
    runner.queue = true; // the runner only queues the jobs it is given
    std::vector<QString> ended;
    auto start = [&](const char* source, const char* folder) {
        return transfers.start({TransferKind::Copy, {source}, folder, source},
                               [&ended, source](const TransferReport& r) {
                                   ended.push_back(QString(source) +
                                                   (r.cancelled ? " cancelled" : " done"));
                               });
    };
    start("C:\\Src\\a.txt", "C:\\Dest");
    const TransferHandle second = start("C:\\Src\\b.txt", "C:\\Dest");
    start("C:\\Src\\c.txt", "D:\\"); // another pair: side by side
    const TransferHandle fourth = start("C:\\Src\\c.txt", "C:\\Dest");
    EXPECT_EQ(runner.titles, (std::vector<QString>{"C:\\Src\\a.txt", "C:\\Src\\c.txt"}));
    EXPECT_FALSE(second.job().isValid());
    EXPECT_EQ(transfers.activeCount(), 4);
    fourth.cancel();
    EXPECT_EQ(ended, std::vector<QString>{"C:\\Src\\c.txt cancelled"});
    EXPECT_TRUE(fourth.isFinished());
    runner.runQueued();
    // The runner's jobs end in the order it was given them: b was given it when a ended.
    EXPECT_EQ(ended, (std::vector<QString>{"C:\\Src\\c.txt cancelled", "C:\\Src\\a.txt done",
                                           "C:\\Src\\c.txt done", "C:\\Src\\b.txt done"}));
    EXPECT_EQ(runner.titles.size(), 3u);
    EXPECT_EQ(transfers.activeCount(), 0);
    EXPECT_EQ(namesIn(p.native("C:\\Dest")), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(namesIn(d), std::vector<std::string>{"c.txt"});
}

} // namespace
} // namespace tq::transfer
