#pragma once

#include "modelling/Solids.h"

/// Plants, standing on the origin. Thousands are in view at once, so every triangle counts.
namespace lumora::assetgen {

/// The landscape's trees are about 5.5 m tall; `lean` is how far the crown stands off the foot (metres).
Shape CoconutPalm(float lean);
Shape MangoTree();
/// A broad umbrella of foliage, green or in flower.
Shape RainTree(const Paint& crown);
/// A low, flat, wide crown in flower, forked near the ground.
Shape FlameTree(const Paint& blossom);
/// A straight trunk with its foliage in level tiers.
Shape KapokTree();
/// Culms that lean out from one root and bow under sprays of leaves at their tips.
Shape BambooClump();

Shape BananaClump();
Shape Shrub();
Shape GrassClump();
Shape Flowers();

/// A rosette of pointed leaves, for pots and planters.
Shape LeafyPlant(float height, const Paint& paint);

/// One ball of foliage about the origin, lit from above.
Shape Foliage(const glm::vec3& radii, int seed, const Paint& paint);

}  // namespace lumora::assetgen
