#pragma once

#include "modelling/Solids.h"

/// Roofs, each with its eaves at y = 0. A `plan` is width along x by depth along z.
namespace lumora::assetgen {

struct Roofing {
    enum class Kind { Tiles, Sheets, Thatch };

    Kind kind = Kind::Tiles;
    Paint paint = Paints::Terracotta;
    Paint trim = Paints::White;  ///< Fascia and barge boards.
};

/// One pitch that falls from its top edge over the x axis to its eave at z = -run.
Shape Pitch(float eaveWidth, float topWidth, float run, float rise, const Roofing& roofing);

/// A `Pitch` of even width with boards along its sides, to set against a wall.
Shape LeanTo(float width, float run, float rise, const Roofing& roofing);

/// Two pitches that meet in a ridge along x. The gable walls are not part of it.
Shape GableRoof(const glm::vec2& plan, float rise, const Roofing& roofing);

/// Four pitches that narrow from `plan` to an opening of size `top`: the lower tier of a two-tier roof.
Shape SkirtRoof(const glm::vec2& plan, const glm::vec2& top, float rise, const Roofing& roofing);

/// Four pitches that meet in a ridge along x with upturned ends, or in a point when `ridge` is 0.
Shape HipRoof(const glm::vec2& plan, float ridge, float rise, const Roofing& roofing);

}  // namespace lumora::assetgen
