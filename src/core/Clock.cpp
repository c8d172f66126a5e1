/*
 * Reads the system clock and turns moments into UTC text or tick counts. `IsoUtcTicks` builds on
 * the other two conversions: `UtcTicks` supplies the count and `IsoUtc` the text down to the
 * millisecond.
 */
#include "core/Clock.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace lumora {

using namespace std::chrono;

std::int64_t UnixMillisecondsNow() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string IsoUtc(std::int64_t unixMilliseconds) {
    const sys_time<milliseconds> moment{milliseconds(unixMilliseconds)};
    // Rounding down rather than towards zero keeps the time of day non-negative before 1970: -1
    // gives 1969-12-31T23:59:59.999Z.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::int64_t UtcTicks(system_clock::time_point moment) {
    constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::max<std::int64_t>(0, floor<Ticks>(moment.time_since_epoch()).count() + unixEpochTicks);
}

std::string IsoUtcTicks(system_clock::time_point moment) {
    // The milliseconds that IsoUtc writes, then the four digits below them.
    const std::int64_t ticks = UtcTicks(moment) - UtcTicks(system_clock::time_point{});
    const std::string milliseconds = IsoUtc(ticks / 10'000);
    // Drops the closing Z to make room for the remainder: a fraction of 1204518 ticks gives
    // ".120Z", then ".120" and "4518Z".
    return fmt::format("{}{:04}Z", std::string_view(milliseconds).substr(0, milliseconds.size() - 1), ticks % 10'000);
}

}  // namespace lumora
