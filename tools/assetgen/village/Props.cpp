/*
 * Builds street furniture and household things from lathes, blocks, limbs and cut-outs, and
 * returns each as one `Shape`. A function makes its parts about the origin, moves them into place
 * and joins them with `+`. The order of the moves matters: a turn before `At` spins a part in
 * place, while a turn or `Around` after it carries the part round the prop. Offsets of a few
 * millimetres keep labels and strips clear of the surface behind them.
 */
#include "village/Props.h"

#include "village/Joinery.h"
#include "village/Plants.h"
#include "village/Roofs.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;

Shape Pole(const Point& from, const Point& to, float radius, const Paint& paint) {
    return Limb({from, radius}, {to, radius}, 4, paint, Ends::Open).Smoothed();
}

// The tape is 0.006 taller than the box and 0.006 longer at each end, and the label stands off the
// front by the same amount, so neither shares a plane with the cardboard, where they would
// flicker.
Shape Carton(const glm::vec3& size) {
    return Block(size, Cardboard).Shaded(-0.25f, 0.1f) + Block({0.08f, size.y + 0.006f, size.z + 0.012f}, Cream) +
           Panel(size.x * 0.22f, size.y * 0.25f, White).At(size.x * 0.28f, size.y * 0.35f, -size.z / 2 - 0.006f);
}

/// An earthenware vessel by its outer profile, filled with soil.
Shape Vessel(const Outline& profile, int sides, const Paint& paint) {
    // The last point of the profile is taken as the rim, radius in x and height in y, so a profile
    // must be listed from the bottom up and can't be empty. The soil has as many sides as the
    // wall, so their corners meet.
    const glm::vec2 rim = profile.back();
    return Lathe(profile, sides, paint, Ends::Open).Shaded(-0.35f, 0.2f) +
           Face(Ring(glm::vec2(rim.x), rim.y, sides), Soil).Flipped();
}

Shape Cloth(float width, float height, const Paint& paint) {
    return Cutout({{-width / 2, 0}, {width / 2, 0}, {width / 2, -height}, {-width / 2, -height}}, paint);
}

}  // namespace

Shape Bench() {
    const Shape plank = Box({1.7f, 0.05f, 0.2f}, Teak.Shaded(0.25f));
    const Shape side = Beam({0.7f, 0, 0.14f}, {0.7f, 0.9f, 0.28f}, {0.07f, 0.07f}, DarkWood) +
                       Block({0.07f, 0.42f, 0.36f}, DarkWood).At(0.7f, 0, -0.02f);
    // The back slats are narrowed to 0.15 before they are turned, while their width still lies
    // along z. Their step of 0.03 back for 0.19 up follows the side beams, which lean 0.14 over
    // 0.9.
    return plank.Repeated(2, {0, 0, 0.23f}).At(0, 0.44f, -0.14f) + side.BothSides() +
           plank.Scaled({1, 1, 0.75f}).Rotated({-80, 0, 0}).Repeated(2, {0, 0.19f, 0.03f}).At(0, 0.63f, 0.19f);
}

Shape Bin() {
    return Lathe({{0.2f, 0}, {0.26f, 0.66f}}, 7, Green, Ends::Open).Shaded(-0.4f, 0.1f) +
           Lathe({{0.29f, 0.64f}, {0.29f, 0.71f}, {0.12f, 0.83f}}, 7, Yellow) +
           Panel(0.14f, 0.18f, White).Rotated({-5, 180, 0}).At(0, 0.4f, 0.225f);
}

Shape Planter(float length) {
    const glm::vec2 plan(length, 0.55f);
    // The rim narrows the opening to `plan - 0.14`, while the soil just below it reaches `plan -
    // 0.1`, so the edge of the soil is hidden under the rim.
    Shape shape = Loft({Rectangle(plan - 0.14f, 0), Rectangle(plan, 0.4f)}, Brick, Ends::Open).Shaded(-0.35f, 0.1f) +
                  Loft({Rectangle(plan, 0.4f), Rectangle(plan - 0.14f, 0.42f)}, Cream, Ends::Open) +
                  Face(Rectangle(plan - 0.1f, 0.39f), Soil).Flipped();
    // A length of 1.2 gets 3 plants and a length of 2 gets 5; below 0.38 there are none. Set 0.34
    // apart about the middle, three plants stand at -0.34, 0 and 0.34.
    const int plants = static_cast<int>(length / 0.38f);
    for (int i = 0; i < plants; ++i) {
        const Shape plant = i % 2 ? Flowers() : Foliage({0.25f, 0.25f, 0.25f}, i, Leaf).At(0, 0.14f, 0);
        shape += plant.At((i - (plants - 1) / 2.0f) * 0.34f, 0.38f, 0);
    }
    return shape;
}

Shape Pot() {
    return (Vessel({{0.13f, 0}, {0.21f, 0.32f}}, 6, Clay) + LeafyPlant(0.45f, Leaf).At(0, 0.3f, 0)).Within(Range::Yard);
}

