#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "engine/scene/Handle.h"

namespace lumora {

class WorldKit;

namespace engine {
class Camera;
}

/// A place of action in the world.
struct InteractionPoint {
    std::string id;
    std::string title;
    std::string subtitle;    ///< One sentence on the action.
    Vec3 position{0};        ///< On the floor.
    engine::NodeRef marker;  ///< The disc on the floor.
    engine::NodeRef beacon;  ///< The board that floats above it.
    int requiredLevel = 1;   ///< The kitchen level at which the action opens.
};

/// The world's places of action, in the order of their creation. References to them last until the list changes.
class InteractionPoints {
public:
    explicit InteractionPoints(WorldKit& kit) : kit_(kit) {}

    /// Builds a point under the world's root and lists it.
    InteractionPoint& Point(std::string_view id, std::string_view title, std::string_view subtitle, Vec3 position,
                            std::string_view color);

    /// For points that come and go with a figure: builds the marker and beacon at a world position below `parent`, and
    /// leaves the listing to `Add` and `Remove`.
    InteractionPoint Make(std::string_view id, std::string_view title, std::string_view subtitle, Vec3 position,
                          std::string_view color, engine::Node& parent);
    InteractionPoint& Add(InteractionPoint point) { return points_.emplace_back(std::move(point)); }
    /// Takes the point off the list; its nodes stay as they are.
    void Remove(std::string_view id);

    std::span<const InteractionPoint> All() const { return points_; }
    /// Null when there is none.
    const InteractionPoint* Find(std::string_view id) const;
    InteractionPoint* Find(std::string_view id);

    /// Turns every beacon to the camera, shows those near the player and marks those above `regionLevel` as locked.
    void UpdateBeacons(const engine::Camera& camera, Vec3 player, int regionLevel);
    void HideBeacons();

private:
    WorldKit& kit_;
    std::vector<InteractionPoint> points_;
};

}  // namespace lumora
