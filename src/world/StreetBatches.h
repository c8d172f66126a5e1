#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Sequence.h"
#include "engine/scene/Handle.h"
#include "world/StreetMesh.h"

namespace lumora {

class WorldKit;

namespace StreetColors {
inline constexpr std::string_view Paving = "C1C0B4";  ///< Sidewalks and aprons.
inline constexpr std::string_view Kerb = "D5D2C7";
inline constexpr std::string_view Ramp = "B4B5AA";
}  // namespace StreetColors

/// Collects markings, sidewalks, aprons and ramps into one mesh for each sector and colour. Nothing shows before the
/// next flush.
class StreetBatches {
public:
    explicit StreetBatches(WorldKit& kit) : kit_(kit) {}

    /// The buffer for that colour in the sector of `position`. It takes world positions.
    StreetMesh& StreetBatch(Vec3 position, std::string_view color);
    /// A level strip.
    void StreetStrip(Vec3 a, Vec3 b, float width, float height, std::string_view color);
    /// A strip that keeps the heights of its ends. Nothing when they lie within 1 cm of each other on the ground.
    void StreetRamp(Vec3 a, Vec3 b, float width, std::string_view color);

    Sequence FlushStreetMeshesIncrementally();

private:
    struct Batch {
        engine::NodeRef sector;
        StreetMesh mesh;
    };

    WorldKit& kit_;
    std::map<std::pair<std::string, std::string>, Batch> streetMeshes_;  // by sector name and colour
};

}  // namespace lumora
