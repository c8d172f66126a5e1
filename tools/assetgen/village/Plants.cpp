/*
 * Grows the village's trees and small plants from a few shared parts: tapered trunks and boughs,
 * lumps of foliage, and single leaves set in rosettes. Leaves are modelled rising or arching along
 * +z from the origin, shaded there, and only then tilted, turned and moved to the top of a stem.
 * Thin leaves pass through `Translucent` last, which gives them their back sides and soft light.
 * Crowns are placed to hide the open ends of trunks and boughs, so stem and foliage positions must
 * change together.
 */
#include "village/Plants.h"

#include <cmath>

#include "core/Random.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;

/// Successive leaves a golden angle apart never line up.
constexpr float GoldenAngle = 137.5f;

/// Shows thin leaves from both sides and leans their normals to the sky, as if the light shone through them.
Shape Translucent(const Shape& leaves) {
    // The back sides are added first so that their normals are lifted too. As 1.3 is more than the
    // length of a unit normal, even one that points straight down ends up pointing upward and
    // never shrinks to zero.
    const Shape both = leaves.TwoSided();
    Shape shape;
    for (Triangle triangle : both.Triangles()) {
        for (Corner& corner : triangle) corner.normal = glm::normalize(corner.normal + glm::vec3(0, 1.3f, 0));
        shape.AddTriangle(triangle);
    }
    return shape;
}

/// A leaf that arches out along +z, folded down along its rib.
Shape Frond(float length, float width, const Paint& paint) {
    const Point root(0);
    const Point crest(0, 0.22f * length, 0.5f * length);
    const Point tip(0, -0.4f * length, 0.92f * length);
    // The edge lies lower than the rib by 0.55 of the width, which gives the fold.
    const Point edge(width / 2, crest.y - width * 0.55f, 0.52f * length);
    const Shape half = Face({root, crest, edge}, paint) + Face({crest, tip, edge}, paint);
    // Lightens toward the tip and along the rib. The exact test for x == 0 works because the rib
    // points are given as 0 and mirroring keeps them there; it would fail after a turn, so the
    // shading comes first.
    return half.BothSides().Shaded([&](Point p) { return 0.7f * p.z / length - (p.x == 0 ? 0.2f : 0.6f); });
}

/// A long blunt leaf that rises along +z and hangs over.
Shape Paddle(float length, const Paint& paint) {
    const Point rib[] = {{0, 0, 0}, {0, 0.24f, 0.36f}, {0, 0.27f, 0.72f}, {0, 0.08f, 1}};
    const Point inner(0.14f, 0.17f, 0.34f);
    const Point outer(0.15f, 0.18f, 0.78f);
    const Shape half = Face({rib[0], rib[1], inner}, paint) + Face({rib[1], rib[2], outer, inner}, paint) +
                       Face({rib[2], rib[3], outer}, paint);
    // Built at length 1 and scaled last, with the rib picked out while it still lies at x = 0.
    return half.BothSides().Shaded([](Point p) { return p.x == 0 ? 0.3f : -0.3f; }).Scaled(length);
}

/// A flat leaf along +z.
Shape PointedLeaf(float length, const Paint& paint) {
    const Shape leaf = Face({{0, 0, 0}, {-0.17f, 0.1f, 0.6f}, {0, 0, 1}, {0.17f, 0.1f, 0.6f}}, paint);
    // Shades from -0.3 at the foot to 0.4 at the tip. This counts on z running from 0 to 1, so it
    // must come before the scaling.
    return leaf.Shaded([](Point p) { return p.z * 0.7f - 0.3f; }).Scaled(length);
}

/// `count` copies of a leaf around the y axis, from upright to hanging (degrees of tilt, positive downward).
/// From afar the last third is left out.
Shape Rosette(const Shape& leaf, int count, float firstTilt, float lastTilt) {
    Shape shape;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 for the first, innermost leaf to 1 for the last, and sets tilt, shade and
        // range together. It needs at least two leaves. Of 11 leaves the last 4 are above 0.67 and
        // are limited to `Range::Street`; of 7, the last 2.
        const float age = static_cast<float>(i) / (count - 1);
        const Shape placed = leaf.Rotated({glm::mix(firstTilt, lastTilt, age), GoldenAngle * i, 0});
        shape +=
            placed.Shaded([&](Point) { return 0.2f - 0.45f * age; }).Within(age > 0.67f ? Range::Street : Range::Any);
    }
    return Translucent(shape);
}

