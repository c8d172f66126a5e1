#pragma once

#include <string>
#include <vector>

#include "Pack.h"

namespace lumora::assetgen {

struct CharacterRow {
    std::string id;
    std::string title;
    std::string model;
    float height = 0;
};

/// What moves about the village, as the art catalogues list it. Models are named by their asset paths.
struct Residents {
    std::vector<CharacterRow> characters;
    std::string van;
    std::vector<std::string> trafficVehicles;
};

/// Writes every figure and vehicle, and the character catalogue.
Residents WriteResidents(Pack& pack);

}  // namespace lumora::assetgen
