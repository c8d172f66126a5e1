/*
 * Builds the shop, the warehouse, the security post and the farm buildings, each as a shape
 * together with the width and depth of its ground. A `Storey` gives the box of the walls, and its
 * `Front`, `Back` and `Sides` carry doors, windows and gables, made about the origin, to those
 * walls. The eaves are set a little below the wall tops, so that the roof closes over them. Bodies
 * are often shifted toward +z, which leaves room at the front for goods or a porch.
 */
#include "village/Workplaces.h"

#include "village/Props.h"
#include "village/Roofs.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;

constexpr Roofing Thatching{Roofing::Kind::Thatch, Thatch, Thatch.Shaded(-0.5f)};

Shape Granary() {
    const Shape stilt = Post(0.2f, 1, DarkWood) + Lathe({{0.32f, 0}, {0.2f, 0.25f}}, 4, Stone);
    // Widens with height as measured from the floor of the store, so it has to act before `At`
    // lifts the store by 1.05. At the top, y = 1.8, the width of 2.2 becomes 2.2 * 1.216 = 2.68,
    // which matches the gable of 2.7.
    const auto flared = [](Point p) { return p * Point(1 + 0.12f * p.y, 1, 1 + 0.05f * p.y); };
    const Storey store{{2.2f, 1.8f, 2.8f}};
    const Shape hatch = Inlay(0.8f, 0.9f, DarkWood, 2).At(0, 1.2f, 0);
    // The rungs step 0.17 back for 0.38 up, which is the slope of the rails, 0.8 over 1.8.
    const Shape ladder = Beam({0.28f, 0, -2.3f}, {0.28f, 1.8f, -1.5f}, {0.06f, 0.06f}, Pine).BothSides() +
                         Box({0.56f, 0.05f, 0.06f}, Pine).Repeated(4, {0, 0.38f, 0.17f}).At(0, 0.35f, -2.15f);
    return stilt.At(0.95f, 0, 1.2f).BothSides().Around(2) + Box({2.5f, 0.16f, 3.1f}, Teak).At(0, 1, 0) + ladder +
           (store.Boarded(Bamboo, DarkWood) + store.Front(hatch)).Deformed(flared).At(0, 1.05f, 0) +
           Gable(2.7f, 1.7f, Teak, DarkWood).At(0, 2.85f, -1.53f).Around(2) +
           GableRoof({4, 3.7f}, 2.3f, Thatching).Turned(90).At(0, 2.35f, 0);
}

Shape Haystack() {
    return Lathe({{0.95f, 0}, {1.1f, 0.7f}, {0.75f, 1.6f}, {0.05f, 2.2f}, {0.03f, 2.7f}}, 7, Thatch, Ends::Open)
        .Shaded(-0.3f, 0.7f);
}

Shape Buffalo() {
    const Shape leg = Limb({{0.24f, 0.8f, 0}, 0.17f}, {{0.24f, 0, 0}, 0.08f}, 4, Slate, Ends::Open);
    const Shape horn =
        Tube({{{0.1f, 1.28f, -1.05f}, 0.07f}, {{0.48f, 1.36f, -0.98f}, 0.06f}, {{0.42f, 1.66f, -0.9f}, 0}}, 3, Cream,
             Ends::Open);
    // The ball is long in y until the turn by 90 degrees lays that axis along z. The legs start at
    // 0.8, inside the body, whose underside is at 0.49, so their open tops are hidden.
    return Ball({0.48f, 0.95f, 0.46f}, 6, 4, Slate).Rotated({90, 0, 0}).At(0, 0.95f, 0) +
           Limb({{0, 1.18f, -0.85f}, 0.3f}, {{0, 0.88f, -1.42f}, 0.15f}, 5, Slate.Shaded(0.2f)) + horn.BothSides() +
           leg.BothSides().Repeated(2, {0, 0, 1}).At(0, 0, -0.5f);
}

