#pragma once

#include <span>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/batching/Culling.h"
#include "engine/render/gl/Program.h"

namespace lumora::engine {

/// The point and spot lights of one picture, and the choice of them for each draw.
class LocalLights {
public:
    /// The light counts that shaders are built for: none, or room for the most a draw takes. A shader's loop ends
    /// with the draw's last light, so a draw pays only for the lights it has.
    static constexpr std::array<int, 2> Capacities{0, 24};
    /// Only the first lights of a draw have a cone.
    static constexpr int MaxSpots = 2;

    void Gather(std::span<Light* const> lights, const Sight& sight);

    /// Chooses the lights that reach the box, those nearest the eye first. Gives an index into `Capacities`.
    int Choose(const Bounds& bounds);
    /// Hands the last choice to the program in use.
    void Apply(Program& program) const;

private:
    struct Source {
        Vec3 position;
        float range;
        bool spot;
        float distance;
        Vec4 place;  // from the eye; 1 / range^2
        Vec4 color;
        Vec4 cone;  // the brightness toward a unit direction d is dot(cone.xyz, d) + cone.w
    };

    std::vector<Source> sources_;
    std::array<Vec4, Capacities.back()> places_{};
    std::array<Vec4, Capacities.back()> colors_{};
    std::array<Vec4, MaxSpots> cones_{};
    int capacity_ = 0;
    int count_ = 0;
};

}  // namespace lumora::engine
