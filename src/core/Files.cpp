#include "core/Files.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace lumora {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path path, int flags) : path_(std::move(path)) {
        descriptor_ = Checked("open", [&] { return ::open(path_.c_str(), flags | O_CLOEXEC, 0666); });
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    std::string ReadAll() {
        std::string bytes;
        char block[1 << 16];
        while (const auto count = Checked("read", [&] { return ::read(descriptor_, block, sizeof block); })) {
            bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(Checked("write", [&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
        }
    }

    void SyncAndClose() {
        // Some file systems have nothing to flush for a folder and say so with EINVAL.
        Checked("flush", [&] { return ::fsync(descriptor_) == 0 || errno == EINVAL ? 0 : -1; });
        if (::close(std::exchange(descriptor_, -1)) != 0 && errno != EINTR) Fail("close");
    }

private:
    /// Repeats a system call that a signal interrupted.
    template <class Call>
    std::invoke_result_t<Call> Checked(const char* verb, Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) Fail(verb);
        }
    }

    [[noreturn]] void Fail(const char* verb) const {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), std::string("cannot ") + verb + " " + path_.string());
    }

    fs::path path_;
    int descriptor_ = -1;
};

}  // namespace

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    file.SyncAndClose();
}

void MoveFile(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
    OpenFile(fs::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY).SyncAndClose();
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = WithSuffix(path, ".tmp");
    WriteFile(temporary, bytes);
    MoveFile(temporary, path);
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace lumora
