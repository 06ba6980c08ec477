// The journal's files on a real disk: this run's lock, leftovers told from
// running copies by their locks, the writer on its own thread, and what a
// clean end removes. Two DiskJournals in one process stand for two copies:
// the system's file locks set them apart just the same.

#include "file_bytes.h"
#include "qt/journal_files.h"
#include "qt/platform_services.h"
#include "stepped_clock.h"
#include "system_failures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace vrex::qt {
namespace {

using namespace std::chrono_literals;
using vrex::support::Failure;
using vrex::support::readFile;
using vrex::support::SteppedClock;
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
    EXPECT_EQ(found[1].path, olderPath);
    EXPECT_FALSE(found[0].endedWithoutWriting);
    EXPECT_FALSE(found[0].changedAt.empty());
    EXPECT_NE(found[0].changedAt, found[1].changedAt);
    ASSERT_TRUE(next.claim(newerPath));
    EXPECT_EQ(next.read(newerPath).bytes, "newer drawing");

    DiskJournal meanwhile; // started while the offer is open
    ASSERT_EQ(meanwhile.start(folder), std::nullopt);
    EXPECT_TRUE(meanwhile.anotherCopyRunning());
    EXPECT_FALSE(meanwhile.claim(newerPath)) << "offered by one copy at a time";
    EXPECT_TRUE(meanwhile.claim(olderPath)) << "only what is offered is held";
    EXPECT_EQ(meanwhile.read(olderPath).bytes, "older drawing");
    EXPECT_FALSE(next.claim(olderPath));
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
    ASSERT_TRUE(run.claim(left1));
    ASSERT_TRUE(run.claim(left2));
    run.write("mine");
    run.flush();
    run.drop(left1);
    run.removeAll({left2});
    EXPECT_EQ(names(), std::vector<std::string>{});
}

// END with changes not written: the journal stays, marked, and the next
// start offers it as such; what was brought back is in it and goes.
TEST_F(JournalFiles, AJournalEndKeepsIsOfferedAsEndedWithoutWritingAndHoldsWhatCameBack)
{
    std::string earlier;
    {
        DiskJournal dead;
        ASSERT_EQ(dead.start(folder), std::nullopt);
        dead.write("brought back");
        dead.flush();
        earlier = dead.path();
    }
    {
        DiskJournal run;
        ASSERT_EQ(run.start(folder), std::nullopt);
        ASSERT_TRUE(run.claim(earlier));
        run.write("brought back, then changed");
        run.keep({earlier});
    }
    DiskJournal next;
    ASSERT_EQ(next.start(folder), std::nullopt);
    const std::vector<JournalLeftover> found = next.leftovers();
    ASSERT_EQ(found.size(), 1U) << "the one brought back went with the end";
    EXPECT_TRUE(found[0].endedWithoutWriting);
    ASSERT_TRUE(next.claim(found[0].path));
    EXPECT_EQ(next.read(found[0].path).bytes, "brought back, then changed");
    DiskJournal other;
    ASSERT_EQ(other.start(folder), std::nullopt);
    EXPECT_FALSE(other.claim(found[0].path)) << "a lock made for it holds it for the copy that offers it";
}

TEST_F(JournalFiles, AStartKeepsTheNewestTenLeftoversAndRemovesTheOlderOnes)
{
    // Left by thirteen runs that died, the oldest first, named as the journal names them.
    const char* const separator = makePlatformServices().windowsPaths ? "\\" : "/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    std::vector<std::string> paths;
    for (int i = 0; i < 13; ++i) {
        paths.push_back(folder + separator + "journal-" + std::to_string(100 + i) + "-1700000000.csv");
        writeFile(paths.back(), "drawing " + std::to_string(i));
        writeFile(paths.back().substr(0, paths.back().size() - 4) + ".lock", "");
        setChanged(paths.back(), 1700000000 + static_cast<qint64>(i) * 60);
    }

    // A clock that stands still: however slow the start, SweepAfter never passes.
    DiskJournal next(std::make_shared<SteppedClock>());
    ASSERT_EQ(next.start(folder), std::nullopt);
    const std::vector<JournalLeftover> found = next.leftovers();
    ASSERT_EQ(found.size(), 10U);
    EXPECT_EQ(next.leftoversRemoved(), 3);
    // By name: the journal joins folder and name with the system's separator.
    const auto nameOf = [](const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); };
    EXPECT_EQ(nameOf(found.front().path), nameOf(paths[12]));
    EXPECT_EQ(nameOf(found.back().path), nameOf(paths[3]));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(paths[0]))) << "removed after the start, not during it";
    next.flush();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(QFile::exists(QString::fromStdString(paths[static_cast<std::size_t>(i)]))) << i;
    }
    EXPECT_EQ(names().size(), 21U) << "ten journals with their locks, and this run's lock";
}

