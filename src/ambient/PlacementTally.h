#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

/// The answer of a placement test: true when it passed, else with the reason why not.
struct PlacementVerdict {
    std::string_view reason;  ///< A literal; empty when the test passed.

    explicit operator bool() const { return reason.empty(); }
};

/// How often a builder tried to place something, and why it was refused.
class PlacementTally {
public:
    void CountAttempt() { ++attempts_; }
    void Reject(std::string_view reason);

    int Attempts() const { return attempts_; }
    int Rejections(std::string_view reason) const;
    /// One "Skipped" line for each reason, in the order of their first use.
    std::string RejectionLines() const;

private:
    int attempts_ = 0;
    std::vector<std::pair<std::string, int>> rejections_;
};

}  // namespace lumora
