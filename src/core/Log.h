#pragma once

#include <string_view>

#include <fmt/format.h>

#include "core/Signal.h"

/// The log goes to the standard error stream. Main thread only.
namespace lumora::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Raised for every message.
Signal<Level, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something failed and the game goes on without it.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Something that should never happen did. Fails the scripted run.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace lumora::Log
