#pragma once

#include <string>
#include <vector>

#include "core/Log.h"

namespace lumora::test {

/// Collects what is logged while it lives.
struct LogCapture {
    std::vector<std::string> infos, warnings, errors;

    Subscription subscription = Log::Written().Connect([this](Log::Level level, std::string_view message) {
        (level == Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : infos).emplace_back(message);
    });
};

}  // namespace lumora::test
