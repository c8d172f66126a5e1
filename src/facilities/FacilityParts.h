#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"
#include "world/FacilitySurfaces.h"
#include "world/Solidity.h"

namespace lumora {

struct WorldSite;

/// All that a row of a builder's table says beyond name, place, size and colour. Traits combine with `|`.
struct PartTraits {
    enum class Form { Box, Cylinder, Sphere, Mound, Stockpot };

    /// Copies of a part, the first `first` away from the row's centre and each further one `step` on.
    struct Copies {
        int count = 1;
        Vec3 first{0};
        Vec3 step{0};
    };

    Form form = Form::Box;
    /// Has its collider from the start, however low it is. Anything else drawn in the way gets one by the village's
    /// rule (world/Solidity.h) once the village stands.
    bool solid = false;
    bool hidden = false;
    std::optional<SoftKind> soft;         ///< Passed through, however high.
    Vec3 turn{0};                         ///< Pitch, yaw and roll.
    std::array<Copies, 2> copies;         ///< Two make a grid.
    std::optional<SurfaceFinish> finish;  ///< One without a tint takes the part's colour.
};

PartTraits operator|(PartTraits traits, const PartTraits& more);

/// The words that tables are written in.
namespace parts {

inline constexpr PartTraits Blocking{.solid = true};
/// Blocks the way without being drawn.
inline constexpr PartTraits Invisible{.solid = true, .hidden = true};
/// Leaves that give way.
inline constexpr PartTraits Leaves{.soft = SoftKind::LowPlant};
inline constexpr PartTraits Steam{.soft = SoftKind::Steam};

// The size of anything but a box is a scale: of a cylinder 1 m across and 2 m tall, a sphere 1 m across, and the
// meshes of world/KitchenMeshes.h.
inline constexpr PartTraits Cylinder{.form = PartTraits::Form::Cylinder};
inline constexpr PartTraits Sphere{.form = PartTraits::Form::Sphere};
inline constexpr PartTraits Mound{.form = PartTraits::Form::Mound};
inline constexpr PartTraits Stockpot{.form = PartTraits::Form::Stockpot};

constexpr PartTraits Turned(float pitch, float yaw, float roll) {
    return {.turn = {pitch, yaw, roll}};
}

constexpr PartTraits Finished(const SurfaceFinish& finish) {
    return {.finish = finish};
}

/// `count` parts from the row's centre on.
constexpr PartTraits Row(int count, Vec3 step) {
    return {.copies = {{{count, Vec3(0), step}}}};
}

/// Two parts, one to either side of the row's centre.
constexpr PartTraits Pair(Vec3 offset) {
    return {.copies = {{{2, {-offset.x, -offset.y, -offset.z}, {2 * offset.x, 2 * offset.y, 2 * offset.z}}}}};
}
constexpr PartTraits PairX(float offset) {
    return Pair({offset, 0, 0});
}
constexpr PartTraits PairY(float offset) {
    return Pair({0, offset, 0});
}
constexpr PartTraits PairZ(float offset) {
    return Pair({0, 0, offset});
}

/// For loops over what is built mirrored.
inline constexpr float Sides[] = {-1, 1};

}  // namespace parts

/// A row of a builder's table. Sizes are full sizes in metres and the colour is six hex digits.
struct Part {
    std::string_view name;
    Vec3 center;
    Vec3 size;
    std::string_view color;
    PartTraits traits;
};

/// Builds the rows of tables below one node. Cheap to copy.
class FacilityParts {
public:
    /// The finish, if any, of a part that names none.
    using FinishRule = std::optional<SurfaceFinish> (*)(std::string_view name, std::string_view color);

    /// `origin` is where the tables' origin lies in the parent's frame.
    FacilityParts(WorldSite& site, engine::Node& parent, Vec3 origin = Vec3(0), FinishRule rule = nullptr)
        : site_(site), parent_(parent), origin_(origin), rule_(rule) {}

    /// Gives the last of the row's copies.
    engine::Node& Add(const Part& part) const;
    void Add(std::initializer_list<Part> table) const;
    engine::Node& AddMesh(std::string_view name, engine::MeshPtr mesh, Vec3 position, std::string_view color,
                          const PartTraits& traits = {}) const;
    /// A mesh without thickness whose overhang is seen from below: its material is made two-sided.
    void AddRoof(std::string_view name, engine::MeshPtr mesh, Vec3 position, std::string_view color,
                 const PartTraits& traits) const;
    /// A bed of earth: a box in the ground's own soil, tinted.
    void AddSoil(const Part& part, std::string_view tint) const;

    /// For tables measured from `position`.
    FacilityParts At(Vec3 position) const { return {site_, parent_, Local(position), rule_}; }
    /// A new child node, for tables in its own frame.
    FacilityParts Group(std::string_view name, Vec3 position, float yaw = 0) const;
    /// A new child node that parts can be hidden with, for tables in the same coordinates as this one's.
    FacilityParts Layer(std::string_view name) const;

    WorldSite& Site() const { return site_; }
    engine::Node& Parent() const { return parent_; }
    /// From the tables' coordinates to the parent's.
    Vec3 Local(Vec3 position) const { return origin_ + position; }

private:
    engine::Node& Make(const Part& part, Vec3 position) const;
    engine::Node& Dress(engine::Node& node, std::string_view color, const PartTraits& traits) const;

    WorldSite& site_;
    engine::Node& parent_;
    Vec3 origin_;
    FinishRule rule_;
};

}  // namespace lumora
