#pragma once
// The journal's files on the disk: in the state folder, this run's
// journal-PID-TIME.csv beside journal-PID-TIME.lock, a lock the system
// releases when the process dies however it dies. A journal whose lock can
// be taken is a leftover; one that END kept on purpose is renamed
// journal-PID-TIME.kept.csv and has no lock. Writes run on a worker thread,
// so the user's clicks never wait for the disk; the latest drawing wins over
// one not yet written.

#include "state/journal_state.h"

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
    // Waits until every write handed over so far has ended, for tests and timing.
    void flush();

private:
    void scan();
    void writerLoop();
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
    bool writing_ = false;
    bool stopping_ = false;
    bool lastWriteFailed_ = false;
    std::thread writer_;
};

// The platform's journal.
std::shared_ptr<vrex::JournalFiles> makeDiskJournal();

} // namespace vrex::qt
