#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace lumora {

/// Real time since it was made or restarted, from the monotonic clock.
class Stopwatch {
public:
    void Restart() { start_ = std::chrono::steady_clock::now(); }
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::int64_t UnixMillisecondsNow();

/// "2026-12-26T17:30:05.120Z".
std::string IsoUtc(std::int64_t unixMilliseconds);

}  // namespace lumora
