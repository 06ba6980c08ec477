// The journal's writer on a clock the test moves: when a change reaches the
// file, when the disk itself is flushed, when the older leftovers go, and
// what a failure says, each at the very time the writer meant, whatever the
// machine's speed. The file writer is a recording one: the reach asked of it
// is what the disk would be asked.

#include "qt/journal_writer.h"
#include "stepped_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vrex::qt {
namespace {

using namespace std::chrono_literals;
using vrex::support::SteppedClock;

enum class Act {
    HandOver,  // writes text
    Flush,     // flush()
    Finish,    // stop(true), as a kept journal or any end but a clean one
    Drop,      // stop(false), as an end that removes the journal
    DiskFails, // every write from here on fails
    DiskWorks,
    SweepForty, // forty older leftovers handed over
};

struct Step {
    int at; // milliseconds after the first step
    Act what;
    std::string text = {};
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> seen; // "when: what", as the writer did it
};

// The times below are written for these; the first step starts the writer.
static_assert(JournalWriter::GatherFor == 25ms && JournalWriter::FlushEvery == 1s && JournalWriter::SweepAfter == 1s);
const std::vector<Case> Cases = {
    {"a change reaches the file GatherFor after it is handed over, and the disk once FlushEvery has passed",
     {{0, Act::HandOver, "a"}},
     {"25: a to the system", "1000: a to the disk"}},
    {"the changes of one GatherFor are written once, the latest",
     {{0, Act::HandOver, "a"}, {10, Act::HandOver, "b"}, {24, Act::HandOver, "c"}},
     {"25: c to the system", "1000: c to the disk"}},
    {"a change after a write gathers for its own GatherFor",
     {{0, Act::HandOver, "a"}, {30, Act::HandOver, "b"}},
     {"25: a to the system", "55: b to the system", "1000: b to the disk"}},
    {"a flush due while a change gathers waits for the change",
     {{0, Act::HandOver, "a"}, {990, Act::HandOver, "b"}},
     {"25: a to the system", "1015: b to the system", "1015: b to the disk"}},
    {"the next flush comes FlushEvery after the last, and none while nothing changed",
     {{0, Act::HandOver, "a"}, {1500, Act::HandOver, "b"}},
     {"25: a to the system", "1000: a to the disk", "1525: b to the system", "2000: b to the disk"}},
    {"flush() writes at once, without gathering",
     {{0, Act::HandOver, "a"}, {0, Act::Flush}},
     {"0: a to the system", "1000: a to the disk"}},
    {"the last change of a run goes straight to the disk",
     {{0, Act::HandOver, "a"}, {5, Act::Finish}},
     {"5: a to the disk"}},
    {"an end owes the disk the drawing in the file",
     {{0, Act::HandOver, "a"}, {100, Act::Finish}},
     {"25: a to the system", "100: a to the disk"}},
    {"an end that drops the journal writes nothing more",
     {{0, Act::HandOver, "a"}, {30, Act::HandOver, "b"}, {40, Act::Drop}},
     {"25: a to the system"}},
    {"a failed write is said, and so is the first that works after it",
     {{0, Act::DiskFails}, {0, Act::HandOver, "a"}, {100, Act::DiskWorks}, {100, Act::HandOver, "b"}},
     {"25: a to the system", "25: failed: the disk is full", "125: b to the system", "125: recovered",
      "1000: b to the disk"}},
    {"a failed flush is tried again FlushEvery later, not at once",
     {{0, Act::HandOver, "a"}, {500, Act::DiskFails}, {2500, Act::DiskWorks}},
     {"25: a to the system", "1000: a to the disk", "1000: failed: the disk is full", "2000: a to the disk",
      "2000: failed: the disk is full", "3000: a to the disk", "3000: recovered"}},
    {"the older leftovers go SweepAfter the start, a few at a time",
     {{0, Act::SweepForty}},
     {"1000: 32 swept", "1000: 8 swept"}},
    {"a change waiting goes before the sweep",
     {{0, Act::SweepForty}, {990, Act::HandOver, "a"}},
     {"1015: a to the system", "1015: 32 swept", "1015: 8 swept", "1015: a to the disk"}},
    {"flush() sweeps at once", {{0, Act::SweepForty}, {0, Act::Flush}}, {"0: 32 swept", "0: 8 swept"}},
};

// What the writer did, as it did it, timed by the stepped clock.
class Recording {
public:
    explicit Recording(std::shared_ptr<SteppedClock> clock) : clock_(std::move(clock)), startedAt_(clock_->now()) {}

