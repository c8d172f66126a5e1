/*
 * Prints each message to standard error, then passes it on to the signal's listeners.
 */
#include "core/Log.h"

#include <cstdio>

namespace lumora::Log {

void Write(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    Written().Emit(level, message);
}

Signal<Level, std::string_view>& Written() {
    // Built on first use, so it exists whoever asks first.
    static Signal<Level, std::string_view> signal;
    return signal;
}

}  // namespace lumora::Log
