#pragma once

#include <optional>
#include <span>
#include <vector>

#include "region/WorldMapLayout.h"
#include "world/Footprint.h"

namespace lumora {

/// A building's walls as they stand on its floor, seen from above, and the doorways that they leave between them: where
/// one walks straight, and where one has to go round. Recorded as the walls are built.
class FloorPlan {
public:
    /// A gap between two walls on one line.
    struct Doorway {
        Vec3 center{0};  ///< On the walls' middle line, at the height of the floor.
        Vec3 across{0};  ///< Unit, across the line.
        float width = 0;

        /// The spot `Landing` metres out on one side, where the way lines up with the door.
        Vec3 Before(float side) const { return center + across * (side * Landing); }
    };

    static constexpr float Landing = 2;            ///< Metres before a doorway, on either side of it.
    static constexpr float JambClearance = 0.35f;  ///< A walker's room at each side of a doorway.

    /// A wall from one point to the other on its middle line, `thickness` across; their height is that of the floor at
    /// its foot.
    void AddWall(Vec3 from, Vec3 to, float thickness);
    bool Empty() const { return walls_.empty(); }

    /// Whether one walks straight from one point to the other without passing through a wall or brushing its end.
    bool InSight(Vec3 from, Vec3 to) const;
    /// The box around every wall, as seen from above.
    DressingFootprint Outline() const { return DressingRect(extent_); }

    /// The shortest way of straight legs from one point to the other through the doorways, and round the building's
    /// corners and the outlines of other buildings. None when no such way joins them.
    std::optional<Polyline> Way(Vec3 from, Vec3 to, std::span<const DressingFootprint> around) const;
    /// From `from` to `to` through at most one doorway: straight when `to` is in sight, else by the doorway whose near
    /// side is in sight and from whose middle `to` is. The points after `from`; none when there is no such way.
    std::optional<Polyline> ThroughOneDoor(Vec3 from, Vec3 to) const;

private:
    struct Wall {
        Vec2 from;
        Vec2 to;
        float thickness = 0;
    };

    /// Joins the walls that stand on one line and finds the gaps between them.
    void Survey();

    std::vector<Wall> walls_;
    float floorY_ = 0;
    std::vector<Wall> solid_;        // the faces of the joined walls, reaching a walker's clearance beyond their ends
    std::vector<Doorway> doorways_;  // gaps of at most 6 m between walls that stand on one line
    Bounds extent_;
};

}  // namespace lumora
