#include "qt/journal_folder.h"

#include "export/cad_import.h"
#include "qt/platform_services.h"

#include <QDateTime>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <utility>

namespace vrex::qt {

namespace sys = journal_system;

namespace {

constexpr const char* Prefix = "journal-";
constexpr const char* JournalSuffix = ".csv";
constexpr const char* LockSuffix = ".lock";
// Before JournalSuffix: a journal END kept on purpose.
constexpr const char* KeptMark = ".kept";

bool endsWith(const std::string& s, const std::string& end) { return s.size() >= end.size() && s.ends_with(end); }

std::string lockOf(const std::string& journal)
{
    return journal.substr(0, journal.size() - std::strlen(JournalSuffix)) + LockSuffix;
}

// Half-made files a killed run left for good: the writer's siblings
// (journal-....csv.vrex-PID-N) and locks not yet named (journal-PID-....lock-new).
// Only those whose program is gone: a running copy may be about to rename one.
void sweepHalfMadeFiles(const std::string& folder)
{
    const std::string unnamedLock = std::string(LockSuffix) + "-new";
    for (const std::string& name : sys::namesIn(folder)) {
        if (!name.starts_with(Prefix))
            continue;
        std::optional<std::string> pid = siblingWriter(name);
        if (!pid && endsWith(name, unnamedLock)) {
            const std::size_t from = std::strlen(Prefix);
            pid = name.substr(from, name.find('-', from) - from);
        }
        if (pid && sys::processGone(*pid))
            sys::removeFile(sys::inFolder(folder, name));
    }
}

} // namespace

JournalFolderLocks::~JournalFolderLocks()
{
    for (auto& [path, lock] : heldLocks_)
        sys::closeLock(lock);
    // A run that never wrote a journal has nothing for a later start to find.
    if (lock_ != sys::NoLock && !sys::exists(journalPath_))
        sys::removeFile(lockPath_);
    sys::closeLock(lock_);
}

std::optional<std::string> JournalFolderLocks::start(const std::string& folder)
{
    if (std::optional<std::string> reason = sys::makeFolders(folder))
        return reason;
    folder_ = folder;
    sweepHalfMadeFiles(folder);
    // Unique among the runs of this second; a process keeps one journal,
    // but a test holds several.
    const std::string stem = sys::inFolder(folder, Prefix + sys::processId() + "-" +
                                                       std::to_string(static_cast<long long>(std::time(nullptr))));
    std::string base;
    for (int n = 0; lock_ == sys::NoLock; ++n) {
        base = n == 0 ? stem : stem + "-" + std::to_string(n);
        if (sys::exists(base + JournalSuffix))
            continue;
        const std::optional<sys::NewLock> made = sys::createLock(base + LockSuffix);
        if (!made)
            continue;
        if (made->failure)
            return made->failure;
        lock_ = made->lock;
    }
    lockPath_ = base + LockSuffix;
    journalPath_ = base + JournalSuffix;
    scan();
    return std::nullopt;
}

void JournalFolderLocks::scan()
{
    struct Found {
        vrex::JournalLeftover leftover;
        std::int64_t changed;
    };
    std::vector<Found> found;
    std::vector<std::string> names = sys::namesIn(folder_);
    // Asked of the listing, not the disk: a thousand leftovers cost the start
    // a thousand system calls fewer.
    std::sort(names.begin(), names.end());
    const auto listed = [&names](const std::string& name) {
        return std::binary_search(names.begin(), names.end(), name);
    };
    for (const std::string& name : names) {
        if (!name.starts_with(Prefix))
            continue;
        const std::string path = sys::inFolder(folder_, name);
        if (path == lockPath_ || path == journalPath_)
            continue;
        if (endsWith(name, LockSuffix)) {
            if (listed(name.substr(0, name.size() - std::strlen(LockSuffix)) + JournalSuffix))
                continue; // seen with its journal
            const sys::TakenLock taken = sys::takeLock(path);
            if (taken.lock != sys::NoLock) {
                sys::removeFile(path); // a run that ended before its first change: nothing to offer
                sys::closeLock(taken.lock);
            } else if (taken.heldElsewhere) {
                ++locksHeldElsewhere_;
            }
            continue;
        }
        if (!endsWith(name, JournalSuffix))
            continue;
        const std::optional<std::int64_t> changed = sys::changedAt(path);
        if (!changed)
            continue;
        const bool kept = endsWith(name, std::string(KeptMark) + JournalSuffix);
        found.push_back(Found{{path, {}, kept}, *changed});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.changed != b.changed)
            return a.changed > b.changed;
        return a.leftover.path > b.leftover.path;
    });
    for (Found& f : found) {
        if (found_.size() >= static_cast<std::size_t>(vrex::KeptLeftovers)) {
            // Older than those offered: its lock is asked when it is removed.
            older_.push_back(std::move(f.leftover.path));
            continue;
        }
        // Whether a running copy holds it: asked, not held, since only the
        // one offered is held.
        const sys::TakenLock taken = sys::takeLock(lockOf(f.leftover.path));
        sys::closeLock(taken.lock);
        if (taken.heldElsewhere) {
            ++locksHeldElsewhere_; // a running copy's own journal
            continue;
        }
        const QString when =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(f.changed / 1'000'000)).toString("yyyy-MM-dd HH:mm");
        f.leftover.changedAt = when.toStdString();
        found_.push_back(std::move(f.leftover));
    }
    removed_ = static_cast<int>(older_.size());
}

