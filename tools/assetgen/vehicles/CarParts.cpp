/*
 * Builds the parts that vehicles share and hands them back as shapes, flat marks or model nodes. A
 * body is a stack of level outlines joined band by band. Marks are outlines with a paint and a
 * layer; callers gather them first and then print them onto a finished hull, so the hull has to
 * exist before its marks can be placed. Wheels take their position from the axles, either merged
 * into the body or as separate nodes about their own hubs.
 */
#include "vehicles/CarParts.h"

#include "core/Math.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;

constexpr float TyreWidth = .26f;
constexpr float CornerCut = .11f;
constexpr Paint Tint{0x35576B};

Point Hub(const Axles& axles, float z) {
    return {axles.track - TyreWidth / 2, axles.radius, z};
}

Points DeckRing(const Deck& deck) {
    Points ring = Rectangle({deck.width, deck.front - deck.back}, deck.y, CornerCut);
    for (Point& p : ring) p.z += (deck.front + deck.back) / 2;
    return ring;
}

}  // namespace

Shape Hull(const std::vector<Deck>& decks) {
    // `decks` must not be empty. The lowest and the highest outline become the two caps, and the
    // upper one is flipped so that it faces the other way. The bands between them are lofted pair
    // by pair with open ends, because one loft takes a single paint.
    Shape hull = Face(DeckRing(decks.front()), Charcoal) + Face(DeckRing(decks.back()), decks.back().paint).Flipped();
    for (std::size_t i = 1; i < decks.size(); ++i) {
        hull += Loft({DeckRing(decks[i - 1]), DeckRing(decks[i])}, decks[i - 1].paint, Ends::Open);
    }
    return hull.Smoothed(16).Shaded(-.2f, .12f);
}

Shape Flanks(const Shape& hull, const Marks& marks) {
    return Decals(hull, Side::Right, marks, PaintLift).BothSides();
}

Marks Window(const Outline& pane) {
    constexpr float Seal = .03f;
    const Vec2 center = (pane[0] + pane[1] + pane[2] + pane[3]) / 4.f;
    Outline seal = pane;
    for (Vec2& p : seal) p += glm::sign(p - center) * Seal;
    const auto along = [&](float bottom, float top) {
        // Corners 0 and 3 bound the lower edge, 1 and 2 the upper one. The streak starts 15% along
        // the lower and 40% along the upper edge and covers 16% of both, so it leans but stays
        // inside a pane with slanted ends.
        return Outline{Lerp(pane[0], pane[3], bottom), Lerp(pane[1], pane[2], top), Lerp(pane[1], pane[2], top + .16f),
                       Lerp(pane[0], pane[3], bottom + .16f)};
    };
    return {{seal, Charcoal}, {pane, Tint, 2}, {along(.15f, .4f), Tint.Shaded(.9f), 3}};
}

Marks Nose(Vec2 lamp) {
    // Fills the space between the lamp housings less .05 on either side: with lamps at ±.68 the
    // housings end at ±.51, and the grille is .92 wide, to ±.46.
    const float grille = 2 * lamp.x - .44f;
    Marks nose = Paired({{Oblong(lamp, {.34f, .22f}, .04f), Charcoal},
                         {Oblong(lamp - Vec2(.04f, 0), {.21f, .17f}, .04f), Cream.Shaded(.6f), 2},
                         {Oblong(lamp + Vec2(.11f, 0), {.07f, .15f}), Orange, 2}});
    nose.push_back({Oblong({0, lamp.y}, {grille, .2f}, .03f), Charcoal});
    for (const float y : {-.04f, .04f}) nose.push_back({Oblong({0, lamp.y + y}, {grille - .1f, .025f}), Steel, 2});
    return nose;
}

Marks TailLamps(Vec2 lamp) {
    return Paired({{Oblong(lamp - Vec2(0, .035f), {.24f, .27f}), Charcoal},
                   {Oblong(lamp, {.2f, .16f}), Red.Shaded(.3f), 2},
                   {Oblong(lamp - Vec2(0, .115f), {.2f, .07f}), Orange, 2}});
}

