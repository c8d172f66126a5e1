/*
 * Assembles complete vehicles from the shared car parts and returns them as models. For each one a
 * hull is built from decks, then windows, doors, lamps and arches are printed on it, and solid
 * parts such as bumpers, mirrors and loads are added. The kitchen's truck is a root with wheels
 * and cargo doors as child nodes, and the delivery van has wheel nodes too; the others are merged
 * into a single node, wheels included. The truck and the lorry share one cabin, chassis and set of
 * axles, while the van, minibus and pick-up share the van's axles. Dimensions are tied together
 * across helpers, so a changed deck height or box edge usually has to be followed through to the
 * marks and loads placed on it.
 */
#include "vehicles/Vehicles.h"

#include "core/Math.h"
#include "vehicles/CarParts.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;

constexpr Paint KitchenGreen{0x3B8A73};
constexpr Axles TruckAxles{.front = 1.55f, .rear = -1.45f, .track = 1, .radius = .4f};

// The cargo box, outside.
constexpr float BoxHalfWidth = 1;
constexpr float BoxBack = -2.45f;
constexpr float BoxFront = .75f;
constexpr float BoxBottom = .84f;
constexpr float BoxTop = 2.6f;
constexpr float BoxWall = .08f;

// Either list may be empty, which callers use to print one end of a shape: the pick-up's tail
// lamps go on its base but its rear window on the cab, as those two backs lie at different z.
Shape NoseAndTail(const Shape& hull, const Marks& front, const Marks& back) {
    return Decals(hull, Side::Front, front, PaintLift) + Decals(hull, Side::Back, back, PaintLift);
}

/// A window that narrows toward the top, seen from the front or the back.
Marks Screen(float bottom, float top, float halfWidth) {
    // The corners run from the lower left one upward, as `Window` expects. The top is .07 narrower
    // on either side: a half width of .78 below becomes .71 above.
    return Window({{-halfWidth, bottom}, {.07f - halfWidth, top}, {halfWidth - .07f, top}, {halfWidth, bottom}});
}

/// The rear edge of a door and its handle, on a flank.
Marks Door(float z, float bottom, float top) {
    // On a flank x is the vehicle's z, so the handle at z + .16 lies ahead of the rear edge, just
    // below the top of the door.
    return Stroke({{z, bottom}, {z, top}}, .018f, Charcoal) +
           Marks{{Oblong({z + .16f, top - .1f}, {.16f, .04f}), Charcoal}};
}

/// The kitchen's name, 3.6 heights wide about `center`.
Marks Lettering(Vec2 center, float height, const Paint& paint) {
    // Drawn in units of the letter height, from x 0 to 3.6 on a baseline at y 0. The last outline
    // returns to its first point, and does so in the middle of a straight edge, so that the joint
    // does not fall on a corner.
    const std::vector<Outline> strokes{
        {{0, -.1f}, {0, 1}, {.45f, 1}, {.62f, .85f}, {.62f, .6f}, {.45f, .45f}, {0, .45f}},
        {{.3f, .45f}, {.64f, -.07f}},
        {{1.02f, 1.1f}, {1.02f, .18f}, {1.2f, 0}, {1.48f, 0}, {1.66f, .18f}, {1.66f, 1.1f}},
        {{2.08f, 1.1f}, {2.08f, 0}, {2.68f, 0}},
        {{3.28f, 0},
         {3.12f, 0},
         {2.94f, .18f},
         {2.94f, .82f},
         {3.12f, 1},
         {3.42f, 1},
         {3.6f, .82f},
         {3.6f, .18f},
         {3.42f, 0},
         {3.28f, 0}}};
    Marks marks;
    for (Outline stroke : strokes) {
        // (1.8, .5) is the middle of the word, so subtracting it before scaling centres the word
        // on `center`. At a height of .46 the word is about 1.66 wide. `stroke` is a copy, because
        // its points are overwritten here.
        for (Vec2& p : stroke) p = center + (p - Vec2(1.8f, .5f)) * height;
        marks = marks + Stroke(stroke, .22f * height, paint);
    }
    return marks;
}