Shape LargePot() {
    return Vessel({{0.19f, 0}, {0.36f, 0.38f}, {0.24f, 0.6f}, {0.29f, 0.66f}}, 7, OldTile) +
           LeafyPlant(0.7f, DeepLeaf).At(0, 0.62f, 0) + Flowers().Scaled(1.3f).At(0, 0.64f, 0);
}

Shape BambooFence() {
    const Shape pale = Cutout({{-0.05f, 0}, {-0.05f, 0.92f}, {0.05f, 1}, {0.05f, 0}}, Bamboo).Shaded(-0.4f, 0.2f);
    const Shape rail = Pole({-1.62f, 0.3f, 0.03f}, {1.62f, 0.3f, 0.03f}, 0.035f, Bamboo.Shaded(-0.4f));
    return Row(pale.TwoSided(), 13, 0.23f) + rail.Repeated(2, {0, 0.42f, 0}) +
           Block({0.11f, 1.12f, 0.11f}, Bark).At(1.62f, 0, 0.03f).BothSides();
}

Shape ParasolTable() {
    const Shape stool = Lathe({{0.13f, 0}, {0.18f, 0.42f}}, 5, Teak).WithoutFacing({0, -1, 0}).At(0, 0, 0.8f);
    const Shape parasol =
        Lathe({{1, 1.95f}, {0, 2.4f}}, 8, Red, Ends::Open).PaintedWhere(White, [](Point p, glm::vec3) {
            // The product is near 0 toward the x and z axes and largest on the diagonals, 0.16
            // where both are 0.4, so the diagonal panels turn white and the others stay red.
            return std::abs(p.x * p.z) > 0.05f;
        });
    return Lathe({{0.55f, 0.7f}, {0.55f, 0.76f}}, 8, Pine) +
           Lathe({{0.22f, 0}, {0.07f, 0.7f}}, 5, DarkWood, Ends::Open) +
           Pole({0, 0.7f, 0}, {0, 2.35f, 0}, 0.03f, Bamboo) + parasol.TwoSided() + stool.Around(4);
}

Shape Pallet() {
    // Four steps of 0.2575 plus one board of 0.17 make 1.2, the length of the bearers, so these
    // numbers have to change together.
    return Row(Block({0.17f, 0.03f, 1}, Pine.Shaded(0.1f)), 5, 0.2575f).At(0, 0.11f, 0) +
           Block({1.2f, 0.11f, 0.1f}, Pine.Shaded(-0.4f)).Repeated(3, {0, 0, 0.45f}).At(0, 0, -0.45f);
}

Shape BoxStack() {
    return Carton({0.5f, 0.45f, 0.7f}).At(-0.25f, 0, 0) + Carton({0.42f, 0.45f, 0.55f}).Turned(-7).At(0.26f, 0, 0.04f) +
           Carton({0.55f, 0.42f, 0.5f}).Turned(16).At(-0.04f, 0.455f, 0.03f);
}

Shape Crate() {
    // Serves as a frame that puts the slats on the four faces. The side slats are scaled by 0.7,
    // as 0.85 * 0.7 = 0.595 fits the depth of 0.6.
    const Storey sides{{0.85f, 0.5f, 0.6f}};
    const Shape slat = Ledge(0.85f, 0.12f, 0.025f, Pine).Repeated(3, {0, 0.18f, 0}).At(0, 0.08f, 0);
    const Shape produce = Lump(glm::vec3(0.15f), 1, YoungLeaf).At(0, 0.48f, -0.13f) +
                          Lump(glm::vec3(0.14f), 2, Orange).At(0, 0.47f, 0.13f);
    return Block({0.85f, 0.44f, 0.6f}, DarkWood) + sides.Front(slat) + sides.Back(slat) +
           sides.Sides(slat.Scaled({0.7f, 1, 1})) + Row(produce, 3, 0.26f) +
           Block({0.08f, 0.54f, 0.08f}, Teak).At(0.42f, 0, 0.3f).BothSides().Around(2);
}

Shape Sack() {
    return Lathe({{0.22f, 0}, {0.29f, 0.2f}, {0.24f, 0.58f}, {0.06f, 0.7f}, {0.12f, 0.8f}}, 5, Cream)
        .Smoothed()
        .Shaded(-0.45f, 0.1f)
        .Within(Range::Yard);
}

Shape WashingLine() {
    const Outline shirt{{-0.33f, -0.06f}, {-0.16f, 0},     {0.16f, 0},       {0.33f, -0.06f}, {0.3f, -0.24f},
                        {0.18f, -0.2f},   {0.19f, -0.62f}, {-0.19f, -0.62f}, {-0.18f, -0.2f}, {-0.3f, -0.24f}};
    const Outline trousers{{-0.17f, 0}, {0.17f, 0},      {0.21f, -0.8f}, {0.05f, -0.8f},
                           {0, -0.25f}, {-0.05f, -0.8f}, {-0.21f, -0.8f}};
    const Shape sarong = Cloth(0.6f, 0.7f, Orange) + Cloth(0.6f, 0.1f, Butter).At(0, -0.7f, 0) +
                         Cloth(0.6f, 0.16f, OldTile).At(0, -0.8f, 0);
    const Shape washing = Cutout(shirt, White).At(-0.82f, 0, 0) + Cutout(trousers, Red).At(-0.24f, 0, 0) +
                          sarong.At(0.34f, 0, 0) + Cloth(0.34f, 0.55f, Sky).At(0.92f, 0, 0);
    // The garments hang down from y = 0, so the tilt of 9 degrees swings them about the line;
    // tilted after `At`, they would leave it.
    return Pole({1.25f, 0, 0}, {1.25f, 1.85f, 0}, 0.045f, Bamboo).BothSides() +
           Pole({-1.3f, 1.74f, 0}, {1.3f, 1.74f, 0}, 0.02f, Bamboo) +
           washing.TwoSided().Rotated({9, 0, 0}).At(0, 1.73f, 0);
}

