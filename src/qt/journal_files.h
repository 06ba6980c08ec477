#pragma once
// The journal's files on the disk: in the state folder, this run's
// journal-PID-TIME.csv beside journal-PID-TIME.lock, a lock the system
// releases when the process dies however it dies. A journal whose lock can
// be taken is a leftover; one that END kept on purpose is renamed
// journal-PID-TIME.kept.csv and has no lock. Writes run on a worker thread,
// so the user's clicks never wait for the disk; the latest drawing wins over
// one not yet written. A change reaches the file GatherFor after it is handed
// over, with those that came meanwhile, so that the click that made it has
// finished drawing first; the file is replaced without waiting for the disk
// (it outlives any end of the process), and the disk itself is flushed at
// most every FlushEvery, at the end, and after the last change.

#include "state/journal_state.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vrex::qt {

class DiskJournal final : public vrex::JournalFiles {
public:
    DiskJournal() = default;
    DiskJournal(const DiskJournal&) = delete;
    DiskJournal& operator=(const DiskJournal&) = delete;
    // Finishes the write under way and the one waiting; the journal stays.
    ~DiskJournal() override;

    std::optional<std::string> start(const std::string& folder) override;
    std::vector<vrex::JournalLeftover> leftovers() override;
    int leftoversRemoved() override { return removed_; }
    bool anotherCopyRunning() override { return locksHeldElsewhere_ > 0; }
    // One per other running copy, and one more for each leftover a copy
    // holds while it offers it: where a new copy's windows open.
    int locksHeldElsewhere() const { return locksHeldElsewhere_; }
    bool claim(const std::string& path) override;
    vrex::FileStart read(const std::string& path) override;
    void write(const std::string& content) override;
    void drop(const std::string& path) override;
    void removeAll(const std::vector<std::string>& broughtBack) override;
    void keep(const std::vector<std::string>& broughtBack) override;

    // This run's journal; empty before start.
    const std::string& path() const { return journalPath_; }
    // Waits until every write handed over so far has ended, and the older
    // leftovers are removed, without the waits between, for tests and timing.
    void flush();

    static constexpr std::chrono::milliseconds GatherFor{25};
    static constexpr std::chrono::milliseconds FlushEvery{1000};
    // The older leftovers go this long after the start, once the windows are
    // up: removing a thousand takes longer than the start itself.
    static constexpr std::chrono::milliseconds SweepAfter{1000};

private:
    void scan();
    void startWriter();
    void writerLoop();
    void sweep(const std::vector<std::string>& paths);
    void stopWriter(bool finishPending);
    void release(const std::string& leftoverPath);
    void closeOwnLock();

    std::string folder_;
    std::string journalPath_;
    std::string lockPath_;
    std::intptr_t lock_ = -1; // the system's handle of this run's lock file
    int locksHeldElsewhere_ = 0;
    int removed_ = 0;
    std::vector<vrex::JournalLeftover> found_;
    std::map<std::string, std::intptr_t> heldLocks_; // a claimed leftover's path -> its lock

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;
    std::chrono::steady_clock::time_point handedAt_; // when pending_ was first set
    bool hurry_ = false;                             // flush() waits: no gathering
    bool writing_ = false;
    // The writer's own: the last drawing in the file, and whether it is on the disk itself yet.
    std::string inFile_;
    bool unflushed_ = false;
    std::chrono::steady_clock::time_point flushedAt_;
    std::vector<std::string> toSweep_; // older leftovers the start said it removes
    std::chrono::steady_clock::time_point sweepAt_;
    bool stopping_ = false;
    bool lastWriteFailed_ = false;
    std::thread writer_;
};

// The platform's journal.
std::shared_ptr<vrex::JournalFiles> makeDiskJournal();

} // namespace vrex::qt
