#include "stepped_clock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vrex::support {

SteppedClock::TimePoint SteppedClock::now()
{
    std::lock_guard guard(guard_);
    return now_;
}

bool SteppedClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                             std::optional<TimePoint> deadline, const std::function<bool()>& woken)
{
    const Waiter me{lock.mutex(), &wake, deadline, &woken};
    {
        std::lock_guard guard(guard_);
        waiters_.push_back(&me);
        ++entries_;
    }
    entered_.notify_all();
    // The time is read with the waiter's mutex held, and moved only after
    // that mutex is taken: no step of the time is missed.
    while (!woken() && !(deadline && now() >= *deadline))
        wake.wait(lock);
    {
        std::lock_guard guard(guard_);
        std::erase(waiters_, &me);
    }
    return woken();
}

bool SteppedClock::settle()
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::unique_lock guard(guard_);
    for (;;) {
        const std::uint64_t seen = entries_;
        if (!waiters_.empty()) {
            std::mutex* const mutex = waiters_.front()->mutex;
            guard.unlock();
            // Taken in the waiter's order, and given up on: a writer that
            // never sleeps may never let go of its mutex. With it held here,
            // a waiter still listed sits in its wait and sees what it would
            // see on waking.
            std::unique_lock waiterLock(*mutex, std::defer_lock);
            while (!waiterLock.try_lock()) {
                if (std::chrono::steady_clock::now() >= giveUp)
                    return false;
                std::this_thread::yield();
            }
            guard.lock();
            const bool asleep = !waiters_.empty() && std::ranges::all_of(waiters_, [&](const Waiter* w) {
                return w->mutex == mutex && !(*w->woken)() && !(w->deadline && now_ >= *w->deadline);
            });
            waiterLock.unlock();
            if (asleep)
                return true;
        }
        // Checked apart from the wait: a writer that never sleeps begins a
        // wait after another, and must fail the test rather than hold it.
        if (std::chrono::steady_clock::now() >= giveUp ||
            !entered_.wait_until(guard, giveUp, [&] { return entries_ != seen; }))
            return false;
    }
}

bool SteppedClock::advanceTo(TimePoint to)
{
    if (!settle())
        return false;
    for (;;) {
        std::optional<TimePoint> next;
        {
            std::lock_guard guard(guard_);
            for (const Waiter* w : waiters_)
                if (w->deadline && *w->deadline <= to)
                    next = std::min(next.value_or(*w->deadline), *w->deadline);
            now_ = std::max(now_, next.value_or(to));
        }
        wakeAll();
        if (!settle())
            return false;
        if (!next)
            return true;
    }
}

void SteppedClock::wakeAll()
{
    std::vector<std::pair<std::mutex*, std::condition_variable*>> all;
    {
        std::lock_guard guard(guard_);
        for (const Waiter* w : waiters_)
            all.emplace_back(w->mutex, w->wake);
    }
    for (auto [mutex, wake] : all) {
        // Taken and let go: the waiter is in its wait, or has yet to read the new time.
        {
            std::lock_guard waiterLock(*mutex);
        }
        wake->notify_all();
    }
}

} // namespace vrex::support
