#pragma once
// The journal's files on the disk: in the state folder, this run's
// journal-PID-TIME.csv beside journal-PID-TIME.lock, a lock the system
// releases when the process dies however it dies. A journal whose lock can
// be taken is a leftover; one that END kept on purpose is renamed
// journal-PID-TIME.kept.csv and has no lock. What is written in the journal,
// and when, is the writer's (qt/journal_writer.h).

#include "qt/journal_system.h"
#include "state/journal_state.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vrex::qt {

class JournalFolderLocks {
public:
    JournalFolderLocks() = default;
    JournalFolderLocks(const JournalFolderLocks&) = delete;
    JournalFolderLocks& operator=(const JournalFolderLocks&) = delete;
    // Lets go of every lock; a run that never wrote its journal leaves no
    // lock either. The journal's writer has ended before.
    ~JournalFolderLocks();

    // As JournalFiles::start; the older leftovers are only named here, for
    // removeOlder a while later (takeOlder).
    std::optional<std::string> start(const std::string& folder);
    // Started, and neither removeAll nor keep has ended it.
    bool holdsOwnLock() const { return lock_ != journal_system::NoLock; }
    std::vector<vrex::JournalLeftover> leftovers() { return std::move(found_); }
    int leftoversRemoved() const { return removed_; }
    // One per other running copy, and one more for each leftover a copy
    // holds while it offers it.
    int locksHeldElsewhere() const { return locksHeldElsewhere_; }
    bool claim(const std::string& path);
    vrex::FileStart read(const std::string& path);
    void drop(const std::string& path);
    // This run's journal, its lock and the claimed leftovers named.
    void removeAll(const std::vector<std::string>& broughtBack);
    // This run's journal marked as ended without writing, and the claimed
    // leftovers named removed, unless the last write failed: then they may
    // hold the only whole copy of the drawing.
    void keep(const std::vector<std::string>& broughtBack, bool lastWriteFailed);

    // This run's journal; empty before start.
    const std::string& journalPath() const { return journalPath_; }
    // The leftovers older than those offered, which start counted as removed.
    std::vector<std::string> takeOlder() { return std::move(older_); }
    // Removes those of paths no running copy holds, with their locks.
    static void removeOlder(const std::vector<std::string>& paths);

private:
    void scan();
    void release(const std::string& leftoverPath);
    void closeOwnLock();

    std::string folder_;
    std::string journalPath_;
    std::string lockPath_;
    journal_system::Lock lock_ = journal_system::NoLock; // this run's lock file
    int locksHeldElsewhere_ = 0;
    int removed_ = 0;
    std::vector<vrex::JournalLeftover> found_;
    std::vector<std::string> older_;
    std::map<std::string, journal_system::Lock> heldLocks_; // a claimed leftover's path -> its lock
};

} // namespace vrex::qt
