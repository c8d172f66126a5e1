#pragma once

#include <array>
#include <string_view>

#include "facilities/FacilityParts.h"

namespace lumora {

/// What tells one kind of school from another.
struct SchoolKind {
    std::string_view trim;
    std::string_view nameBeam;
    std::string_view porchText;
    std::array<std::string_view, 3> roomSigns;
};

/// The measures of one school, in its own frame.
struct SchoolPlan {
    static SchoolPlan For(std::string_view title);

    /// Of the classroom block.
    float Length() const { return width - 1.4f; }
    float RoomWidth() const { return Length() / 3; }

    SchoolKind kind;
    float width;   ///< Of the lot.
    bool compact;  ///< For a narrow lot: shallower, lower, and with one row of desks.
    float back;    ///< z of the back wall.
    float front;   ///< z of the wall with the doors.
    float porch;   ///< z of the edge of the porch.
};

/// The finishes of a school; each takes the colour of its part.
namespace school {

constexpr PartTraits Oak(float tiling = 1) {
    return parts::Finished({"oak_wood_planks", "", tiling, 0.45, 0, 0.18});
}
constexpr PartTraits Metal(float metallic = 0.2f, float tiling = 1, float normal = 0.1f) {
    return parts::Finished({"clean_metal", "", tiling, normal, metallic, 0.38});
}
inline constexpr PartTraits Plaster = parts::Finished({"clean_plaster", "", 1, 0.45, 0, 0.18});
inline constexpr PartTraits Concrete = parts::Finished({"clean_concrete", "", 1, 0.55, 0, 0.18});
inline constexpr PartTraits Ceramic = parts::Finished({"clean_ceramic", "", 0.8333, 0.45, 0, 0.32});
inline constexpr PartTraits Plain = parts::Finished({"", "", 1, 0.45, 0, 0.18});

inline constexpr std::string_view WallColor = "F1EDDF";

}  // namespace school

}  // namespace lumora