/// A bowl of rice with a leaf on it.
Marks Emblem(Vec2 center, float radius) {
    // Laid out on a disc of radius 1 about the origin and moved to its place below. The bowl is
    // one layer above the rice and starts at y 0, so it hides the lower half of that oval and
    // leaves a heap showing over the rim.
    Marks marks{{Oval({0, 0}, {1, 1}, 16), Yellow},
                {Oval({0, 0}, {.52f, .42f}, 10), White, 2},
                {{{-.7f, 0}, {.7f, 0}, {.58f, -.38f}, {.28f, -.62f}, {-.28f, -.62f}, {-.58f, -.38f}}, KitchenGreen, 3},
                {{{0, .3f}, {.05f, .62f}, {.42f, .76f}, {.36f, .42f}}, Leaf, 3}};
    for (Mark& mark : marks) {
        for (Vec2& p : mark.outline) p = center + p * radius;
    }
    return marks;
}

/// The cab-over cabin of the truck and the lorry, on their chassis.
Shape TruckFront(const Paint& paint, const Paint& roof) {
    // A deck's paint covers the band above it, so `paint` reaches from .45 to 1.3 and `roof`
    // covers the rest, including the window band.
    const Shape cab = Hull({{.45f, 1.9f, .85f, 2.48f, paint},
                            {1.3f, 1.9f, .85f, 2.48f, roof},
                            {2.05f, 1.76f, .85f, 2.22f, roof},
                            {2.16f, 1.56f, .92f, 2.06f, roof}});
    const Marks flank = Window({{1.17f, 1.4f}, {1.17f, 1.95f}, {2.06f, 1.95f}, {2.25f, 1.4f}}) + Door(1.06f, .8f, 1.3f);
    const Marks wipers = Stroke({{-.55f, 1.4f}, {-.15f, 1.5f}}, .02f, Charcoal, 4) +
                         Stroke({{.1f, 1.4f}, {.5f, 1.5f}}, .02f, Charcoal, 4);
    // The top lies at .66 + .18 = .84, which is `BoxBottom`, so a box or bed rests directly on it.
    // It runs from z -2.4 to .9 and so reaches .05 under the cab, whose back is at .85.
    const Shape chassis = Box({1.3f, .36f, 3.3f}, Charcoal).At(0, .66f, -.75f);
    const Shape tank = BevelledBox({.4f, .36f, .95f}, .07f, Steel).At(.72f, .6f, .05f);
    const Shape mudFlap = Box({.32f, .58f, .03f}, Charcoal).At(.84f, .55f, -1.98f);
    const Shape lampBar = Box({1.86f, .28f, .06f}, Slate).At(0, .7f, -2.42f);
    // The tail lamps are printed on the lamp bar and not on the cab, because the cab's back is in
    // the middle of the vehicle. Wheels are left out: the truck adds them as nodes and the lorry
    // as part of its shape.
    return cab + Flanks(cab, flank + WheelArches(TruckAxles)) +
           NoseAndTail(cab, Screen(1.4f, 1.97f, .78f) + wipers + Nose({.68f, 1}), {}) + Mirrors({.91f, 1.5f, 2.25f}) +
           chassis + (tank + mudFlap).BothSides() + lampBar + NoseAndTail(lampBar, {}, TailLamps({.76f, .75f})) +
           Bumper(1.98f, .55f, 2.48f, Slate) + Bumper(1.9f, .46f, -2.44f, Slate);
}

Shape CargoBox() {
    const float length = BoxFront - BoxBack;
    const float height = BoxTop - BoxBottom;
    const Vec2 middle((BoxFront + BoxBack) / 2, (BoxTop + BoxBottom) / 2);
    // The outer face is at .985, while posts and slabs reach 1. The step of .015 keeps the faces
    // from lying in one plane, where they would flicker, and lets the frame stand out.
    const Shape wall =
        Box({BoxWall, height - 2 * BoxWall, length}, White).At(BoxHalfWidth - BoxWall / 2 - .015f, middle.y, middle.x);
    const auto slab = [&](float y, const Paint& paint) {
        return Box({2 * BoxHalfWidth, BoxWall, length + .03f}, paint).At(0, y, middle.x);
    };
    const auto post = [&](float z) {
        return Box({.1f, height - 2 * BoxWall, .08f}, Steel).At(BoxHalfWidth - .05f, middle.y, z);
    };

    // Side walls, posts, floor, roof and a front panel, but no back: that end is left open for the
    // two cargo doors.
    Shape box = (wall + post(BoxBack + .03f) + post(BoxFront - .03f)).BothSides() +
                slab(BoxBottom + BoxWall / 2, Steel) + slab(BoxTop - BoxWall / 2, Steel.Shaded(.5f)) +
                Box({1.8f, height - 2 * BoxWall, BoxWall}, White).At(0, middle.y, BoxFront - BoxWall / 2);
    box += BevelledBox({1.1f, .32f, .42f}, .06f, White).At(0, 2.38f, BoxFront + .19f);  // The cooling unit.

    // Each flank is printed as seen from outside, so that the name reads forward on both.
    const Marks livery =
        Marks{{Oblong({0, 1.08f}, {length, .34f}), KitchenGreen}, {Oblong({0, 1.32f}, {length, .07f}), Yellow}} +
        Emblem({-.98f, 1.95f}, .42f) + Lettering({.5f, 1.95f}, .46f, KitchenGreen);
    // The wall is first moved so that its middle is at z 0, since the half turn made by `Around`
    // goes about the origin. With the box's middle at z -.85, turning the print in place would put
    // the second copy around +.85, off the wall.
    const Shape print = Decals(wall.At(0, 0, -middle.x), Side::Right, livery, PaintLift);
    return box + print.Around(2).At(0, 0, middle.x);
}

