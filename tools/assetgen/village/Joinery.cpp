/*
 * Makes the walls of a storey and the fittings that go on them. Each fitting is built about its
 * own origin, and `Storey` then shifts and turns it onto a wall. Flat parts are stacked by the
 * layer number given to `Inlay`, so a part needs a higher layer than whatever it covers. Fine
 * detail is held to `Range::Yard` and coarser detail to `Range::Street`, with plainer surfaces
 * behind it that carry the look from further off.
 */
#include "village/Joinery.h"

#include <algorithm>
#include <cmath>

namespace lumora::assetgen {
namespace {

constexpr float LayerGap = 0.025f;  ///< Wide enough for the depth buffer to keep layers apart across the village.

// Uses only x and z of `size`; the heights come from `from` and `to`. It has no ends, so stacked
// bands hide no faces between them.
Shape Band(const glm::vec3& size, float from, float to, const Paint& paint) {
    return Loft({Rectangle({size.x, size.z}, from), Rectangle({size.x, size.z}, to)}, paint, Ends::Open);
}

/// A moulding that stands proud of the wall around an opening of that size; a flat border from further off.
Shape Frame(float width, float height, const Paint& paint) {
    const glm::vec2 opening(width, height);
    // The rings are laid flat, and the turn by -90 degrees makes their height the distance out
    // from the wall. The last one ends at the depth of layer 1, where the pane or leaf lies, so
    // that no gap opens between them.
    const std::vector<Points> rings{Rectangle(opening + 0.24f, 0), Rectangle(opening + 0.14f, 0.09f),
                                    Rectangle(opening, LayerGap)};
    // The far border is a full panel, not a ring. At half a gap it stays behind layer 1, whose
    // inlay covers the middle and leaves 0.11 showing on each side.
    return Loft(rings, paint, Ends::Open).Rotated({-90, 0, 0}).Within(Range::Yard) +
           Panel(width + 0.22f, height + 0.22f, paint).At(0, 0, -LayerGap / 2).Within(Range::Street);
}

/// Level slats, each darkening toward the one above.
Shape Slats(float width, float height, int count, const Paint& paint, int layer = 1) {
    const float step = height / count;
    const Shape slat = Inlay(width, step, paint, layer).Shaded(0.15f, -0.35f);
    // Copies climb from the lowest slat: for height 1 and 4 slats its centre is at -0.375. They
    // lie one gap before their backing, so slats on layer 2 reach the depth of layer 3.
    return Inlay(width, height, paint.Shaded(-0.1f), layer) +
           slat.Repeated(count, {0, step, 0}).At(0, (step - height) / 2, -LayerGap).Within(Range::Yard);
}

}  // namespace

glm::vec2 Building::Ground() const {
    const Extent drawn = shape.Bounds();
    // Doubles the farther side because the ground is centred on the origin: a shape from x = -3 to
    // x = 4 takes 8, not 7.
    const auto across = [](float low, float high) { return 2 * std::max({std::abs(low), std::abs(high)}); };
    return {across(drawn.min.x, drawn.max.x), across(drawn.min.z, drawn.max.z)};
}

Shape Storey::Plastered(const Paint& paint, const Paint& skirting) const {
    // A wall 3 high changes bands at 0.6 and 2.2. Both upper bands have the shade 0.1 where they
    // meet, which hides the seam. The height must exceed 1.4, or no room is left for the middle
    // band.
    const float shadow = size.y - 0.8f;
    return Band(size, 0, 0.6f, skirting).Shaded(-0.3f, 0) + Band(size, 0.6f, shadow, paint).Shaded(0, 0.1f) +
           Band(size, shadow, size.y, paint).Shaded(0.1f, -0.35f);
}

Shape Storey::Boarded(const Paint& paint, const Paint& posts) const {
    // Rounds to whole boards, then fits them to the wall: a height of 3 gives 8 boards of 0.375.
    // The height must be enough for at least one.
    const int boards = static_cast<int>(std::lround(size.y / 0.38f));
    const float step = size.y / boards;
    Shape shape = Post(0.18f, size.y, posts).At(size.x / 2, 0, size.z / 2).BothSides().Around(2);
    for (int i = 0; i < boards; ++i) {
        shape += Band(size, i * step, (i + 1) * step, paint.Shaded(i % 3 * 0.07f)).Shaded(0.12f, -0.28f);
    }
    // The plain wall is one gap further in on each side, so the boards cover it up close and it
    // stands alone once they are no longer drawn.
    return shape.Within(Range::Street) + Band(size - 2 * LayerGap, 0, size.y, paint);
}

// The face toward +z lies against the wall and is left out.
Shape Ledge(float width, float height, float depth, const Paint& paint) {
    return Box({width, height, depth}, paint).WithoutFacing({0, 0, 1}).At(0, 0, -depth / 2);
}

Shape Inlay(float width, float height, const Paint& paint, int layer) {
    return Panel(width, height, paint).At(0, 0, -LayerGap * layer);
}

Shape Row(const Shape& shape, int count, float spacing) {
    // Three copies 0.5 apart start at -0.5 and end at 0.5.
    return shape.Repeated(count, {spacing, 0, 0}).At(-spacing * (count - 1) / 2, 0, 0);
}

Shape Post(float side, float height, const Paint& paint) {
    return Band(glm::vec3(side), 0, height, paint);
}

Shape Plinth(const glm::vec3& size, const Paint& floor) {
    return Block(size, Paints::Stone).PaintedWhere(floor, [](Point, glm::vec3 normal) { return normal.y > 0.5f; });
}

Shape Window(float width, float height, int panes, const Paint& frame) {
    // One bar fewer than panes: a width of 1.8 with 3 panes puts bars at -0.3 and 0.3. They take
    // layer 2, before the glass.
    const Shape bars = Row(Inlay(0.06f, height, frame, 2), panes - 1, width / panes) +
                       Inlay(width, 0.06f, frame, 2).At(0, height * 0.24f, 0);
    return Frame(width, height, frame) + Inlay(width, height, Paints::Glass).Shaded(-0.45f, 0.55f) +
           bars.Within(Range::Yard);
}

Shape ShutteredWindow(float width, float height, const Paint& frame, const Paint& shutters) {
    const float leaf = width * 0.42f;
    // The 0.12 is the frame's overhang, so the leaf starts where the moulding ends. A window 1
    // wide needs 2.08 of wall with both shutters.
    const Shape shutter = Slats(leaf, height + 0.1f, 4, shutters, 2).At(width / 2 + 0.12f + leaf / 2, 0, 0);
    return Window(width, height, 2, frame) + shutter.BothSides();
}

Shape Door(float width, const Paint& frame, const Paint& leaf) {
    const Shape panel = Inlay(width * 0.28f, 0.68f, leaf.Shaded(-0.3f), 2).Shaded(0.15f, -0.2f);
    // The bar at height 2 covers the joint between leaf and fanlight, and the handle sits in the
    // gap between the lower and upper panels.
    const Shape fittings = Row(panel, 2, width * 0.42f).Repeated(2, {0, 0.92f, 0}).At(0, 0.52f, 0) +
                           Inlay(width, 0.07f, frame, 2).At(0, 2, 0) +
                           Inlay(0.12f, 0.05f, Paints::Yellow, 3).At(width * 0.36f, 0.98f, 0);
    return Frame(width, 2.3f, frame).At(0, 1.15f, 0) + Inlay(width, 2, leaf).At(0, 1, 0) +
           Inlay(width, 0.3f, Paints::Glass).At(0, 2.15f, 0) + fittings.Within(Range::Yard);
}

Shape RollerDoor(float width, float height, const Paint& paint) {
    return (Frame(width, height, Paints::Slate) + Slats(width, height, 10, paint)).At(0, height / 2, 0);
}

Shape Gable(float width, float rise, const Paint& paint, const Paint& vent) {
    // The vent follows the rise alone, so a low width lets it poke past the slopes: a gable 2 high
    // must be about 1.8 wide to hold it.
    const float size = rise * 0.3f;
    const Shape louvre = Inlay(size + 0.14f, size + 0.14f, Paints::White) + Slats(size, size, 3, vent, 2);
    return Cutout({{-width / 2, 0}, {0, rise}, {width / 2, 0}}, paint).Shaded(0, -0.3f) +
           louvre.At(0, rise * 0.4f, 0).Within(Range::Street);
}

Shape Railing(float length, const Paint& paint) {
    // A length of 2 gives 6 balusters 0.333 apart, the outer ones half a spacing in from the ends.
    // Short railings still get two.
    const int count = std::max(2, static_cast<int>(length / 0.3f));
    const Shape baluster = Panel(0.09f, 0.75f, paint.Shaded(-0.1f)).TwoSided().At(0, 0.375f, 0);
    const Shape rail = Beam({-length / 2, 0.78f, 0}, {length / 2, 0.78f, 0}, {0.1f, 0.08f}, paint, Ends::Open);
    return Row(baluster, count, length / count).Within(Range::Yard) + rail.Within(Range::Street);
}

Shape Awning(float width, float reach, const Paint& stripe) {
    // Always an odd number, so both outer stripes have the stripe colour: a width of 3 gives 7.
    const int stripes = static_cast<int>(width / 0.9f) * 2 + 1;
    const float step = width / stripes;
    const float y = -reach * 0.35f;
    const Shape cloth = Face({{0, y, -reach}, {0, 0, 0}, {step, 0, 0}, {step, y, -reach}}, stripe) +
                        Face({{step / 2, y - 0.24f, -reach}, {0, y, -reach}, {step, y, -reach}}, stripe);
    Shape shape;
    for (int i = 0; i < stripes; ++i) {
        shape += cloth.Painted(i % 2 ? Paints::White : stripe).At(i * step - width / 2, 0, 0);
    }
    return shape.TwoSided().Within(Range::Street);
}

Shape Stairs(float width, float height, int steps, const Paint& paint) {
    constexpr float Tread = 0.28f;
    Shape shape;
    for (int i = 0; i < steps; ++i) {
        // The first step is the highest and touches z = 0; each next one is lower and further out.
        // For 3 steps to 0.6 the heights are 0.6, 0.4 and 0.2. Their backs are hidden by the step
        // or wall behind.
        shape += Block({width, height * (steps - i) / steps, Tread}, paint)
                     .WithoutFacing({0, 0, 1})
                     .Shaded(-0.5f, 0.1f)
                     .At(0, 0, -Tread * (i + 0.5f));
    }
    return shape.Within(Range::Street);
}

}  // namespace lumora::assetgen
