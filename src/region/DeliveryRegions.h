#pragma once

#include <array>

#include "text/PlayerTextWorld.h"

/// Where the five schools lie and from which region level (1 to 4) the kitchen reaches them.
namespace lumora::DeliveryRegions {

inline constexpr int WorldSize = 4000;   ///< Metres across.
inline constexpr int WorldLimit = 1998;  ///< Farthest x or z of anything that moves.
inline constexpr int MaxLevel = 4;
inline constexpr int SchoolCount = 5;

/// By level - 1.
inline constexpr const auto& Names = PlayerText::WorldCopy::RegionNames;
/// Service range in metres of road, by level - 1.
inline constexpr std::array<int, MaxLevel> Ranges{230, 1050, 2000, 3100};
inline constexpr std::array<float, SchoolCount> SchoolX{74, -61, 690, -1040, 1410};
inline constexpr std::array<float, SchoolCount> SchoolZ{-49, -92, 340, -740, 1180};

constexpr bool IsSchool(int school) {
    return school >= 0 && school < SchoolCount;
}

constexpr int RequiredLevel(int school) {
    return school <= 1 ? 1 : school;
}

int ServiceRange(int level);

/// Length of the school's service route in whole metres; 0 for what is no school.
int RoadDistance(int school);

/// Domain seconds that a courier needs to the school and back.
int RoundTripSeconds(int school);

}  // namespace lumora::DeliveryRegions