void JournalFolderLocks::removeOlder(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        const sys::TakenLock taken = sys::takeLock(lockOf(path));
        if (taken.heldElsewhere)
            continue; // a running copy's, unchanged for long: not a leftover
        sys::removeFile(path);
        sys::removeFile(lockOf(path));
        sys::closeLock(taken.lock);
    }
}

bool JournalFolderLocks::claim(const std::string& path)
{
    if (heldLocks_.contains(path))
        return true;
    const std::string lock = lockOf(path);
    sys::TakenLock taken = sys::takeLock(lock);
    if (taken.heldElsewhere)
        return false;
    if (taken.lock == sys::NoLock) {
        // No lock file (END kept it, or its run lost it): made, locked
        // before it has its name, so that one copy alone offers it.
        const std::optional<sys::NewLock> made = sys::createLock(lock);
        if (!made) {
            taken = sys::takeLock(lock); // another copy made it first
            if (taken.heldElsewhere)
                return false;
        } else {
            taken.lock = made->lock; // NoLock when it cannot be made: offered unheld
        }
    }
    heldLocks_[path] = taken.lock;
    return true;
}

vrex::FileStart JournalFolderLocks::read(const std::string& path)
{
    vrex::FileStart start = readFileStart(path, vrex::MaxCadExportBytes);
    if (start.bytes && start.bytes->size() > vrex::MaxCadExportBytes)
        return {std::nullopt, "larger than any drawing's journal"};
    if (start.bytes)
        start.bytes->shrink_to_fit(); // the reader's buffer is as large as the largest drawing
    return start;
}

void JournalFolderLocks::release(const std::string& leftoverPath)
{
    sys::removeFile(leftoverPath);
    const auto held = heldLocks_.find(leftoverPath);
    if (held == heldLocks_.end())
        return;
    sys::removeFile(lockOf(leftoverPath));
    sys::closeLock(held->second);
    heldLocks_.erase(held);
}

void JournalFolderLocks::drop(const std::string& path)
{
    if (heldLocks_.contains(path))
        release(path);
}

void JournalFolderLocks::closeOwnLock()
{
    sys::removeFile(lockPath_);
    sys::closeLock(lock_);
    lock_ = sys::NoLock;
}

void JournalFolderLocks::removeAll(const std::vector<std::string>& broughtBack)
{
    if (lock_ == sys::NoLock)
        return;
    sys::removeFile(journalPath_);
    for (const std::string& path : broughtBack)
        if (heldLocks_.contains(path))
            release(path);
    closeOwnLock();
}

void JournalFolderLocks::keep(const std::vector<std::string>& broughtBack, bool lastWriteFailed)
{
    if (lock_ == sys::NoLock)
        return;
    const std::string kept =
        journalPath_.substr(0, journalPath_.size() - std::strlen(JournalSuffix)) + KeptMark + JournalSuffix;
    const bool safe = !lastWriteFailed && sys::exists(journalPath_) && sys::renameFile(journalPath_, kept);
    // What was brought back is in this journal now, unless it never got there.
    if (safe)
        for (const std::string& path : broughtBack)
            if (heldLocks_.contains(path))
                release(path);
    closeOwnLock();
}

} // namespace vrex::qt
