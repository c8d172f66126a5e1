#pragma once

#include <array>

#include "core/Numbers.h"
#include "engine/physics/Physics.h"

namespace lumora {

class Ground;

/// The height of the feet of whoever walks in or around the kitchen: on its floor, its doorstep or the ground.
float IntruderFloorHeight(const Ground& ground, Vec3 position);

/// Turns a figure on the spot by `weight`, 0 to 1, of the way to facing along `direction`.
void TurnToward(engine::Node& figure, Vec3 direction, float weight);

/// Walks figures that have no character controller. Each test is told by `passes(const Collider&)` what is no
/// obstacle, and counts a place too crowded for its buffer as blocked.
class FigureWalker {
public:
    static constexpr float BodyRadius = 0.29f;

    explicit FigureWalker(const engine::Physics& physics) : physics_(physics) {}

    /// Whether a body fits all the way between two places of its feet.
    template <class Passes>
    bool PathClear(Vec3 from, Vec3 to, Passes passes) const {
        Hits hits;
        return physics_.WayClear(from + Waist, to + Waist, BodyRadius, hits, Harmless(passes));
    }

    template <class Passes>
    bool SightClear(Vec3 from, Vec3 to, Passes passes) const {
        Hits hits;
        return physics_.WayClear(from, to, 0, hits, Harmless(passes));
    }

    /// Moves in steps of at most `maxStep` metres, with the feet at `floorAt(position)`, until one is blocked.
    template <class Passes, class Floor>
    void Move(engine::Node& figure, Vec3 movement, float maxStep, Passes passes, Floor floorAt) const {
        const int steps = CeilToInt(Length(movement) / maxStep);
        for (int i = 0; i < steps; ++i) {
            const Vec3 next = figure.Position() + movement / static_cast<float>(steps);
            if (!PathClear(figure.Position(), next, passes)) return;
            figure.SetPosition(WithY(next, floorAt(next)));
        }
    }

private:
    using Hits = std::array<engine::Hit, 64>;

    static constexpr Vec3 Waist{0, 0.95f, 0};

    template <class Passes>
    static auto Harmless(Passes& passes) {
        return [&](const engine::Hit& hit) { return passes(*hit.collider); };
    }

    const engine::Physics& physics_;
};

}  // namespace lumora
