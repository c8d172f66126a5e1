#include "engine/app/Platform.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <sys/utsname.h>

#include "core/Text.h"

namespace lumora::engine::Platform {
namespace {

/// Takes over a folder name from SDL; the working folder stands in for none.
std::filesystem::path Folder(char* name) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(name, SDL_free);
    return name ? std::filesystem::path(name).parent_path() : std::filesystem::current_path();
}

}  // namespace

std::string Name() {
    return SDL_GetPlatform();
}

bool IsMobile() {
    return Name() == "Android" || Name() == "iOS";
}

std::string DeviceModel() {
    std::string product;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    if (!IsBlank(product)) return Trim(product);
    utsname system{};
    uname(&system);
    return system.machine;
}

std::filesystem::path DataFolder(const std::string& name) {
    // SDL gives nothing when it cannot make the folder. Saves must then fail there rather than land somewhere else.
    if (char* folder = SDL_GetPrefPath(nullptr, name.c_str())) return Folder(folder);
    if (const char* data = SDL_getenv("XDG_DATA_HOME")) return std::filesystem::path(data) / name;
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / name;
}

std::filesystem::path ExecutableFolder() {
    return Folder(SDL_GetBasePath());
}

}  // namespace lumora::engine::Platform