// Modelled as the +x door with its hinge edge at the origin and the leaf reaching toward -x, so
// that turning the node swings the door. `side` is 1 or -1 and mirrors shape and position
// together. Leaves of .975 hung at ±.98 leave a gap of .01 in the middle.
ModelNode CargoDoor(const char* name, float side) {
    constexpr float Width = BoxHalfWidth - .025f;
    constexpr float Height = BoxTop - BoxBottom - BoxWall;
    const Shape leaf = Box({Width, Height, .04f}, White).At(-Width / 2, Height / 2, -.02f);
    // The node stands at y .88, so these bands at .2 and .44 come out at 1.08 and 1.32, level with
    // the stripes on the flanks of the box. Change them together.
    const Marks bands{{Oblong({-Width / 2, .2f}, {Width, .34f}), KitchenGreen},
                      {Oblong({-Width / 2, .44f}, {Width, .07f}), Yellow}};
    const Shape lockBar = Box({.035f, Height, .03f}, Steel.Shaded(-.3f)).At(.14f - Width, Height / 2, -.055f) +
                          Box({.22f, .045f, .03f}, Charcoal).At(.24f - Width, .62f, -.06f);
    const Shape hinges = Box({.2f, .06f, .02f}, Slate).At(-.1f, .6f, -.05f).Repeated(2, {0, .8f, 0});
    const Marks emblem = Emblem({-.43f, 1.02f}, .27f);
    const Shape door = leaf + Decals(leaf, Side::Back, bands + emblem, PaintLift) + lockBar + hinges;
    return {.name = name,
            .shape = door.Scaled({side, 1, 1}),
            .position = {side * (BoxHalfWidth - .02f), BoxBottom + BoxWall / 2, BoxBack - .02f}};
}

constexpr Axles VanAxles{.front = 1.2f, .rear = -1.15f, .track = .92f, .radius = .34f};

/// A one-box van without wheels, with `flank` printed behind its front doors.
Shape VanBody(const Paint& lower, const Paint& upper, const Marks& flank) {
    // The step from front 1.98 to 1.8 between the second and third deck forms the short bonnet;
    // from there the front slopes back to 1.16 at the roof.
    const Shape hull = Hull({{.32f, 1.76f, -1.95f, 1.98f, lower},
                             {1.02f, 1.78f, -1.97f, 1.98f, lower},
                             {1.16f, 1.76f, -1.96f, 1.8f, upper},
                             {1.84f, 1.6f, -1.86f, 1.36f, upper},
                             {1.95f, 1.38f, -1.72f, 1.16f, upper}});
    const Marks cab = Window({{.6f, 1.23f}, {.6f, 1.74f}, {1.24f, 1.74f}, {1.57f, 1.23f}}) + Door(.5f, .4f, 1.14f);
    return hull + Flanks(hull, cab + flank + WheelArches(VanAxles)) +
           NoseAndTail(hull, Screen(1.23f, 1.76f, .7f) + Nose({.6f, .83f}),
                       Screen(1.27f, 1.72f, .66f) + TailLamps({.66f, .92f})) +
           Mirrors({.86f, 1.22f, 1.55f}) + Bumper(1.82f, .44f, 1.99f, Slate) + Bumper(1.82f, .44f, -1.97f, Slate);
}

