#include "core/Files.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {
namespace {

namespace fs = std::filesystem;

// By default the system ends a process that writes past its file-size limit (`ulimit -f`), and it may be any write:
// a save, the preferences, the log. Ignored from the start, the signal leaves each to fail with EFBIG, which the
// callers handle as they do a full disk.
[[maybe_unused]] const bool fileSizeSignalIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;

FileFaults& Faults() {
    static FileFaults faults;
    return faults;
}

/// Sets errno to the injected error of `call`, if there is one.
bool Faulted(std::string_view call, const fs::path& path) {
    const int error = Faults() ? Faults()(call, path) : 0;
    if (error != 0) errno = error;
    return error != 0;
}

[[noreturn]] void Fail(const char* verb, const fs::path& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + verb + " " + path.string());
}

/// Repeats a system call that a signal interrupted.
template <class Call>
std::invoke_result_t<Call> Checked(const char* verb, const fs::path& path, Call call) {
    while (true) {
        if (Faulted(verb, path)) Fail(verb, path);
        if (const auto result = call(); result >= 0) return result;
        if (errno != EINTR) Fail(verb, path);
    }
}

class OpenFile {
public:
    /// Never blocks in `open`, so a FIFO without a writer cannot hold the game up.
    OpenFile(fs::path path, int flags) : path_(std::move(path)) {
        descriptor_ =
            Checked("open", path_, [&] { return ::open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666); });
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    struct stat Status() const {
        struct stat status {};
        Checked("read", path_, [&] { return ::fstat(descriptor_, &status); });
        return status;
    }

    std::string ReadAll(std::size_t limit) {
        std::string bytes;
        char block[1 << 16];
        while (const auto count = Checked("read", path_, [&] { return ::read(descriptor_, block, sizeof block); })) {
            bytes.append(block, count);
            if (bytes.size() > limit) throw UnfitFile(path_.string() + " is larger than " + std::to_string(limit));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(
                Checked("write", path_, [&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
        }
    }

    void SyncAndClose() {
        // Some file systems have nothing to flush for a folder and say so with EINVAL.
        Checked("flush", path_, [&] { return ::fsync(descriptor_) == 0 || errno == EINVAL ? 0 : -1; });
        if (Faulted("close", path_)) {
            ::close(std::exchange(descriptor_, -1));
            Fail("close", path_);
        }
        if (::close(std::exchange(descriptor_, -1)) != 0 && errno != EINTR) Fail("close", path_);
    }

private:
    fs::path path_;
    int descriptor_ = -1;
};

/// Flushes the folder's record of a file that was just renamed or linked.
void SyncFolderOf(const fs::path& file) {
    std::optional<OpenFile> folder;
    try {
        folder.emplace(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error&) {
        return;  // a folder can be writable and still not readable
    }
    folder->SyncAndClose();
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll(std::string().max_size());
}

std::string ReadFile(const fs::path& path, std::size_t limit) {
    OpenFile file(path, O_RDONLY);
    const struct stat status = file.Status();
    if (!S_ISREG(status.st_mode)) throw UnfitFile(path.string() + " is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        throw UnfitFile(path.string() + " is larger than " + std::to_string(limit));
    }
    // The file may still grow while it is read.
    return file.ReadAll(limit);
}

std::string ReadFilePatiently(const fs::path& path, std::size_t limit) {
    constexpr int Attempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            return ReadFile(path, limit);
        } catch (const std::system_error& failure) {
            if (failure.code() == std::errc::no_such_file_or_directory || attempt == Attempts) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    file.SyncAndClose();
}

void WriteNewFile(const fs::path& path, std::string_view bytes) {
    RemoveEntry(path);
    // With O_EXCL nothing that appeared meanwhile is written through, a link least of all.
    OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    file.WriteAll(bytes);
    file.SyncAndClose();
}

void RemoveEntry(const fs::path& path) {
    if (Faulted("remove", path)) Fail("remove", path);
    std::error_code error;
    fs::remove_all(path, error);
    if (error) throw std::system_error(error, "cannot remove " + path.string());
}

void MoveFile(const fs::path& from, const fs::path& to) {
    Checked("rename", to, [&] { return std::rename(from.c_str(), to.c_str()); });
    SyncFolderOf(to);
}

void LinkOrCopyFile(const fs::path& from, const fs::path& to, std::string_view bytes) {
    std::error_code missing;
    fs::remove(to, missing);
    if (!Faulted("link", to) && ::link(from.c_str(), to.c_str()) == 0) return SyncFolderOf(to);
    WriteFile(to, bytes);
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = WithSuffix(path, ".tmp");
    WriteNewFile(temporary, bytes);
    MoveFile(temporary, path);
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<FolderLock> FolderLock::TryLock(const fs::path& folder) {
    const int descriptor =
        Checked("open", folder, [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    FolderLock lock(descriptor);
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return std::nullopt;
        if (errno != EINTR) Fail("lock", folder);
    }
    return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void SetFileFaults(FileFaults faults) {
    Faults() = std::move(faults);
}

}  // namespace lumora
