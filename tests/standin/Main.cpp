// Runs the stand-in game service on the loopback interface and in real time: lumora-stand-in [PORT]

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "core/Clock.h"
#include "support/game/service/StandInService.h"

// The try block covers the whole body, so an exception from starting the service or from advancing
// its world ends in the handler below, with a message on stderr and exit code 1.
int main(int argc, char** argv) try {
    using namespace lumora;
    using namespace std::chrono_literals;

    constexpr int DefaultPort = 8787;
    const int port = argc > 1 ? std::atoi(argv[1]) : DefaultPort;
    test::StandInService service({.port = port, .startUnixMs = UnixMillisecondsNow()});
    fmt::print("Address:   {} (a development build accepts it)\n", service.Address());
    fmt::print("Authority: {}\n", test::StandInWorld::Authority);
    fmt::print("Accounts:  sari, budi and wayan, with the password {}\n", test::StandInWorld::Password);
    // The loop below never ends, and output to a pipe is held back until its buffer fills, so
    // without this a reading program might never see the address.
    std::fflush(stdout);

    const Stopwatch running;
    // The world moves by measured time, not by the 20 ms asked for: a wake after 23 ms advances it
    // by 0.023, so late wakes add no drift.
    for (double last = 0;; std::this_thread::sleep_for(20ms)) {
        const double now = running.Seconds();
        service.World()->Advance(now - last);
        last = now;
    }
} catch (const std::exception& failure) {
    fmt::print(stderr, "lumora-stand-in: {}\n", failure.what());
    return 1;
}
