#include "core/Clock.h"

#include <fmt/format.h>

namespace lumora {

using namespace std::chrono;

std::int64_t UnixMillisecondsNow() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string IsoUtc(std::int64_t unixMilliseconds) {
    const sys_time<milliseconds> moment{milliseconds(unixMilliseconds)};
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

}  // namespace lumora
