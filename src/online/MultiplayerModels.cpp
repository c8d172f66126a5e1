/*
 * Translates rank categories to their protocol names and back, using the same constants both ways.
 */
#include "online/MultiplayerModels.h"

#include <stdexcept>

namespace lumora::MultiplayerRankCategories {

std::string_view ToProtocol(MultiplayerRankCategory category) {
    switch (category) {
        case MultiplayerRankCategory::DeliveredPortions: return DeliveredPortions;
        case MultiplayerRankCategory::RuloBalance: return RuloBalance;
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    throw std::out_of_range("category");
}

std::optional<MultiplayerRankCategory> TryParse(std::string_view value) {
    if (value == DeliveredPortions) return MultiplayerRankCategory::DeliveredPortions;
    if (value == RuloBalance) return MultiplayerRankCategory::RuloBalance;
    // Unknown text is an ordinary result here, not an exception.
    return std::nullopt;
}

}  // namespace lumora::MultiplayerRankCategories
