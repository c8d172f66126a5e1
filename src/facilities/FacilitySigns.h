#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/canvas/WorldText.h"
#include "facilities/FacilityParts.h"

/// Lettering on walls and boards: centred, in the world's font, and hidden by whatever stands before it.
namespace lumora {

class WorldKit;

/// A row of a builder's table of signs.
struct FacilitySign {
    std::string_view text;
    Vec3 position;
    float characterSize;
    std::string_view color;
    Vec2 area{0};   ///< What the text is shrunk to fit (metres); zero leaves it as it is.
    float yaw = 0;  ///< At 0 it is read from -z.
};

using SignTable = std::initializer_list<FacilitySign>;

void KitchenSigns(const FacilityParts& parts, SignTable signs);
void CoopSigns(const FacilityParts& parts, SignTable signs);
/// Grows or shrinks the text to fill the area.
void SchoolSign(const FacilityParts& parts, std::string_view text, Vec3 position, Vec2 area, std::string_view color);

/// A text shown as it is given, at a position in the parent's frame. With `floor` it lies face up.
engine::WorldText& SupplySign(WorldKit& kit, std::string_view text, Vec3 position, float characterSize,
                              std::string_view color, engine::Node& parent, float yaw = 0, bool floor = false);

}  // namespace lumora
