#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Reach.h"
#include "core/Sequence.h"
#include "engine/scene/Component.h"

namespace lumora {

struct WorldSite;

namespace engine {
class MeshRenderer;
}

/// The few kinds of drawn things that the owner and the van pass through, whatever their height.
enum class SoftKind {
    LowPlant,     ///< Shrubs, grass, flowers and the plants of planters: their leaves give way.
    WashingLine,  ///< A line and what hangs on it.
    Steam,        ///< The puffs over the pots.
    Water,        ///< The river, the lake and the sea, which the owner wades into.
};

/// Marks its node, and everything below it, as a soft kind.
class SoftPart final : public engine::Component {
public:
    explicit SoftPart(SoftKind kind) : kind_(kind) {}
    SoftKind Kind() const { return kind_; }

private:
    SoftKind kind_;
};

/// On a mesh merged from parts that keep bodies of their own: the parts are judged, not the merged mesh.
class MergedParts final : public engine::Component {};

/// A drawn part that stands in the way of what moves.
struct InTheWay {
    Vec3 point;                  ///< In the world: the middle of what its lowest band in the way draws.
    std::vector<Bounds> bodies;  ///< In the part's space: its body by height bands (`reach::BandedBody`).
};

/// Whether a drawn part is a still, shown part of the village: not lettering, a figure, the owner, a van or the
/// ground.
bool StillPartOfTheVillage(const WorldSite& site, const engine::MeshRenderer& part);

/// Nothing for a part that lies wholly above the headroom or below knee height over the ground under it, and for one
/// that is not a still, shown part of the village: soft, merged, the ground, lettering, without a mesh, a figure, the
/// owner or a van.
std::optional<InTheWay> StandsInTheWay(const WorldSite& site, const engine::MeshRenderer& part);

/// A model from the art carries its body cut at the bands' heights over its origin, at its own size; a copy placed
/// larger or smaller, or one whose ground, `ground` high, lies above its origin, as a tree's that a rice field was laid
/// round, gets it cut again at those heights over that ground, from what the copy draws. A copy without a body keeps
/// none.
void FitBodyToScale(engine::Node& copy, float ground);

/// Runs `judge` on every part drawn below the village's root that carries no collider of its own, a slice of a frame
/// at a time.
Sequence JudgeUnboundPartsIncrementally(WorldSite& site, std::function<void(engine::MeshRenderer&)> judge);

/// Whether a collider there stops both the owner and the van.
bool Stopped(const WorldSite& site, Vec3 point);

/// Whether a box in `part`'s space lies wholly within colliders that stop both the owner and the van.
bool Held(const WorldSite& site, const engine::Node& part, const Bounds& box);

/// The one rule of what is solid: every part drawn below the village's root that stands in the way gets its body by
/// height bands, but for the boxes of it that bodies already there hold whole. Parts that bring a collider of their
/// own, as the tables mark and the art's models carry, keep it.
Sequence StandWhatIsDrawnIncrementally(WorldSite& site);

}  // namespace lumora