Shape Trunk(const Point& top, float radius) {
    const Point flare(0, 0.55f, 0);
    // Starts 0.3 below the ground and narrows quickly to `radius` at 0.55, so `top` must be higher
    // than that. The upper end is open and has to finish inside foliage.
    return Tube({{{0, -0.3f, 0}, radius * 1.9f}, {flare, radius}, {top, radius * 0.75f}}, 4, Bark, Ends::Open)
        .Smoothed()
        .Shaded(0.15f, -0.35f);
}

Shape Bough(const Point& from, const Point& to, float radius) {
    // Tapers to a point, so the tip needs no cap; the open root belongs inside the trunk.
    return Limb({from, radius}, {to, 0}, 3, Bark.Shaded(-0.35f), Ends::Open);
}

Shape Blade(float height, float width, float lean, const Paint& paint) {
    // One-sided until `Translucent` adds the back.
    return Face({{-width / 2, 0, 0}, {0, height, lean}, {width / 2, 0, 0}}, paint).Shaded(-0.45f, 0.5f);
}

Shape Blossom(float radius, const Paint& paint) {
    // A shallow five-sided cup that opens upward, lightest at its heart, which is its lowest
    // point.
    return Lathe({{radius, 0}, {0, -radius * 0.4f}}, 5, paint, Ends::Open).Shaded(0.9f, 0);
}

Shape BananaPlant(float height) {
    const Point top(0.1f, height, 0);
    // Leaf size and number follow the height: a plant of 2 bears 6 leaves of 1.79, one of 1.05
    // bears 4 of about 1.2.
    return Limb({{0, -0.1f, 0}, 0.17f}, {top, 0.07f}, 5, Lime, Ends::Open).Smoothed().Shaded(-0.8f, -0.1f) +
           Rosette(Paddle(0.55f + height * 0.62f, Leaf.Shaded(0.2f)), height > 1.5f ? 6 : 4, -55, 0).At(top);
}

}  // namespace

Shape Foliage(const glm::vec3& radii, int seed, const Paint& paint) {
    // Dividing by the radii keeps the pattern equally coarse on small and large clumps. The seed
    // shifts it, and also sets the lump's form and turn, so the clumps here each take a different
    // seed to avoid looking alike.
    const auto dappled = [&](Point p) { return 0.22f * std::sin(glm::dot(p / radii, {9.1f, 5.3f, 13.7f}) + seed); };
    return Lump(radii, seed, paint).Turned(GoldenAngle * seed).Shaded(-0.1f, 0.35f).Shaded(dappled);
}

Shape CoconutPalm(float lean) {
    const Point top(lean, 4.5f, 0);
    const Shape trunk =
        Tube({{{0, -0.3f, 0}, 0.21f}, {{lean * 0.55f, 1.7f, 0}, 0.12f}, {top, 0.08f}}, 4, Pine, Ends::Open);
    // The middle of the trunk has moved 0.55 of the lean by a height of 1.7 out of 4.5, so the
    // palm bends low down and straightens above.
    const Shape nuts = Ball({0.26f, 0.24f, 0.26f}, 4, 2, Thatch).At(top - Point(0, 0.16f, 0));
    return trunk.Smoothed().Shaded(-0.7f, -0.25f) + nuts.Within(Range::Street) +
           Rosette(Frond(2.4f, 0.62f, Leaf), 11, -40, 16).At(top);
}

