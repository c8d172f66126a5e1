#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Handle.h"

namespace lumora {

class Ground;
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
    InteractionPoints(WorldKit& kit, const Ground& ground) : kit_(kit), ground_(ground) {}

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
    /// For a driver, who looks over the van's roof, the beacons float higher.
    void UpdateBeacons(const engine::Camera& camera, Vec3 player, int regionLevel, bool driving);
    void HideBeacons();

    /// Lets the discs glow at night: called with each disc material and its colour, those made so far at once.
    void SetGlow(std::function<void(const engine::MaterialPtr&, Color)> glow);

private:
    /// The disc's own material of that colour, so that it can glow without the rest of that colour glowing.
    const engine::MaterialPtr& DiscMaterial(std::string_view color);

    WorldKit& kit_;
    const Ground& ground_;
    std::vector<InteractionPoint> points_;
    std::map<std::string, engine::MaterialPtr, std::less<>> discMaterials_;
    std::function<void(const engine::MaterialPtr&, Color)> glow_;
};

}  // namespace lumora