/// An open bed with slatted sides, from `back` to `front`.
Shape CargoBed(float halfWidth, float floor, float height, float back, float front, const Paint& paint) {
    // Built with its back end at z 0 and its floor at y 0; the return line moves the whole bed
    // into place.
    const float length = front - back;
    const Shape flank = Box({.06f, height, length}, paint).At(halfWidth - .03f, height / 2, length / 2);
    // The first stake stands at .05 and the last at length - .05, with the others evenly between.
    // A bed 2.27 long gets a spacing of about .723.
    const Shape stakes = Block({.05f, height + .04f, .08f}, paint.Shaded(-.4f))
                             .At(halfWidth, 0, .05f)
                             .Repeated(4, {0, 0, (length - .1f) / 3});
    const Shape rail = Box({.03f, .05f, length}, White).At(halfWidth, height * .6f, length / 2);
    const Shape gates =
        Box({2 * halfWidth - .12f, height, .06f}, paint).At(0, height / 2, .03f).Repeated(2, {0, 0, length - .06f});
    const Shape deck = Box({2 * halfWidth, .06f, length}, Slate).At(0, -.03f, length / 2);
    return ((flank + stakes + rail).BothSides() + gates + deck).At(0, floor, back);
}

// The yaw is derived from the position, so a load looks carelessly stacked yet comes out the same
// on every run. It stays within 17 degrees either way: x .42 and z -2 give about 16 degrees. The
// turn precedes the move, so the sack spins about its own middle.
Shape Sack(float x, float y, float z, const Paint& paint) {
    return BevelledBox({.78f, .34f, .62f}, .12f, paint)
        .Smoothed()
        .Shaded(-.35f, .1f)
        .Turned(17 * std::sin(9 * z + x))
        .At(x, y, z);
}

Model OnePiece(const char* name, const Shape& shape) {
    return {{.name = name, .shape = shape}};
}

}  // namespace

Model BoxTruck() {
    // The collider is one block for cab and cargo box together, from y .2 up to 2.6, the top of
    // the box. The doors are appended after the four wheels.
    ModelNode root{.name = "RuloBoxTruck",
                   .shape = TruckFront(KitchenGreen, White) + CargoBox(),
                   .colliders = {{{0, 1.4f, 0}, {2, 2.4f, 5}}},
                   .components = {"RuloTruckBody"},
                   .children = WheelNodes(TruckAxles, "RULO")};
    root.children.push_back(CargoDoor("RULO_BoxDoor_l", -1));
    root.children.push_back(CargoDoor("RULO_BoxDoor_r", 1));
    return {root};
}

Model DeliveryVan() {
    return {{.name = "DeliveryVan",
             .shape = VanBody(KitchenGreen, White, Emblem({-.7f, 1.49f}, .28f)),
             .colliders = {{{0, 1.05f, 0}, {1.8f, 1.8f, 4}}},
             .children = WheelNodes(VanAxles, "Van")}};
}

Model Minibus() {
    Marks flank{{Oblong({-.7f, .93f}, {2.3f, .09f}), Yellow}};
    // Windows .6 long at a pitch of .72, which leaves pillars of .12. The last one ends at z .39,
    // clear of the front door's edge at .5.
    for (const float z : {-1.65f, -.93f, -.21f}) {
        flank = flank + Window({{z, 1.23f}, {z, 1.74f}, {z + .6f, 1.74f}, {z + .6f, 1.23f}});
    }
    const Shape rack = Beam({.58f, 2, -1.5f}, {.58f, 2, .3f}, {.04f, .1f}, Steel).BothSides();
    const Shape luggage =
        Sack(0, 2.1f, -1.05f, Thatch) + Block({.6f, .3f, .5f}, Cardboard).Turned(8).At(.1f, 1.95f, -.25f);
    const Shape routeSign = BevelledBox({.7f, .18f, .14f}, .03f, Yellow).At(0, 2.03f, .95f);
    return OnePiece("Minibus", VanBody(Blue.Shaded(.35f), Sky, flank) + Wheels(VanAxles) + rack + luggage + routeSign);
}

