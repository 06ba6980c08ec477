#include "qt/journal_writer.h"

#include "qt/journal_system.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace vrex::qt {

WriterClock::TimePoint SteadyWriterClock::now() { return std::chrono::steady_clock::now(); }

bool SteadyWriterClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                                  std::optional<TimePoint> deadline, const std::function<bool()>& woken)
{
    if (!deadline) {
        wake.wait(lock, woken);
        return true;
    }
    return wake.wait_until(lock, *deadline, woken);
}

JournalWriter::JournalWriter(std::shared_ptr<WriterClock> clock, FileWriter writeFile,
                             std::function<void(const std::string& reason)> failed, std::function<void()> recovered)
    : clock_(std::move(clock)), writeFile_(std::move(writeFile)), failed_(std::move(failed)),
      recovered_(std::move(recovered))
{
}

JournalWriter::~JournalWriter() { stop(true); }

void JournalWriter::writeTo(std::string path)
{
    std::lock_guard lock(mutex_);
    path_ = std::move(path);
}

void JournalWriter::sweepLater(std::vector<std::string> paths, Sweeper sweep)
{
    if (paths.empty())
        return;
    std::lock_guard lock(mutex_);
    toSweep_ = std::move(paths);
    sweep_ = std::move(sweep);
    sweepAt_ = clock_->now() + SweepAfter;
    startThread();
}

void JournalWriter::write(const std::string& content)
{
    bool wasIdle = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        wasIdle = !pending_;
        if (wasIdle)
            handedAt_ = clock_->now();
        pending_ = content;
        startThread();
    }
    // A writer already gathering needs no wake: it writes the latest then.
    if (wasIdle)
        wake_.notify_one();
}

void JournalWriter::startThread()
{
    if (!thread_.joinable())
        thread_ = std::thread([this] { writerLoop(); });
}

void JournalWriter::writerLoop()
{
    // Below the user's clicks: on a busy machine the disk's work waits for a
    // free core rather than take one from the interface.
    journal_system::lowerThreadPriority();
    std::unique_lock lock(mutex_);
    flushedAt_ = clock_->now();
    const std::function<bool()> woken = [this] { return pending_ || stopping_ || hurry_; };
    const std::function<bool()> gatheringEnds = [this] { return stopping_ || hurry_; };
    for (;;) {
        if (!woken()) {
            std::optional<WriterClock::TimePoint> until;
            if (unflushed_)
                until = flushedAt_ + FlushEvery;
            if (!toSweep_.empty())
                until = std::min(until.value_or(sweepAt_), sweepAt_);
            clock_->waitUntil(lock, wake_, until, woken);
        }
        if (pending_)
            clock_->waitUntil(lock, wake_, handedAt_ + GatherFor, gatheringEnds);
        // A few at a time between changes, so that none waits for them all;
        // an end leaves the rest to the next start.
        if (!pending_ && !stopping_ && !toSweep_.empty() && (hurry_ || clock_->now() >= sweepAt_)) {
            constexpr std::size_t AtOnce = 32;
            const auto from = toSweep_.end() - static_cast<std::ptrdiff_t>(std::min(AtOnce, toSweep_.size()));
            std::vector<std::string> some(std::make_move_iterator(from), std::make_move_iterator(toSweep_.end()));
            toSweep_.erase(from, toSweep_.end());
            writing_ = true;
            lock.unlock();
            sweep_(some);
            lock.lock();
            writing_ = false;
            continue;
        }
        const bool flushDue = stopping_ || clock_->now() - flushedAt_ >= FlushEvery;
        std::optional<std::string> content;
        if (pending_) {
            content = std::move(pending_);
            pending_.reset();
        } else if (!(unflushed_ && flushDue)) {
            hurry_ = false;
            idle_.notify_all();
            if (stopping_)
                return;
            continue;
        }
        // A change goes to the file at once, and the drawing in the file is
        // written again to the disk itself once the flush is due: a slow
        // flush never holds a change back. The last change of a run goes
        // straight to the disk.
        const bool toDisk = !content || stopping_;
        writing_ = true;
        lock.unlock();
        const std::string& text = content ? *content : inFile_;
        const std::optional<std::string> failure =
            writeFile_(path_, text, toDisk ? WriteReach::ToDisk : WriteReach::ToSystem);
        if (failure)
            failed_(*failure);
        else if (lastWriteFailed_)
            recovered_();
        lock.lock();
        if (!failure) {
            if (content)
                inFile_ = std::move(*content);
            unflushed_ = !toDisk;
        }
        if (toDisk)
            flushedAt_ = clock_->now(); // a failed flush is tried again a while later, not at once
        lastWriteFailed_ = failure.has_value();
        writing_ = false;
        idle_.notify_all();
    }
}

void JournalWriter::flush()
{
    std::unique_lock lock(mutex_);
    hurry_ = true;
    wake_.notify_one();
    idle_.wait(lock, [this] { return !pending_ && !writing_ && toSweep_.empty(); });
    hurry_ = false;
}

void JournalWriter::stop(bool finishPending)
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (!finishPending) {
            pending_.reset();
            unflushed_ = false; // the journal goes: not worth the disk's time
        }
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

bool JournalWriter::lastWriteFailed()
{
    std::lock_guard lock(mutex_);
    return lastWriteFailed_;
}

} // namespace vrex::qt
