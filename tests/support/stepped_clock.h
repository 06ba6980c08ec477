#pragma once
// A clock for the journal's writer that moves only when the test moves it:
// a wait on it ends when the test steps the time to its deadline, or when its
// thread is woken, never by itself. The test then asks for the writer to be
// asleep again before it looks at what was written, so nothing depends on
// how fast the machine is.

#include "qt/journal_writer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace vrex::support {

class SteppedClock final : public vrex::qt::WriterClock {
public:
    TimePoint now() override;
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, std::optional<TimePoint> deadline,
                   const std::function<bool()>& woken) override;

    // Moves the time on to `to`, stopping at each deadline on the way, so
    // that a waiter sees its own deadline as the time. A thread must be
    // waiting on the clock, or about to. False when it is not asleep again
    // within ten seconds.
    [[nodiscard]] bool advanceTo(TimePoint to);
    [[nodiscard]] bool advance(std::chrono::nanoseconds by) { return advanceTo(now() + by); }
    // Returns once the threads waiting on the clock are asleep: none can go
    // on until the time moves or it is woken. False when none is within ten
    // seconds of real time.
    [[nodiscard]] bool settle();

private:
    struct Waiter {
        std::mutex* mutex;
        std::condition_variable* wake;
        std::optional<TimePoint> deadline;
        const std::function<bool()>* woken;
    };
    void wakeAll();

    std::mutex guard_;
    std::condition_variable entered_;
    TimePoint now_ = TimePoint{} + std::chrono::hours(1);
    std::vector<const Waiter*> waiters_;
    std::uint64_t entries_ = 0; // waits begun, so that settle sees one begin again
};

} // namespace vrex::support
