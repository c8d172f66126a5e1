#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine {

/// Named values that a phone's launcher hands over in place of a command line. Any call may throw when the system
/// does not answer.
class LaunchExtras {
public:
    virtual ~LaunchExtras() = default;

    virtual bool GetBool(std::string_view name, bool fallback) = 0;
    virtual std::optional<std::string> GetString(std::string_view name) = 0;
    virtual void Remove(std::string_view name) = 0;
};

}  // namespace lumora::engine