/// The hollow log that is beaten to raise the alarm.
Shape SlitDrum() {
    return Cylinder(0.13f, 0.8f, 6, Red.Shaded(-0.3f)) + Panel(0.05f, 0.5f, Charcoal).At(0, 0.4f, -0.125f) +
           Post(0.02f, 0.5f, Bamboo).At(0, 0.8f, 0);
}

}  // namespace

Building Shop() {
    const Storey hall{{11.6f, 3.7f, 6.4f}};
    const Shape display = Window(3, 1.7f, 3, White).At(0, 1.5f, 0) + Row(Crate(), 2, 1.2f).At(0, 0, -0.6f);
    const Shape front = Door(1.8f, White, Red) + Row(display, 2, 7) + Awning(11.4f, 1.5f, Red).At(0, 3.1f, 0);
    // The roof overhangs the front wall by 0.6 and climbs 2.3 over a run of 3.8. From eaves at 3.5
    // it is therefore at about 3.86 above the wall, and covers its top at 3.7.
    const Shape body = hall.Plastered(Cream, Red) + hall.Front(front) +
                       hall.Sides(Row(Window(1.3f, 1.2f, 2, White), 2, 3).At(0, 1.8f, 0)) +
                       hall.Back(Row(Window(1.3f, 1.2f, 2, White), 2, 5).At(0, 1.8f, 0)) +
                       HipRoof({12.8f, 7.6f}, 6.5f, 2.3f, {}).At(0, 3.5f, 0);
    return {Plinth({12, 0.2f, 8}, Concrete) + body.At(0, 0.2f, 0.6f), {12, 8}};
}

Building Warehouse() {
    const Storey hall{{11.6f, 4.9f, 6.6f}};
    const Roofing sheets{Roofing::Kind::Sheets, Teal.Shaded(0.1f)};
    const Shape clerestory = Row(Window(1.5f, 0.6f, 3, White), 2, 3).At(0, 3.95f, 0);
    const Shape piers = Row(Ledge(0.4f, 4.9f, 0.12f, White), 2, 11.2f).At(0, 2.45f, 0);
    const Shape front = Row(RollerDoor(3, 2.7f, Zinc), 2, 6.2f) + Door(1, White, Teal) + piers +
                        LeanTo(10.6f, 1.1f, 0.35f, sheets).At(0, 2.95f, 0) + Row(Sack(), 2, 0.55f).At(-1.2f, 0, -0.6f) +
                        BoxStack().At(5.2f, 0, -0.65f);
    // `Around` copies the clerestory from the back wall to the front one, which is why `front`
    // doesn't list it.
    const Shape body = hall.Plastered(Cream, Teal) + hall.Front(front) + hall.Back(piers) +
                       hall.Back(Row(clerestory, 2, 6)).Around(2) +
                       hall.Sides(clerestory + Gable(6.6f, 1.45f, Cream, Teal).At(0, 4.9f, 0)) +
                       GableRoof({12.6f, 7.4f}, 1.65f, sheets).At(0, 4.78f, 0);
    return {Plinth({12, 0.25f, 8}, Concrete) + body.At(0, 0.25f, 0.5f), {12, 8}};
}

Building SecurityPost() {
    const Storey office{{3.7f, 2.9f, 4.6f}};
    const Shape window = Window(1.3f, 1.1f, 2, White).At(0, 1.55f, 0);
    const Shape room = office.Plastered(White, Navy) + office.Sides(Row(window, 2, 2.1f)) + office.Back(window) +
                       office.Front(Door(0.9f, White, Navy).At(-1, 0, 0) + window.At(0.7f, 0, 0));
    Shape column = Post(0.2f, 2.9f, White);
    // Bands 0.25 high at every 0.5 leave white gaps of the same height. They are 0.03 wider than
    // the post, so that they stand clear of its faces.
    for (int band = 0; band < 3; ++band) column += Block({0.23f, 0.25f, 0.23f}, Red).At(0, 0.5f * band, 0);
    const Shape porch = (column.At(1.75f, 0, -3.7f) + Railing(2.9f, Navy).Turned(90).At(1.75f, 0, -2.2f)).BothSides() +
                        Bench().Turned(90).At(1.3f, 0, -2.2f) + SlitDrum().At(-1.2f, 1.5f, -3.7f);
    const Shape roof = HipRoof({8.8f, 5}, 4.8f, 1.5f, {.paint = Slate.Shaded(0.3f)}).Turned(90);
    const Shape post = room.At(0, 0, 1.55f) + porch + roof.At(0, 2.75f, 0) + Flag(6).At(1.9f, 0, 3.9f);
    return {Plinth({4, 0.25f, 8}, Concrete) + post.At(0, 0.25f, 0), {4, 8}};
}