Shape Bumper(float width, float y, float z, const Paint& paint) {
    const Shape plate = Box({.44f, .13f, .02f}, Charcoal);
    const Marks number =
        Paired({{Oblong({.16f, 0}, {.045f, .06f}), White}}) + Marks{{Oblong({0, 0}, {.2f, .06f}), White}};
    const Shape bumper = BevelledBox({width, .22f, .3f}, .05f, paint) +
                         (plate + Decals(plate, Side::Front, number, PaintLift)).At(0, 0, .15f);
    // The plate is modelled on the +z face, so a rear bumper gets a half turn. The body is .3 deep
    // and its centre lies .1 inside `z`, which leaves .05 standing out: for z 2.48 the outer face
    // is at 2.53.
    return bumper.Turned(z > 0 ? 0 : 180).At(0, y, z - Sign(z) * .1f);
}

Shape Mirrors(const Point& mount) {
    const Point head = mount + Vec3(.13f, .07f, 0);
    return (Beam(mount, head, Vec2(.03f), Charcoal, Ends::Open) + Box({.12f, .19f, .06f}, Charcoal).At(head))
        .BothSides();
}

Shape Wheel(float radius) {
    constexpr int Sides = 12;
    constexpr float Outer = TyreWidth / 2;
    const float rim = radius * .6f;
    const Shape tyre =
        Lathe({{0, -Outer}, {radius, -Outer}, {radius, Outer - .04f}, {radius - .05f, Outer}, {rim, Outer}}, Sides,
              Charcoal, Ends::Open);
    // Alternate spokes are darker, so that the wheel is seen to turn.
    const auto spoke = [](Point p, Vec3) { return std::sin(3 * std::atan2(p.x, p.z) + Pi / 4) > .5f; };
    // `spoke` holds for a third of the circle: three sectors of 40 degrees, the first from -5 to
    // 35. The disc sinks .05 toward its middle, and the cap rises out of that hollow to the level
    // of the tyre's outer face.
    const Shape disc =
        Lathe({{rim, Outer}, {0, Outer - .05f}}, Sides, Steel, Ends::Open).PaintedWhere(Steel.Shaded(-.6f), spoke);
    const Shape cap = Lathe({{rim * .4f, Outer - .04f}, {0, Outer}}, 6, Slate, Ends::Open);
    return (tyre.Smoothed(35) + disc + cap).Turned(180.f / Sides).Rotated({0, 0, -90});
}

Marks WheelArches(const Axles& axles) {
    Marks arches;
    for (const float z : {axles.front, axles.rear}) {
        arches.push_back({Oval({z, axles.radius}, Vec2(axles.radius + .1f), 12), Charcoal.Shaded(-.8f), 2});
    }
    return arches;
}

Shape Wheels(const Axles& axles) {
    const Shape wheel = Wheel(axles.radius);
    return (wheel.At(Hub(axles, axles.front)) + wheel.At(Hub(axles, axles.rear))).BothSides();
}

std::vector<ModelNode> WheelNodes(const Axles& axles, const std::string& prefix) {
    const auto node = [&](const char* corner, float side, float z) {
        // Mirrors both the wheel, whose outer face is modelled toward +x, and its hub position.
        // The shape itself stays about the origin, so that turning the node spins the wheel on its
        // hub.
        const Vec3 mirror(side, 1, 1);
        return ModelNode{.name = prefix + "_Wheel_" + corner,
                         .shape = Wheel(axles.radius).Scaled(mirror),
                         .position = Hub(axles, z) * mirror};
    };
    return {node("fl", -1, axles.front), node("fr", 1, axles.front), node("rl", -1, axles.rear),
            node("rr", 1, axles.rear)};
}

}  // namespace lumora::assetgen
