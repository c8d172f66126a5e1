#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole-file reading and durable writing. Every failure of the disk throws `std::system_error`.
namespace lumora {

/// What a bounded read refuses before reading a byte: anything but a regular file, or one above its limit.
struct UnfitFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Never waits for a writer, as opening a FIFO would.
std::string ReadFile(const std::filesystem::path& path);
/// Reads only a regular file of at most `limit` bytes, and throws `UnfitFile` for anything else.
std::string ReadFile(const std::filesystem::path& path, std::size_t limit);
/// The same, trying a read that the disk refuses three times in all, a moment apart: a flaky card or a passing lock
/// often gives the file up at the next try. A missing file is not tried again.
std::string ReadFilePatiently(const std::filesystem::path& path, std::size_t limit);

/// Writes in place and returns once the bytes are on the disk. A crash midway leaves a part of the file. A write past
/// the process's file-size limit fails with EFBIG, as a full disk does, instead of ending the process.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// As `WriteFile`, at a name that belongs to the caller alone: whatever lies there first, of any kind (a file, a folder
/// with all it holds, a FIFO, a link), is removed, and a new regular file is made in its place.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes whatever lies at `path`, of any kind, a folder with all it holds. Nothing there is no error.
void RemoveEntry(const std::filesystem::path& path);

/// Renames over whatever lies at `to`, and returns once the folder's change is on the disk. A folder that cannot be
/// opened to flush it leaves the change to the system, since the rename itself has been made.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Gives `to` the bytes of `from` without a second copy where the file system allows (a hard link), else by writing
/// them (`bytes`, which must be those of `from`). Whatever lay at `to` is removed first.
void LinkOrCopyFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string_view bytes);

/// Writes through "<path>.tmp", so that a crash at any instant leaves the whole old file or the whole new one.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// "save.json" and ".bak" give "save.json.bak".
inline std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    return path += suffix;
}

/// True for a regular file. Never throws.
bool FileExists(const std::filesystem::path& path);

/// An exclusive hold on a folder, kept while the object lives; the system lets it go when the process ends, however it
/// ends. It is advisory: it keeps out only another holder.
class FolderLock {
public:
    /// None when another holder has the folder. Throws `std::system_error` when the folder cannot be opened.
    static std::optional<FolderLock> TryLock(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

/// Given a call ("open", "read", "write", "flush", "close", "rename", "link" or "remove") and its file, an error number
/// that makes it fail, or 0. It stands for a failing disk in tests; an empty one, the default, fails nothing.
using FileFaults = std::function<int(std::string_view call, const std::filesystem::path& path)>;
void SetFileFaults(FileFaults faults);

}  // namespace lumora