Building RiceBarns() {
    return {Granary().At(-2.1f, 0, 0.5f) + Granary().Scaled(0.85f).At(2.1f, 0, 0.7f) +
                Row(Sack(), 2, 0.6f).At(0.3f, 0, -1.9f),
            {8, 5.4f}};
}

Building BuffaloShed() {
    // Places the posts and rails, but gets no walls of its own.
    const Storey pen{{5.6f, 2.6f, 4.4f}};
    // One metre long, so that scaling x by a length gives rails of that length: 5.6 at the back,
    // 4.4 at the sides and 2.8 for one half of the front. The half toward +x stays open.
    const Shape rail = Box({1, 0.1f, 0.08f}, Bamboo).Repeated(3, {0, 0.4f, 0}).At(0, 0.35f, 0);
    const Shape posts = Row(Post(0.18f, 2.6f, Bark), 3, 2.8f);
    const Shape shed = Block({5.8f, 0.08f, 4.6f}, Thatch.Shaded(-0.2f)) + pen.Front(posts) +
                       pen.Back(posts + rail.Scaled({5.6f, 1, 1})) + pen.Sides(rail.Scaled({4.4f, 1, 1})) +
                       pen.Front(rail.Scaled({2.8f, 1, 1}).At(-1.4f, 0, 0)) +
                       Buffalo().Turned(20).At(1.3f, 0.08f, -0.6f) +
                       HipRoof({6.8f, 5.6f}, 2.6f, 2, Thatching).At(0, 2.3f, 0);
    return {shed.At(-1.3f, 0, 0) + Haystack().At(3.1f, 0, -0.8f), {8.6f, 5}};
}

Building RiceMill() {
    const Storey barn{{8, 3.2f, 4.6f}};
    // The door is 2.3 wide and 2.5 high, so its diagonal stands at about 42 degrees and is 3.4
    // long; at 3.1 the braces stay within it.
    const Shape brace = Inlay(0.14f, 3.1f, Cream, 2).Rotated({0, 0, 42}).BothSides();
    const Shape doors =
        (Inlay(2.3f, 2.5f, DarkWood) + brace).At(0, 1.25f, 0) + Ledge(3, 0.14f, 0.1f, Cream).At(0, 2.55f, 0);
    const Shape body = barn.Boarded(Teak.Shaded(0.15f), DarkWood) +
                       barn.Front(doors + Row(Window(1, 0.8f, 2, Cream), 2, 5.4f).At(0, 1.8f, 0)) +
                       barn.Sides(Gable(4.6f, 1.35f, Bamboo, DarkWood).At(0, 3.2f, 0)) +
                       GableRoof({9, 5.6f}, 1.65f, {Roofing::Kind::Sheets, Rust, Zinc}).At(0, 2.96f, 0);
    // The heap starts at 0.07, on top of the mat, and reaches 1.24 by 0.52 from its middle, within
    // the mat's 1.5 by 0.6.
    const Shape grain =
        Block({3, 0.07f, 1.2f}, Blue) + Lathe({{0.95f, 0.07f}, {0, 0.45f}}, 7, Butter).Scaled({1.3f, 1, 0.55f});
    // The grain and the sacks keep to the barn's front wall, so that the footprint ends where the mill is seen to.
    return {body.At(0, 0, 0.35f) + grain.At(-2.4f, 0, -2.05f) + Row(Sack(), 3, 0.58f).At(2.6f, 0, -2.3f), {8.4f, 5.4f}};
}

}  // namespace lumora::assetgen
