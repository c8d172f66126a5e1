#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "core/Files.h"

namespace lumora::test {

/// A failing disk for as long as it lives: each call on a file named here fails with its error, a given number of
/// times or for good.
class DiskFaults {
public:
    static constexpr int Always = -1;

    DiskFaults() {
        SetFileFaults([this](std::string_view call, const std::filesystem::path& path) {
            const auto fault = faults_.find({path.filename().string(), std::string(call)});
            if (fault == faults_.end() || fault->second.times == 0) return 0;
            if (fault->second.times > 0) --fault->second.times;
            return fault->second.error;
        });
    }
    DiskFaults(const DiskFaults&) = delete;
    ~DiskFaults() { SetFileFaults({}); }

    /// `call` as `SetFileFaults` names it, on the file of that name in any folder.
    DiskFaults& Fail(std::string file, std::string call, int error, int times = Always) {
        faults_[{std::move(file), std::move(call)}] = {error, times};
        return *this;
    }

private:
    struct Fault {
        int error;
        int times;
    };
    std::map<std::pair<std::string, std::string>, Fault> faults_;
};

}  // namespace lumora::test
