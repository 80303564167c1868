#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test {

// Runs `round` until `done` holds or `timeout` of real time has passed, then checks once more.
// For tests over real sockets: it yields between rounds instead of sleeping a fixed time, so a
// fast answer ends the wait at once and a slow machine gets the whole deadline.
inline bool PollUntil(const std::function<bool()>& done, const std::function<void()>& round,
                      const std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        round();
        std::this_thread::yield();
    }
    return done();
}

// Runs `round` at least `rounds` times and for at least `minimum` of real time, so that what is
// in flight (simulated latency and loopback datagrams alike) lands before a test checks that
// nothing more arrived.
inline void PollFor(const int rounds, const std::chrono::milliseconds minimum, const std::function<void()>& round) {
    const auto until = std::chrono::steady_clock::now() + minimum;
    int done = 0;
    PollUntil([&] { return done >= rounds && std::chrono::steady_clock::now() >= until; },
              [&] {
                  round();
                  ++done;
              });
}

}  // namespace test
