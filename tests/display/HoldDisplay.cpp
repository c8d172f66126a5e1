// Holds one connection to the X server while the suite runs. A server started without -noreset resets whenever its
// last client leaves, and a test that connects during the reset finds no display. Run in the background by
// HoldDisplay.sh; ends when its marker file is removed, or after a day at the latest.
//   lumora-hold-display MARKER
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MARKER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path marker = argv[1];
    Display* display = XOpenDisplay(nullptr);
    // Written only once the connection stands, so that whoever waits for it knows the server is held.
    std::ofstream(marker) << (display ? "held\n" : "no display\n");
    if (!display) return 0;

    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 24h;
    std::error_code error;
    while (std::filesystem::exists(marker, error) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(200ms);
    }
    XCloseDisplay(display);
    return 0;
}
