// The journal's files on a real disk: this run's lock, leftovers told from
// running copies by their locks, the writer on its own thread, and what a
// clean end removes. Two DiskJournals in one process stand for two copies:
// the system's file locks set them apart just the same.

#include "file_bytes.h"
#include "qt/journal_files.h"
#include "system_failures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace vrex::qt {
namespace {

using vrex::support::Failure;
using vrex::support::readFile;
using vrex::support::wordsFor;
using vrex::support::writeFile;

void setChanged(const std::string& path, qint64 when)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path;
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(when), QFileDevice::FileModificationTime)) << path;
}

class JournalFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden))
            out.push_back(name.toStdString());
        std::sort(out.begin(), out.end());
        return out;
    }

    QTemporaryDir root;
    std::string folder = root.path().toStdString() + "/state/vrex-graphics";
};

TEST_F(JournalFiles, ARunningCopyIsSeenAndItsJournalIsNoLeftover)
{
    DiskJournal first;
    ASSERT_EQ(first.start(folder), std::nullopt) << "the missing folders are made";
    EXPECT_FALSE(first.anotherCopyRunning());
    first.write("drawing 1");
    first.flush();
    EXPECT_EQ(readFile(first.path()), "drawing 1");

    DiskJournal second;
    ASSERT_EQ(second.start(folder), std::nullopt);
    EXPECT_TRUE(second.anotherCopyRunning());
    EXPECT_TRUE(second.leftovers().empty());
    EXPECT_NE(second.path(), first.path()) << "each copy keeps its own journal";

    // Counted, so that each new copy's windows open a step further on.
    DiskJournal third;
    ASSERT_EQ(third.start(folder), std::nullopt);
    EXPECT_EQ(first.locksHeldElsewhere(), 0);
    EXPECT_EQ(second.locksHeldElsewhere(), 1);
    EXPECT_EQ(third.locksHeldElsewhere(), 2);
}

TEST_F(JournalFiles, AJournalWhoseProgramDiedIsALeftoverNewestFirstAndOfferedByOneCopyOnly)
{
    std::string olderPath, newerPath;
    {
        DiskJournal older;
        ASSERT_EQ(older.start(folder), std::nullopt);
        older.write("older drawing");
        older.flush();
        olderPath = older.path();
    } // its lock goes with it, as with a killed process
    {
        DiskJournal newer;
        ASSERT_EQ(newer.start(folder), std::nullopt);
        newer.write("newer drawing");
        newer.flush();
        newerPath = newer.path();
        ASSERT_EQ(newer.leftovers().size(), 1U);
    }
    setChanged(olderPath, 1700000000);
    setChanged(newerPath, 1700000600);
    {
        DiskJournal empty; // ends before its first change: nothing to offer
        ASSERT_EQ(empty.start(folder), std::nullopt);
    }

    DiskJournal next;
    ASSERT_EQ(next.start(folder), std::nullopt);
    EXPECT_FALSE(next.anotherCopyRunning()) << "the dead copies hold no lock";
    const std::vector<JournalLeftover> found = next.leftovers();
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].path, newerPath);
    EXPECT_EQ(found[0].content, "newer drawing");
    EXPECT_EQ(found[1].path, olderPath);
    EXPECT_EQ(found[1].content, "older drawing");
    EXPECT_FALSE(found[0].changedAt.empty());
    EXPECT_NE(found[0].changedAt, found[1].changedAt);

    DiskJournal meanwhile; // started while the offer is open
    ASSERT_EQ(meanwhile.start(folder), std::nullopt);
    EXPECT_TRUE(meanwhile.leftovers().empty()) << "offered by one copy at a time";
    EXPECT_TRUE(meanwhile.anotherCopyRunning());
}

TEST_F(JournalFiles, ACleanEndLeavesNothingOfTheRunAndDropRemovesOnlyTheLeftover)
{
    std::string left1, left2;
    for (std::string* left : {&left1, &left2}) {
        DiskJournal dead;
        ASSERT_EQ(dead.start(folder), std::nullopt);
        dead.write("kept");
        dead.flush();
        *left = dead.path();
    }
    const std::vector<std::string> before = names();
    ASSERT_EQ(before.size(), 4U) << "two journals, two locks";

    DiskJournal run;
    ASSERT_EQ(run.start(folder), std::nullopt);
    ASSERT_EQ(run.leftovers().size(), 2U);
    run.write("mine");
    run.flush();
    run.drop(left1);
    run.removeAll({left2});
    EXPECT_EQ(names(), std::vector<std::string>{});
}

TEST_F(JournalFiles, AnEndOtherThanACleanOneLeavesTheLatestDrawing)
{
    std::string path;
    {
        DiskJournal run;
        ASSERT_EQ(run.start(folder), std::nullopt);
        for (int i = 0; i < 200; ++i)
            run.write("drawing " + std::to_string(i));
        path = run.path();
    } // no clean end: what was handed over is finished first
    EXPECT_EQ(readFile(path), "drawing 199");

    // A run that never wrote a journal has nothing to offer: it leaves no lock.
    const std::vector<std::string> before = names();
    {
        DiskJournal idle;
        ASSERT_EQ(idle.start(folder), std::nullopt);
        EXPECT_GT(names().size(), before.size());
    }
    EXPECT_EQ(names(), before);
}

TEST_F(JournalFiles, AFolderThatCannotBeMadeOrAJournalThatCannotBeWrittenSaysWhy)
{
    writeFile(root.path().toStdString() + "/file", "x");
    DiskJournal underAFile;
    EXPECT_EQ(underAFile.start(root.path().toStdString() + "/file/vrex-graphics"), wordsFor(Failure::FolderUnderAFile));

    DiskJournal run;
    ASSERT_EQ(run.start(folder), std::nullopt);
    std::mutex guard;
    std::vector<std::string> failures;
    run.writeFailed = [&](const std::string& reason) {
        std::lock_guard lock(guard);
        failures.push_back(reason);
    };
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.path()))); // nothing can replace a folder
    run.write("drawing");
    run.flush();
    std::lock_guard lock(guard);
    EXPECT_EQ(failures, std::vector<std::string>{wordsFor(Failure::FileOverAFolder)});
}

} // namespace
} // namespace vrex::qt