Shape Rocks() {
    return (Lump({0.6f, 0.5f, 0.5f}, 3, Stone).At(-0.1f, 0.25f, 0) +
            Lump({0.3f, 0.24f, 0.3f}, 5, Stone).At(0.48f, 0.1f, -0.22f))
        .Shaded(-0.45f, 0.4f);
}

Shape BusStop() {
    // At z = 0.55 the roof has climbed 0.45 * 0.35 / 0.9 = 0.175 above its eaves at 2.3, to 2.475,
    // so posts of 2.45 reach up to it and don't end at the eaves.
    const Shape posts = Post(0.1f, 2.45f, Teal).At(1.4f, 0, 0.55f).BothSides().Around(2);
    const Shape board =
        Box({2.7f, 1, 0.05f}, White) + Row(Inlay(0.6f, 0.7f, Butter, 2), 2, 1.7f) + Inlay(0.8f, 0.7f, Sky, 2);
    return Plinth({3.1f, 0.1f, 1.5f}, Concrete) + posts + board.At(0, 1.55f, 0.55f) + Bench().At(0, 0.1f, 0.15f) +
           GableRoof({3.3f, 1.8f}, 0.45f, {Roofing::Kind::Sheets, Teal}).At(0, 2.3f, 0);
}

Shape RoadSign() {
    const Outline arrow{{-0.04f, -0.2f}, {-0.04f, 0.04f}, {-0.13f, 0.04f}, {0, 0.22f},
                        {0.13f, 0.04f},  {0.04f, 0.04f},  {0.04f, -0.2f}};
    const Shape diamond = Box({0.62f, 0.62f, 0.03f}, Charcoal) + Inlay(0.55f, 0.55f, Yellow);
    const Shape face = diamond.Rotated({0, 0, 45}) + Cutout(arrow, Charcoal).At(0, 0, -0.045f);
    return Pole({0, 0, 0}, {0, 2.3f, 0}, 0.04f, Steel) + Block({0.2f, 0.15f, 0.2f}, Concrete) +
           face.At(0, 2.25f, -0.04f).Around(2);
}

Shape StreetLight() {
    const Paint iron = Green.Shaded(-0.8f);
    const Shape bar = Post(0.03f, 0.22f, iron).At(0.16f, 3.4f, 0.16f);
    // The cup ends at 3.41 and the cap begins at 3.59, which centres the opening on 3.5, where the
    // lens goes. The bars, from 3.4 to 3.62, bridge it.
    return Lathe({{0.19f, 0}, {0.16f, 0.3f}, {0.09f, 0.4f}, {0.08f, 1}, {0.05f, 1.1f}, {0.045f, 3.25f}}, 6, iron) +
           Lathe({{0.06f, 3.22f}, {0.25f, 3.41f}}, 4, iron) + bar.Around(4) +
           Lathe({{0.42f, 3.59f}, {0.12f, 3.78f}, {0, 4}}, 4, iron);
}

Shape Flag(float height) {
    const auto stripe = [](float y, const Paint& paint) {
        const Points edge{{0, y, 0}, {0.45f, y - 0.04f, 0.12f}, {0.9f, y - 0.16f, -0.05f}};
        // The stripe hangs 0.3 below its upper edge, the same 0.3 by which the second stripe
        // starts lower, so that the two meet without a gap.
        const Point down(0, -0.3f, 0);
        return Face({edge[0] + down, edge[0], edge[1], edge[1] + down}, paint) +
               Face({edge[1] + down, edge[1], edge[2], edge[2] + down}, paint);
    };
    return Pole({0, 0, 0}, {0, height, 0}, 0.035f, Bamboo) +
           (stripe(height, Red) + stripe(height - 0.3f, White)).TwoSided();
}

Shape WaterTank(const Paint& paint) {
    return Lathe({{0.45f, 0}, {0.45f, 0.85f}, {0.15f, 1.1f}}, 7, paint).Smoothed(60).Shaded(-0.25f, 0.2f);
}

Shape WaterTower(float height, const Paint& paint) {
    const Shape leg = Limb({{0.42f, 0, 0.42f}, 0.045f}, {{0.36f, height, 0.36f}, 0.045f}, 3, Slate, Ends::Open);
    return leg.Around(4) + Box({0.95f, 0.08f, 0.95f}, Slate).At(0, height, 0) + WaterTank(paint).At(0, height, 0);
}

}  // namespace lumora::assetgen
