/*
 * Counts refusals in a plain list of reasons and numbers, searched by text from the front, since a
 * vector keeps the order of first use that the report needs.
 */
#include "ambient/PlacementTally.h"

#include <algorithm>

#include <fmt/format.h>

namespace lumora {

void PlacementTally::Reject(std::string_view reason) {
    const auto known = std::ranges::find(rejections_, reason, &std::pair<std::string, int>::first);
    if (known == rejections_.end()) {
        // Copies the text, so the tally does not depend on the caller's view staying alive.
        rejections_.emplace_back(reason, 1);
    } else {
        ++known->second;
    }
}

int PlacementTally::Rejections(std::string_view reason) const {
    const auto known = std::ranges::find(rejections_, reason, &std::pair<std::string, int>::first);
    return known == rejections_.end() ? 0 : known->second;
}

std::string PlacementTally::RejectionLines() const {
    std::string lines;
    for (const auto& [reason, count] : rejections_) lines += fmt::format("Skipped {}: {}\n", reason, count);
    return lines;
}

}  // namespace lumora
