/*
 * Gathers once per picture the lamps that can matter to the view, then picks from them for each
 * draw and hands the pick to a shader. `Gather`, `Choose` and `Apply` have to run in that order,
 * as each reads what the one before left in the members. The next `Choose` overwrites the arrays,
 * so `Apply` belongs right before its draw.
 */
#include "engine/render/passes/LocalLights.h"

#include "engine/scene/Node.h"

namespace lumora::engine {
namespace {

// With no direction and a w of 1, the brightness comes out as 1 whichever way one looks.
constexpr Vec4 NoCone{0, 0, 0, 1};
/// A light that is this many times its range away lights too few pixels to pay for.
constexpr float FarthestInRanges = 24;

// Scaled to be 0 at the outer edge and 1 at the inner. Angles of 120 and 0 degrees have half-angle
// cosines of 0.5 and 1, which gives (2 * forward, -1). The floor keeps equal angles from dividing
// by zero.
Vec4 ConeOf(const Light& light) {
    const float outer = std::cos(Radians(light.spotAngle) / 2);
    const float inner = std::cos(Radians(light.innerSpotAngle) / 2);
    return Vec4(light.Owner().Forward(), -outer) / std::max(inner - outer, 1e-3f);
}

}  // namespace

void LocalLights::Gather(std::span<Light* const> lights, const Sight& sight) {
    sources_.clear();
    for (const Light* light : lights) {
        // Written as `!(x > 0)` so that NaN is turned away too.
        if (light->type == LightType::Directional || !(light->intensity > 0) || !(light->range > 0)) continue;
        const Vec3 position = light->Owner().Position();
        const Bounds reach = Bounds{position, position}.Grown(light->range);
        if (!sight.view.Meets(reach) || sight.ApparentDistance(reach) > light->range * FarthestInRanges) continue;

        const bool spot = light->type == LightType::Spot;
        sources_.push_back({position, light->range, spot, Distance(position, sight.eye),
                            Vec4(position - sight.eye, 1 / Square(light->range)),
                            light->color.Linear() * light->intensity, spot ? ConeOf(*light) : NoCone});
    }
    // False sorts before true, so spots lead. `Choose` needs that: `cones_` has room for the first
    // `MaxSpots` places only.
    std::ranges::sort(sources_, {}, [](const Source& source) { return std::pair(!source.spot, source.distance); });
}

int LocalLights::Choose(const Bounds& bounds) {
    int count = 0;
    cones_.fill(NoCone);
    for (const Source& source : sources_) {
        if (count == Capacities.back()) break;
        // A further spot is passed over, but the point lights behind it still get their turn.
        if (source.spot && count >= MaxSpots) continue;
        if (LengthSquared(bounds.ClosestPoint(source.position) - source.position) >= Square(source.range)) continue;
        if (source.spot) cones_[count] = source.cone;
        places_[count] = source.place;
        colors_[count++] = source.color;
    }
    // A count of 0 gives index 0, and 1 to 24 give index 1. The loop stops at the last capacity,
    // so the search always finds one.
    const auto capacity = std::ranges::lower_bound(Capacities, count);
    capacity_ = *capacity;
    count_ = count;
    return static_cast<int>(capacity - Capacities.begin());
}

void LocalLights::Apply(Program& program) const {
    if (capacity_ == 0) return;
    program.Set("uLightPlaces", std::span(places_).first(count_));
    program.Set("uLightColors", std::span(colors_).first(count_));
    program.Set("uLightCones", cones_);
    program.Set("uLightCount", count_);
}

}  // namespace lumora::engine