TEST_F(JournalFiles, TheOlderOnesGoByThemselvesSweepAfterTheStart)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back(folder + "/journal-" + std::to_string(100 + i) + "-1700000000.csv");
        writeFile(paths.back(), "drawing " + std::to_string(i));
        setChanged(paths.back(), 1700000000 + static_cast<qint64>(i) * 60);
    }
    const auto clock = std::make_shared<SteppedClock>();
    DiskJournal next(clock);
    ASSERT_EQ(next.start(folder), std::nullopt);
    EXPECT_EQ(next.leftoversRemoved(), 2);
    const auto exists = [&paths](std::size_t i) { return QFile::exists(QString::fromStdString(paths[i])); };
    ASSERT_TRUE(clock->advance(DiskJournal::SweepAfter - 1ms));
    EXPECT_TRUE(exists(0)) << "not before SweepAfter";
    ASSERT_TRUE(clock->advance(1ms));
    EXPECT_FALSE(exists(0));
    EXPECT_FALSE(exists(1));
    EXPECT_TRUE(exists(2));
}

TEST_F(JournalFiles, AnOldJournalARunningCopyHoldsIsNotRemoved)
{
    std::string running;
    DiskJournal copy;
    ASSERT_EQ(copy.start(folder), std::nullopt);
    copy.write("the running copy's drawing");
    copy.flush();
    running = copy.path();
    setChanged(running, 1600000000); // unchanged for years, older than every leftover
    for (int i = 0; i < 10; ++i) {
        const std::string path = folder + "/journal-" + std::to_string(100 + i) + "-1700000000.csv";
        writeFile(path, "drawing " + std::to_string(i));
        setChanged(path, 1700000000 + static_cast<qint64>(i) * 60);
    }
    DiskJournal next;
    ASSERT_EQ(next.start(folder), std::nullopt);
    next.flush();
    EXPECT_EQ(readFile(running), "the running copy's drawing");
}

// When each write and flush comes, the writer's own tests hold on a recording
// writer; here the real files, at the writer's times.
TEST_F(JournalFiles, AChangeReachesTheFileGatherForAfterItIsHandedOver)
{
    const auto clock = std::make_shared<SteppedClock>();
    DiskJournal run(clock);
    ASSERT_EQ(run.start(folder), std::nullopt);
    run.write("drawing 1");
    ASSERT_TRUE(clock->advance(DiskJournal::GatherFor - 1ms));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(run.path()))) << "not before GatherFor";
    run.write("drawing 2");
    ASSERT_TRUE(clock->advance(1ms));
    EXPECT_EQ(readFile(run.path()), "drawing 2") << "the latest of those gathered";
    run.write("drawing 3");
    ASSERT_TRUE(clock->advance(DiskJournal::GatherFor));
    EXPECT_EQ(readFile(run.path()), "drawing 3");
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

// What a killed writer left half-made goes at the next start: its siblings
// (NAME.vrex-PID-N) beside the journal and beside the export file, and a
// lock not yet named. A running copy's, this process standing for it, stay,
// and so does what is not the program's.
TEST_F(JournalFiles, AStartSweepsTheHalfMadeFilesOfAKilledRunOnly)
{
    const std::string dead = vrex::support::endedProcessId();
    const std::string running = QString::number(QCoreApplication::applicationPid()).toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::vector<std::string> gone = {
        "journal-" + dead + "-1700000000.csv.vrex-" + dead + "-0",
        "journal-" + dead + "-1700000000.lock-new",
        "Vrex-CAD-float.csv.vrex-" + dead + "-3",
    };
    const std::vector<std::string> stay = {
        "journal-" + running + "-1700000000.csv.vrex-" + running + "-0",
        "journal-" + running + "-1700000001.lock-new",
        "Vrex-CAD-float.csv.vrex-" + running + "-0",
        "notes.csv.vrex-" + dead + "-0",
        "Vrex-CAD-float.csv.vrex-" + dead,
    };
    for (const std::vector<std::string>* names : {&gone, &stay})
        for (const std::string& name : *names)
            writeFile(folder + "/" + name, "half");

    DiskJournal next;
    ASSERT_EQ(next.start(folder), std::nullopt);
    sweepDeadWriters(folder + "/Vrex-CAD-float.csv");

    std::vector<std::string> left;
    for (const std::string& name : names())
        if (!name.ends_with(".lock")) // this run's own
            left.push_back(name);
    std::vector<std::string> expected = stay;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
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
    int recoveries = 0;
    run.writeRecovered = [&] {
        std::lock_guard lock(guard);
        ++recoveries;
    };
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.path()))); // nothing can replace a folder
    run.write("drawing");
    run.flush();
    {
        std::lock_guard lock(guard);
        EXPECT_EQ(failures, std::vector<std::string>{wordsFor(Failure::FileOverAFolder)});
        EXPECT_EQ(recoveries, 0);
    }
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(run.path())));
    run.write("drawing, again");
    run.write("drawing, once more");
    run.flush();
    std::lock_guard lock(guard);
    EXPECT_EQ(recoveries, 1) << "said once, when writing works again";
}

} // namespace
} // namespace vrex::qt
