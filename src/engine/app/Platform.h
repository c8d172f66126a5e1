#pragma once

#include <filesystem>
#include <string>

/// Facts about the machine. None of them needs a window.
namespace lumora::engine::Platform {

/// "Linux", "Android" and so on.
std::string Name();
bool IsMobile();
/// The maker's name for the machine, or its processor family where that is unknown.
std::string DeviceModel();

/// Where an application keeps a user's files: `$XDG_DATA_HOME/<name>` on Linux. Made if possible.
std::filesystem::path DataFolder(const std::string& name);
std::filesystem::path ExecutableFolder();

}  // namespace lumora::engine::Platform