Model PickUp() {
    // The base ends at .82 with the same width at which the cab begins, so the flanks continue
    // without a step. Two hulls are needed because the cab is much shorter than the base, and a
    // single stack of decks would join their backs with a slope.
    const Shape base = Hull({{.34f, 1.76f, -1.97f, 1.98f, White}, {.82f, 1.76f, -1.97f, 1.98f, White}});
    const Shape cab = Hull({{.82f, 1.76f, .35f, 1.98f, White},
                            {1.14f, 1.76f, .35f, 1.94f, White},
                            {1.8f, 1.6f, .38f, 1.55f, White},
                            {1.9f, 1.4f, .46f, 1.38f, White}});
    const Shape hull = base + cab;
    const Marks flank = Window({{.64f, 1.2f}, {.64f, 1.7f}, {1.42f, 1.7f}, {1.72f, 1.2f}}) + Door(.55f, .4f, 1.12f);
    Shape melons;
    for (int i = 0; i < 8; ++i) {
        // Three to a row by integer division, so eight melons fill two rows and two places of the
        // third. Odd ones sit .1 higher and are darker. Melon 7 is at x 0, y 1.28, z -.71.
        const Vec3 place(.5f * (i % 3 - 1), 1.18f + .1f * (i % 2), -1.55f + .42f * (i / 3));
        melons += Ball({.25f, .24f, .28f}, 6, 4, i % 2 ? DeepLeaf : Leaf).Smoothed().Shaded(-.4f, .3f).At(place);
    }
    return OnePiece(
        "PickUp", hull + Flanks(hull, flank + WheelArches(VanAxles)) +
                      NoseAndTail(hull, Screen(1.21f, 1.72f, .7f) + Nose({.6f, .82f}), {}) +
                      NoseAndTail(base, {}, TailLamps({.64f, .72f})) + NoseAndTail(cab, {}, Screen(1.35f, 1.7f, .55f)) +
                      CargoBed(.88f, .88f, .36f, -1.97f, .3f, Teal) + melons + Sack(-.3f, 1.12f, -.15f, Cream) +
                      Mirrors({.86f, 1.2f, 1.7f}) + Bumper(1.82f, .44f, 1.99f, Charcoal) +
                      Bumper(1.7f, .42f, -1.97f, Charcoal) + Wheels(VanAxles));
}

Model Hatchback() {
    constexpr Axles CarAxles{.front = 1.15f, .rear = -1.15f, .track = .9f, .radius = .33f};
    // Between .84 and 1.02 the front moves back from 1.82 to .95, which makes the nearly flat
    // bonnet; above that the steeper band up to 1.52 carries the windscreen.
    const Shape hull = Hull({{.26f, 1.72f, -1.82f, 1.84f, Red},
                             {.84f, 1.74f, -1.84f, 1.82f, Red},
                             {.93f, 1.72f, -1.82f, 1.6f, Red},
                             {1.02f, 1.7f, -1.8f, .95f, Red},
                             {1.52f, 1.46f, -1.52f, .34f, White},
                             {1.6f, 1.24f, -1.36f, .1f, White}});
    // The two windows leave a pillar from z -.42 to -.28, and the door's edge at -.35 runs down
    // its middle.
    const Marks flank = Window({{-.28f, 1.07f}, {-.28f, 1.45f}, {.25f, 1.45f}, {.7f, 1.07f}}) +
                        Window({{-1.45f, 1.07f}, {-1.27f, 1.45f}, {-.42f, 1.45f}, {-.42f, 1.07f}}) +
                        Door(-.35f, .34f, 1);
    return OnePiece("Hatchback", hull + Flanks(hull, flank + WheelArches(CarAxles)) +
                                     NoseAndTail(hull, Screen(1.07f, 1.46f, .66f) + Nose({.58f, .69f}),
                                                 Screen(1.1f, 1.45f, .64f) + TailLamps({.63f, .86f})) +
                                     Mirrors({.83f, 1.02f, .72f}) + Bumper(1.78f, .38f, 1.85f, Slate) +
                                     Bumper(1.78f, .38f, -1.84f, Slate) + Wheels(CarAxles));
}

Model Lorry() {
    Shape load;
    for (int row = 0; row < 4; ++row) {
        const float z = -2 + .75f * row;
        // The centres are level with the top of the bed's sides, .9 + .85 = 1.75, so the upper
        // half of a sack shows. Four rows of two are topped by three sacks along the middle, as
        // row 0 has no row behind it to lean on.
        load += Sack(.42f, 1.75f, z, row % 2 ? Cream : Thatch).BothSides();
        if (row > 0) load += Sack(0, 2.03f, z - .3f, Cream);
    }
    return OnePiece("Lorry", TruckFront(Yellow, Yellow) + CargoBed(.96f, .9f, .85f, BoxBack, BoxFront, Green) + load +
                                 Wheels(TruckAxles));
}

}  // namespace lumora::assetgen