Shape MangoTree() {
    const Point fork(0.05f, 1.5f, 0);
    // Each bough ends close to the centre of one of the side clumps, and the large crown reaches
    // down over the trunk's top at 3. Moving a clump means moving its bough.
    return Trunk({0.1f, 3, 0}, 0.22f) + Bough(fork, {1.3f, 2.8f, 0.4f}, 0.13f) + Bough(fork, {-1.1f, 3, 0.8f}, 0.13f) +
           Foliage({1.85f, 1.45f, 1.85f}, 1, DeepLeaf.Shaded(0.3f)).At(0, 4.15f, 0) +
           Foliage({1.25f, 1, 1.25f}, 2, DeepLeaf.Shaded(0.1f)).At(1.35f, 2.85f, 0.4f) +
           Foliage({1.2f, 0.95f, 1.2f}, 3, Leaf.Shaded(-0.2f)).At(-1.15f, 3, 0.8f) +
           Foliage({1.25f, 0.95f, 1.25f}, 4, DeepLeaf.Shaded(0.15f)).At(-0.3f, 2.8f, -1.2f);
}

Shape RainTree(const Paint& crown) {
    const Point fork(0, 2, 0);
    // Starts 0.35 below the trunk's open top so that the limb grows out of the wood.
    const Shape limb = Bough(fork - Point(0, 0.35f, 0), {1.9f, 4, 0}, 0.19f);
    Shape shape = Trunk(fork, 0.23f) + limb.Around(3) + Foliage({2.2f, 0.8f, 2.2f}, 5, crown).At(0, 4.7f, 0);
    for (int i = 0; i < 3; ++i) {
        const Paint paint = i == 1 ? Leaf : crown.Shaded(-0.15f);
        // The turns of 0, 120 and 240 degrees are those that `Around(3)` gives the limbs, so each
        // limb ends in a clump. The clumps rise by 0.17 in turn to break the symmetry.
        shape += Foliage({1.6f, 0.65f, 1.6f}, 6 + i, paint).At(1.75f, 3.8f + 0.17f * i, 0).Turned(120.0f * i);
    }
    return shape;
}

Shape FlameTree(const Paint& blossom) {
    const Point fork(0, 1.6f, 0);
    const Shape limb = Bough(fork - Point(0, 0.3f, 0), {2.1f, 3.9f, 0}, 0.16f);
    // Limbs and side clumps are both turned by a further 60 degrees; changing one without the
    // other leaves bare limbs and floating clumps.
    Shape shape =
        Trunk(fork, 0.2f) + limb.Around(3).Turned(60) + Foliage({2.1f, 0.62f, 2.1f}, 15, blossom).At(0, 4.85f, 0);
    for (int i = 0; i < 3; ++i) {
        // The first clump has the full blossom colour, the second a darker one, and the third is
        // green.
        const Paint paint = i == 2 ? Leaf.Shaded(0.1f) : blossom.Shaded(-0.2f * i);
        shape += Foliage({1.5f, 0.5f, 1.5f}, 16 + i, paint).At(2, 4.1f + 0.12f * i, 0).Turned(120.0f * i + 60);
    }
    return shape;
}

Shape KapokTree() {
    const Shape trunk = Trunk({0, 5, 0}, 0.15f) + Bough({0, 2.5f, 0}, {1.3f, 2.75f, 0.2f}, 0.09f) +
                        Bough({0, 3.5f, 0}, {-1.05f, 3.7f, -0.3f}, 0.08f);
    // Flat tiers that shrink with height. The lower two swallow the tips of the boughs and the
    // last one covers the top of the trunk at 5.
    const Shape tiers = Foliage({1.6f, 0.5f, 1.6f}, 9, Leaf.Shaded(-0.1f)).At(0.25f, 2.8f, 0.05f) +
                        Foliage({1.25f, 0.46f, 1.25f}, 10, Leaf.Shaded(0.15f)).At(-0.2f, 3.85f, -0.1f) +
                        Foliage({0.85f, 0.42f, 0.85f}, 11, YoungLeaf).At(0, 5.05f, 0);
    return trunk + tiers;
}

