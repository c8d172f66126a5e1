#pragma once

#include <span>

#include "engine/scene/Handle.h"

/// The small movements of the world, each a function of the time alone.
namespace lumora {

class DrivenVan;
struct WorldSite;

/// While cooking, each puff rises and grows and starts again.
void AnimateSteam(std::span<const engine::NodeRef> puffs, float time, bool cooking);

/// Walks the villagers up and down the first lane; for a world without sidewalk pedestrians.
void AnimateWalkers(const WorldSite& site, float time, float delta);

/// Drives the courier's van to the school and back as `progress` runs from 0 to 1; hides it for no school.
void AnimateCourier(const WorldSite& site, const DrivenVan& driving, int school, float progress);

}  // namespace lumora
