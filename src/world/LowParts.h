#pragma once

#include <optional>

#include "core/Math.h"
#include "core/Sequence.h"

namespace lumora {

struct WorldSite;

namespace engine {
class MeshRenderer;
}

/// What lies lower than this over the ground under it is the ground itself: a surface, a decal, a marking (metres).
inline constexpr float FlushWithGround = 0.05f;

/// How a low part is stood on.
struct LowBody {
    Bounds box;  ///< In the part's space, around what it draws.
    /// The box would span much ground that the part does not cover, so its triangles are used.
    bool ownTriangles = false;
};

/// The body of a still, shown, hard part of the village thicker than paint whose top stands between flush with the
/// ground and knee height over the ground under it; nothing for any other part.
std::optional<LowBody> StoodOn(const WorldSite& site, const engine::MeshRenderer& part);

/// Whether a body reaches up to about `top` under it: what a short probe down from just above it first meets.
bool Carried(const WorldSite& site, Vec3 top);

/// The height that a wheel or a foot stands at there: the ground, or the top of a body on it lower than knee height.
/// What moves itself (the owner, the van, the courier) is not stood on.
float StandingHeight(const WorldSite& site, Vec3 point);

/// What is drawn too low to stop what moves is stood on rather than passed through: every low hard part that nothing
/// carries yet gets a box around what it draws, which the van's wheels roll over and the owner steps up on.
Sequence StandOnLowPartsIncrementally(WorldSite& site);

}  // namespace lumora