Shape BambooClump() {
    Shape shape;
    for (int i = 0; i < 5; ++i) {
        const float height = 5.4f - 0.3f * static_cast<float>(i % 3);
        // Each culm leans along +x before it is turned into place. The remainders vary the heights
        // between 5.4, 5.1 and 4.8 and the reach between 1 and 1.35, so the five don't form a
        // regular ring.
        const Point tip(1 + 0.35f * static_cast<float>(i % 2), height, 0);
        const Shape culm = Limb({{0.1f, -0.1f, 0}, 0.08f}, {tip, 0.03f}, 3, YoungLeaf.Shaded(-0.35f), Ends::Open);
        // The turn by 90 degrees points the upper spray outward along the lean. The lower one can
        // sit at 0.7 of the tip because the culm starts almost at the origin.
        const Shape sprays = Frond(1.7f, 0.55f, Leaf.Shaded(0.1f)).Rotated({35, 90, 0}).At(tip) +
                             Frond(1.4f, 0.5f, Leaf.Shaded(-0.1f)).Rotated({20, 30, 0}).At(tip * 0.7f);
        shape += (culm + Translucent(sprays)).Turned(72.0f * static_cast<float>(i) + 15.0f * static_cast<float>(i % 2));
    }
    return shape;
}

Shape BananaClump() {
    const Shape fruit = Ball({0.17f, 0.3f, 0.17f}, 4, 3, Yellow.Shaded(-0.15f)).At(0.3f, 1.6f, -0.18f);
    // The smaller plant and the fruit go beyond `Range::Street`, which leaves the tall plant to
    // stand for the clump.
    return BananaPlant(2) + (fruit + BananaPlant(1.05f).Turned(70).At(-0.55f, 0, 0.3f)).Within(Range::Street);
}

Shape Shrub() {
    const Shape mounds = Foliage({0.34f, 0.42f, 0.34f}, 12, Leaf).At(-0.04f, 0.36f, 0.06f) +
                         Foliage({0.28f, 0.3f, 0.28f}, 13, YoungLeaf.Shaded(-0.2f)).At(0.22f, 0.17f, -0.1f) +
                         Foliage({0.28f, 0.26f, 0.3f}, 14, DeepLeaf.Shaded(0.3f)).At(-0.22f, 0.14f, -0.12f);
    // A hibiscus flower in the middle of every third face that sees the sky.
    Shape shape = mounds.Without([](Point center, glm::vec3) { return center.y < 0; });
    // Walks the untrimmed mounds, so adding flowers to `shape` can't disturb the loop. The step of
    // 3 is odd, which makes `i % 2` alternate between the two colours.
    for (std::size_t i = 0; i < mounds.Triangles().size(); i += 3) {
        const auto& [a, b, c] = mounds.Triangles()[i];
        if (a.normal.y < 0.1f) continue;
        const Point middle = (a.position + b.position + c.position) / 3.0f;
        const Shape face = Face({a.position, b.position, c.position}, i % 2 ? Rose : Magenta);
        // Moves the face to the origin so that it shrinks about its own middle, then puts it back
        // slightly off the leaf so the two don't share a plane.
        shape += face.At(-middle).Scaled(0.3f).At(middle + a.normal * 0.015f);
    }
    return shape;
}

Shape GrassClump() {
    Random random(7);
    Shape shape;
    for (int i = 0; i < 10; ++i) {
        const float height = random.Range(0.28f, 0.52f);
        // Short blades lean further out: one of 0.28 leans 0.34, one of 0.52 only 0.18.
        const Shape blade = Blade(height, 0.12f, 0.52f - height * 0.65f, i % 3 ? YoungLeaf : Leaf);
        // Each foot starts a little further out than the last, which spreads the blades in a
        // spiral.
        shape += blade.At(0, 0, 0.01f * i).Turned(GoldenAngle * i);
    }
    return Translucent(shape);
}

Shape Flowers() {
    const Paint petals[] = {Yellow, Magenta, Orange};
    Shape shape;
    for (int i = 0; i < 3; ++i) {
        const float height = 0.4f - 0.06f * i;
        // Placed at the tip of its stem, whose height and lean of 0.12 it must share, and tilted
        // outward.
        const Shape head = Blossom(0.085f, petals[i]).Rotated({35, 0, 0}).At(0, height, 0.12f);
        shape +=
            (Blade(height, 0.05f, 0.12f, Leaf) + head + Blade(0.2f, 0.09f, 0.17f, Leaf).Turned(60)).Turned(120.0f * i);
    }
    return Translucent(shape);
}

Shape LeafyPlant(float height, const Paint& paint) {
    // The tilts are all negative, so even the outermost leaves still point upward.
    return Rosette(PointedLeaf(height, paint), 7, -80, -42);
}

}  // namespace lumora::assetgen
