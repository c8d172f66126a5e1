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

/// Ticks of 100 ns since 0001-01-01, the unit of the reports' readers. Earlier times saturate at 0.
std::int64_t UtcTicks(std::chrono::system_clock::time_point moment);
/// With seven decimals, to the tick: "2026-12-26T17:30:05.1204518Z".
std::string IsoUtcTicks(std::chrono::system_clock::time_point moment);

}  // namespace lumora
