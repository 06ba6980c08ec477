#include "qt/journal_files.h"

#include "qt/platform_services.h"

#include <QDateTime>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vrex::qt {

#ifndef Q_OS_WIN

namespace {

constexpr const char* Prefix = "journal-";
constexpr const char* JournalSuffix = ".csv";
constexpr const char* LockSuffix = ".lock";
// Far beyond any export this program writes; a larger file is not read whole.
constexpr std::size_t MostBytesRead = 1 << 20;

std::string reasonOf(int error) { return std::strerror(error); }

bool endsWith(const std::string& s, const std::string& end) { return s.size() >= end.size() && s.ends_with(end); }

std::string lockOf(const std::string& journal)
{
    return journal.substr(0, journal.size() - std::strlen(JournalSuffix)) + LockSuffix;
}

// Each missing folder of the path, private to the user as the state folder should be.
bool makeFolders(const std::string& path)
{
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// The lock held, or -1: EWOULDBLOCK in errno when a running program holds it.
int takeLock(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::optional<std::string> readSmallFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > MostBytesRead)
            break;
    }
    ::close(fd);
    return content;
}

} // namespace

DiskJournal::~DiskJournal()
{
    stopWriter(true);
    for (auto& [path, fd] : heldLocks_)
        if (fd >= 0)
            ::close(fd);
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

std::optional<std::string> DiskJournal::start(const std::string& folder)
{
    if (!makeFolders(folder))
        return reasonOf(errno);
    folder_ = folder;
    // Unique among the runs of this second; a process keeps one journal,
    // but a test holds several.
    const std::string stem = folder + "/" + Prefix + std::to_string(::getpid()) + "-" +
                             std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string base;
    int fd = -1;
    for (int n = 0; fd < 0; ++n) {
        base = n == 0 ? stem : stem + "-" + std::to_string(n);
        // Locked before it is given its name, so that no other copy ever
        // sees this run's lock free and takes it for a leftover's.
        const std::string unnamed = base + ".lock-new";
        if (::access((base + LockSuffix).c_str(), F_OK) == 0 || ::access((base + JournalSuffix).c_str(), F_OK) == 0)
            continue;
        fd = ::open(unnamed.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return reasonOf(errno);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(unnamed.c_str(), (base + LockSuffix).c_str()) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(unnamed.c_str());
            return reasonOf(error);
        }
    }
    lockFd_ = fd;
    lockPath_ = base + LockSuffix;
    journalPath_ = base + JournalSuffix;
    scan();
    return std::nullopt;
}

void DiskJournal::scan()
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder_.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    struct Found {
        vrex::JournalLeftover leftover;
        timespec changed;
    };
    std::vector<Found> found;
    for (const std::string& name : names) {
        if (!name.starts_with(Prefix))
            continue;
        const std::string path = folder_ + "/" + name;
        if (path == lockPath_ || path == journalPath_)
            continue;
        if (endsWith(name, LockSuffix)) {
            const std::string journal = path.substr(0, path.size() - std::strlen(LockSuffix)) + JournalSuffix;
            if (::access(journal.c_str(), F_OK) == 0)
                continue; // seen with its journal
            const int fd = takeLock(path);
            if (fd >= 0) {
                ::unlink(path.c_str()); // a run that ended before its first change: nothing to offer
                ::close(fd);
            } else if (errno == EWOULDBLOCK) {
                anotherCopy_ = true;
            }
            continue;
        }
        if (!endsWith(name, JournalSuffix))
            continue;
        const int fd = takeLock(lockOf(path));
        if (fd < 0 && errno == EWOULDBLOCK) {
            anotherCopy_ = true; // a running copy's own journal
            continue;
        }
        struct stat st {};
        std::optional<std::string> content = readSmallFile(path);
        if (!content || ::stat(path.c_str(), &st) != 0) {
            if (fd >= 0)
                ::close(fd);
            continue;
        }
        heldLocks_[path] = fd; // -1: its lock is gone, nobody can hold it
        const QString when =
            QDateTime::fromSecsSinceEpoch(static_cast<qint64>(st.st_mtim.tv_sec)).toString("yyyy-MM-dd HH:mm");
        found.push_back(Found{{path, std::move(*content), when.toStdString()}, st.st_mtim});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.changed.tv_sec != b.changed.tv_sec)
            return a.changed.tv_sec > b.changed.tv_sec;
        if (a.changed.tv_nsec != b.changed.tv_nsec)
            return a.changed.tv_nsec > b.changed.tv_nsec;
        return a.leftover.path > b.leftover.path;
    });
    for (Found& f : found)
        found_.push_back(std::move(f.leftover));
}

std::vector<vrex::JournalLeftover> DiskJournal::leftovers() { return std::move(found_); }

void DiskJournal::write(const std::string& content)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        pending_ = content;
        if (!writer_.joinable())
            writer_ = std::thread([this] { writerLoop(); });
    }
    wake_.notify_one();
}

void DiskJournal::writerLoop()
{
    // Below the user's clicks: on a busy machine the disk's work waits for a
    // free core rather than take one from the interface. Failing that, it
    // merely runs at the usual priority.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_)
            return;
        std::string content = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        const std::optional<std::string> failure = writeWholeFile(journalPath_, content);
        if (failure)
            writeFailed(*failure);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

void DiskJournal::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void DiskJournal::stopWriter(bool finishPending)
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (!finishPending)
            pending_.reset();
    }
    wake_.notify_one();
    if (writer_.joinable())
        writer_.join();
}

void DiskJournal::release(const std::string& leftoverPath)
{
    ::unlink(leftoverPath.c_str());
    const auto held = heldLocks_.find(leftoverPath);
    if (held == heldLocks_.end())
        return;
    ::unlink(lockOf(leftoverPath).c_str());
    if (held->second >= 0)
        ::close(held->second);
    heldLocks_.erase(held);
}

void DiskJournal::drop(const std::string& path)
{
    if (heldLocks_.contains(path))
        release(path);
}

void DiskJournal::removeAll(const std::vector<std::string>& broughtBack)
{
    if (lockFd_ < 0)
        return;
    // The drawing is safe elsewhere now: a write still waiting is not wanted.
    stopWriter(false);
    ::unlink(journalPath_.c_str());
    for (const std::string& path : broughtBack)
        if (heldLocks_.contains(path))
            release(path);
    ::unlink(lockPath_.c_str());
    ::close(lockFd_);
    lockFd_ = -1;
}

std::shared_ptr<vrex::JournalFiles> makeDiskJournal() { return std::make_shared<DiskJournal>(); }

#else

namespace {

// The journal's lock and folder walk above are POSIX calls; until this system
// has its own, no journal is kept, and the first change says so.
class UnkeptJournal final : public vrex::JournalFiles {
public:
    std::optional<std::string> start(const std::string& /*folder*/) override
    {
        return "journals are not kept on Windows yet";
    }
    std::vector<vrex::JournalLeftover> leftovers() override { return {}; }
    bool anotherCopyRunning() override { return false; }
    void write(const std::string& /*content*/) override {}
    void drop(const std::string& /*path*/) override {}
    void removeAll(const std::vector<std::string>& /*broughtBack*/) override {}
};

} // namespace

std::shared_ptr<vrex::JournalFiles> makeDiskJournal() { return std::make_shared<UnkeptJournal>(); }

#endif

} // namespace vrex::qt
