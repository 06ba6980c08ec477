#pragma once
// The journal's writer thread: the user's clicks never wait for the disk, and
// the latest drawing wins over one not yet written. A change reaches the file
// GatherFor after it is handed over, with those that came meanwhile, so that
// the click that made it has finished drawing first; the file is replaced
// without waiting for the disk (it outlives any end of the process), and the
// disk itself is flushed at most every FlushEvery, at the end, and after the
// last change. The same thread removes the older leftovers SweepAfter the
// start. Its time comes from a WriterClock, so that a test can move it.

#include "qt/platform_services.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vrex::qt {

class WriterClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    WriterClock() = default;
    WriterClock(const WriterClock&) = delete;
    WriterClock& operator=(const WriterClock&) = delete;
    virtual ~WriterClock() = default;

    virtual TimePoint now() = 0;
    // Waits on wake, lock held around it, until woken() holds or the
    // deadline (none: no deadline) has come; returns woken(). Whoever makes
    // woken() true notifies wake.
    virtual bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                           std::optional<TimePoint> deadline, const std::function<bool()>& woken) = 0;
};

// The program's clock: the system's steady one.
class SteadyWriterClock final : public WriterClock {
public:
    TimePoint now() override;
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, std::optional<TimePoint> deadline,
                   const std::function<bool()>& woken) override;
};

class JournalWriter {
public:
    // Replaces the file at path with text whole, as far as reach; the reason
    // when it cannot.
    using FileWriter =
        std::function<std::optional<std::string>(const std::string& path, const std::string& text, WriteReach reach)>;
    using Sweeper = std::function<void(const std::vector<std::string>& paths)>;

    // failed and recovered are called on the writer's thread: a failure each
    // time, and the first success after one.
    JournalWriter(std::shared_ptr<WriterClock> clock, FileWriter writeFile,
                  std::function<void(const std::string& reason)> failed, std::function<void()> recovered);
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    // As stop(true).
    ~JournalWriter();

    // The file every write replaces; named before the first.
    void writeTo(std::string path);
    // Hands the paths to sweep on the writer's thread SweepAfter from now, a
    // few at a time and only while no change waits.
    void sweepLater(std::vector<std::string> paths, Sweeper sweep);
    void write(const std::string& content);
    // Waits until every write handed over so far has ended, and the sweep
    // is done, without the waits between, for tests and timing.
    void flush();
    // Ends the thread: with finishPending, the change waiting and the flush
    // owed are written first, straight to the disk; without, they are
    // dropped. Writes handed over later are ignored.
    void stop(bool finishPending);
    // Whether the last write tried failed; read once stopped.
    bool lastWriteFailed();

    static constexpr std::chrono::milliseconds GatherFor{25};
    static constexpr std::chrono::milliseconds FlushEvery{1000};
    // The older leftovers go this long after the start, once the windows are
    // up: removing a thousand takes longer than the start itself.
    static constexpr std::chrono::milliseconds SweepAfter{1000};

private:
    void startThread();
    void writerLoop();

    const std::shared_ptr<WriterClock> clock_;
    const FileWriter writeFile_;
    const std::function<void(const std::string&)> failed_;
    const std::function<void()> recovered_;
    std::string path_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;
    WriterClock::TimePoint handedAt_; // when pending_ was first set
    bool hurry_ = false;              // flush() waits: no gathering
    bool writing_ = false;
    // The writer's own: the last drawing in the file, and whether it is on the disk itself yet.
    std::string inFile_;
    bool unflushed_ = false;
    WriterClock::TimePoint flushedAt_;
    std::vector<std::string> toSweep_;
    Sweeper sweep_;
    WriterClock::TimePoint sweepAt_;
    bool stopping_ = false;
    bool lastWriteFailed_ = false;
    std::thread thread_;
};

} // namespace vrex::qt
