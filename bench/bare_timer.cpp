// The ceiling for ticks at 1 ms on this machine: a periodic kernel timer read in a loop that
// does nothing else, counted over a few seconds. Prints "ticks_per_s=T longest_gap_ms=G".
#include <sys/timerfd.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr auto span = std::chrono::seconds(5);

    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    // Both the first expiry and the repeat interval are 0 s plus 1,000,000 ns.
    const itimerspec everyMillisecond{{0, 1'000'000}, {0, 1'000'000}};
    if (timer < 0 || timerfd_settime(timer, 0, &everyMillisecond, nullptr) != 0) {
        std::fprintf(stderr, "tervak-bare-timer: %s\n", std::strerror(errno));
        return 1;
    }
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    Clock::duration longestGap{};
    std::int64_t ticks = 0;
    pollfd readable{timer, POLLIN, 0};
    while (Clock::now() - start < span) {
        // After a stall the read can report several expirations, but ticks counts wake-ups, so
        // missed expirations lower ticks_per_s.
        std::uint64_t expirations = 0;
        // poll waits with no timeout; a failed poll or a short read is skipped without counting a
        // tick.
        if (poll(&readable, 1, -1) != 1 || read(timer, &expirations, sizeof expirations) != sizeof expirations)
            continue;
        const Clock::time_point now = Clock::now();
        // The first tick has no gap, since last still holds the start time.
        if (ticks > 0)
            longestGap = std::max(longestGap, now - last);
        last = now;
        ++ticks;
    }
    // Divides by the measured time, which runs a little past span because the last wait ends after
    // the loop's check.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("ticks_per_s=%.1f longest_gap_ms=%.2f\n", static_cast<double>(ticks) / seconds,
        std::chrono::duration<double, std::milli>(longestGap).count());
    close(timer);
    return 0;
}
