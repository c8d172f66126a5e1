#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file reading and durable writing. Every failure throws `std::system_error`.
namespace lumora {

std::string ReadFile(const std::filesystem::path& path);

/// Writes in place and returns once the bytes are on the disk. A crash midway leaves a part of the file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames over whatever lies at `to`, and returns once the folder's change is on the disk.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Writes through "<path>.tmp", so that a crash at any instant leaves the whole old file or the whole new one.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// "save.json" and ".bak" give "save.json.bak".
inline std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    return path += suffix;
}

/// True for a regular file. Never throws.
bool FileExists(const std::filesystem::path& path);

}  // namespace lumora
