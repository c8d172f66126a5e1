#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/Math.h"
#include "engine/scene/Handle.h"

namespace lumora {

namespace engine {
class Camera;
}

/// The 200 m squares that group what stands in the landscape, so that far ones can be switched off.
class WorldSectors {
public:
    static constexpr float Size = 200;
    /// A sector shows while the camera stands nearer its middle than this, along the ground.
    static constexpr float ViewDistance = 600;

    explicit WorldSectors(engine::NodeRef root) : root_(root) {}

    /// The sector that holds the point, made on first use. Its node stands in the middle of the square.
    engine::Node& Chunk(Vec3 point);
    /// In the order of their creation.
    std::span<const engine::NodeRef> All() const { return landscapeChunks_; }

    /// Shows the sectors near the camera, and all of them in the map overview. Unless forced, it looks only twice a
    /// second.
    void UpdateLandscapeVisibility(const engine::Camera& camera, bool force = false);

private:
    engine::NodeRef root_;
    std::map<std::pair<int, int>, engine::NodeRef> chunks_;
    std::vector<engine::NodeRef> landscapeChunks_;
    double landscapeCheck_ = 0;  // when the next look is due
};

}  // namespace lumora