    void add(const std::string& what)
    {
        const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now() - startedAt_);
        std::lock_guard lock(mutex_);
        seen_.push_back(std::to_string(at.count()) + ": " + what);
    }
    std::vector<std::string> seen()
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    WriterClock::TimePoint startedAt() const { return startedAt_; }

private:
    std::shared_ptr<SteppedClock> clock_;
    WriterClock::TimePoint startedAt_;
    std::mutex mutex_;
    std::vector<std::string> seen_;
};

TEST(JournalWriter, WritesFlushesAndSweepsAtTheTimesItMeans)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const auto clock = std::make_shared<SteppedClock>();
        Recording record(clock);
        std::atomic<bool> diskFails = false;
        JournalWriter writer(
            clock,
            [&](const std::string& path, const std::string& text, WriteReach reach) -> std::optional<std::string> {
                // Said in the record, not asserted here: this is the writer's thread.
                std::string what = text + (reach == WriteReach::ToDisk ? " to the disk" : " to the system");
                if (path != "journal.csv")
                    what += " in " + path;
                record.add(what);
                if (diskFails)
                    return "the disk is full";
                return std::nullopt;
            },
            [&](const std::string& reason) { record.add("failed: " + reason); }, [&] { record.add("recovered"); });
        writer.writeTo("journal.csv");
        bool ended = false;
        for (const Step& s : c.steps) {
            const WriterClock::TimePoint at = record.startedAt() + std::chrono::milliseconds(s.at);
            if (at > clock->now()) {
                ASSERT_TRUE(clock->advanceTo(at)) << s.at;
            }
            switch (s.what) {
            case Act::HandOver: writer.write(s.text); break;
            case Act::Flush: writer.flush(); break;
            case Act::Finish: writer.stop(true); break;
            case Act::Drop: writer.stop(false); break;
            case Act::DiskFails: diskFails = true; break;
            case Act::DiskWorks: diskFails = false; break;
            case Act::SweepForty:
                writer.sweepLater(std::vector<std::string>(40, "older.csv"), [&](const std::vector<std::string>& some) {
                    record.add(std::to_string(some.size()) + " swept");
                });
                break;
            }
            ended = ended || s.what == Act::Finish || s.what == Act::Drop;
        }
        // Long after: nothing more is owed.
        if (!ended) {
            ASSERT_TRUE(clock->advance(5s));
        }
        EXPECT_EQ(record.seen(), c.seen);
    }
}

// The program's own clock cannot be stepped, so its waits are held to the
// real time here: a wait ends by itself at its deadline, not before, and at
// once when woken.
TEST(JournalWriter, TheSteadyClocksWaitEndsAtItsDeadlineOrWhenWoken)
{
    struct Wait {
        const char* what;
        std::optional<std::chrono::milliseconds> deadline;
        bool wokenByAnother;
    };
    const Wait waits[] = {
        {"a deadline, nobody wakes it", 25ms, false},
        {"a deadline far off, woken", 60s, true},
        {"no deadline, woken", std::nullopt, true},
    };
    for (const Wait& w : waits) {
        SCOPED_TRACE(w.what);
        SteadyWriterClock clock;
        std::mutex mutex;
        std::condition_variable wake;
        bool woken = false;
        const auto began = clock.now();
        std::optional<WriterClock::TimePoint> deadline;
        if (w.deadline)
            deadline = began + *w.deadline;
        std::thread other;
        if (w.wokenByAnother)
            other = std::thread([&] {
                {
                    std::lock_guard lock(mutex);
                    woken = true;
                }
                wake.notify_all();
            });
        bool result = false;
        {
            std::unique_lock lock(mutex);
            result = clock.waitUntil(lock, wake, deadline, [&] { return woken; });
        }
        const auto ended = clock.now();
        if (other.joinable())
            other.join();
        EXPECT_EQ(result, w.wokenByAnother);
        if (deadline && !w.wokenByAnother) {
            EXPECT_GE(ended, *deadline);
        }
        if (deadline && w.wokenByAnother) {
            EXPECT_LT(ended, *deadline);
        }
    }
}

} // namespace
} // namespace vrex::qt
