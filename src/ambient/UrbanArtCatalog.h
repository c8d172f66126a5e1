#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/JsonRecord.h"

namespace lumora {

/// The optional art of the town: tall buildings and the cars on its roads, as asset paths of models.
struct UrbanArtCatalog {
    static constexpr std::string_view Path = "CityArt/UrbanArt";

    std::vector<std::string> buildings;
    std::vector<std::string> trafficVehicles;
    std::string source;  ///< Credits the art, with `sourceUrl`.
    std::string sourceUrl;
    LUMORA_JSON_FIELDS(buildings, trafficVehicles, source, sourceUrl)
};

}  // namespace lumora
