/*
 * Builds heads, hair and headwear as shapes that already sit at their height on a grown figure, so
 * that a caller can simply add them together. One table of level cuts, read through `HeadRing`,
 * forms the skull and also the hair and the face mask, which follow the same outline at a margin.
 * Eyes, mouth and the caller's extras are flat marks, which `Head` gathers into one list and lays
 * on the front of the bare skull. Hats have outlines of their own and are tipped back as the last
 * step, together with any badge or visor.
 */
#include "people/Heads.h"

#include <array>

#include "core/Math.h"

namespace lumora::assetgen {
namespace {

// Each hairline below lists one height per corner. Raising this count would fill the added corners
// with 0, so that hair would reach down to the ground there; lowering it stops the lists from
// compiling.
constexpr int HeadSides = 12;
constexpr float Lift = .0015f;
constexpr float EyeHeight = 1.585f;
constexpr float Crown = 1.7f;
constexpr Paint Ink{0x2A1F1C};
constexpr Paint Lips{0x8E3434};

/// A level cut through the head.
struct Slice {
    float y, radius, forward;
};

// Must stay sorted from the neck up, because `HeadRing` searches it in that order. The last radius
// of 0 closes the crown to a point.
constexpr Slice Skull[] = {{1.43f, .05f, .04f},   {1.46f, .1f, .02f}, {1.52f, .13f, .008f},
                           {1.62f, .132f, .004f}, {1.675f, .098f, 0}, {Crown, 0, 0}};

/// The outline of the head at a height, widened by `margin`.
Points HeadRing(float y, float margin = 0) {
    // The search starts at the second cut, so that there is always one below, and stops at the
    // last, so that heights above the crown still find a pair. For y = 1.57 the pair is 1.52 and
    // 1.62, t is .5, and the ring gets radius .131 and a forward shift of .006.
    const Slice* above = Skull + 1;
    while (above->y < y && above + 1 != std::end(Skull)) ++above;
    const Slice* below = above - 1;
    const float t = InverseLerp(below->y, above->y, y);
    Points ring = Ring(Vec2(Lerp(below->radius, above->radius, t) + margin), y, HeadSides);
    for (Point& p : ring) p.z += Lerp(below->forward, above->forward, t);
    return ring;
}

Shape BareHead(const Paint& skin) {
    std::vector<Points> rings;
    for (const Slice& slice : Skull) rings.push_back(HeadRing(slice.y));
    return Loft(rings, skin).Smoothed();
}

Marks Eyes(const Features& features) {
    // The outer end of the brow stays at 1.626, so a stern brow falls .011 towards the nose, while
    // the other moods raise it by .004.
    const float innerBrow = features.mood == Mood::Stern ? 1.615f : 1.63f;
    Marks eye = Stroke({{.036f, innerBrow}, {.076f, 1.626f}}, .009f, Ink);
    eye.push_back({Oval({.055f, EyeHeight}, {.0165f, .022f}, 8), Ink});
    if (features.lashes) eye.push_back({{{.06f, 1.604f}, {.083f, 1.604f}, {.068f, 1.588f}}, Ink});
    Marks eyes = Paired(eye);
    // Added after the pairing because the glints are not mirrored: both sit .005 to the +x side of
    // their eye's centre at -.055 or .055, as if lit from one side.
    for (const float x : {-.05f, .06f}) eyes.push_back({Oval({x, 1.593f}, Vec2(.0065f), 4), Paints::White, 2});
    return eyes;
}

Marks Mouth(Mood mood) {
    if (mood == Mood::Stern) return Stroke({{-.024f, 1.503f}, {.024f, 1.506f}}, .008f, Lips);
    if (mood == Mood::Smiling) {
        return Stroke({{-.036f, 1.517f}, {-.016f, 1.503f}, {.016f, 1.503f}, {.036f, 1.517f}}, .009f, Lips);
    }
    // What remains is the laughing mouth: an open shape in lip colour, with a row of teeth in
    // layer 2 over it.
    return {{{{-.038f, 1.519f}, {.038f, 1.519f}, {.028f, 1.497f}, {0, 1.487f}, {-.028f, 1.497f}}, Lips},
            {{{-.03f, 1.517f}, {.03f, 1.517f}, {.024f, 1.507f}, {-.024f, 1.507f}}, Paints::White, 2}};
}

/// The height at which hair ends at each corner of the head, from the forehead round the -x side and back again.
using Hairline = std::array<float, HeadSides>;

/// Hair that stands `thickness` off the head, closed over the crown unless a hat takes over.
Shape Hair(const Hairline& hairline, float thickness, const Paint& paint, Ends top) {
    // Each corner takes its own height, so a row is not level: it never drops below the hairline,
    // and where the hairline is higher than `lowest` the corner stays on it. In `ShortHair`,
    // corner 0 stays at 1.672 in every row, while corner 5 climbs from 1.48 to 1.525 and 1.635.
    const auto row = [&](float lowest, float margin) {
        Points ring;
        for (int i = 0; i < HeadSides; ++i) ring.push_back(HeadRing(std::max(hairline[i], lowest), margin)[i]);
        return ring;
    };
    // The first row lies .004 inside the skull and the second at the same heights outside it,
    // which gives the hair a visible thickness at its lower edge and leaves no gap to the skin.
    std::vector<Points> rings{row(0, -.004f), row(0, thickness), row(1.525f, thickness + .001f),
                              row(1.635f, thickness + .005f)};
    // These level rings ignore the hairline, so every hairline has to stay below 1.69.
    if (top == Ends::Closed) {
        rings.push_back(Ring(Vec2(.118f), 1.69f, HeadSides));
        rings.push_back(Ring(Vec2(.06f), 1.717f, HeadSides));
        rings.push_back(Ring(Vec2(0), 1.72f, HeadSides));
    }
    return Loft(rings, paint, Ends::Open).Smoothed(55).Shaded(-.2f, .45f);
}

/// A round hat from a profile of (radius, y) points.
Shape Hat(const Outline& profile, const Paint& paint) {
    return Lathe(profile, HeadSides, paint, Ends::Open).Smoothed(50);
}

Shape Visor(float y, float reach, const Paint& paint) {
    const Outline plan{{-.122f, .06f}, {-.1f, reach - .03f}, {-.045f, reach},
                       {.045f, reach}, {.1f, reach - .03f},  {.122f, .06f}};
    // The quarter turn lays the plan flat, with its second coordinate pointing forward. The bend
    // then lowers the sides by the square of their distance from the middle: nothing at x = 0,
    // about .018 at x = .122.
    return Extrude(plan, .012f, paint).Rotated({90, 0, 0}).Deformed([&](Point p) {
        return p + Axis::Up * (y - p.x * p.x * 1.2f);
    });
}

/// Tips a hat back off the brow.
Shape TippedBack(const Shape& hat, float degrees) {
    // The hat is moved to the origin and back so that it turns about a point inside the head.
    // Turned about the ground instead, a hat tipped by 12 degrees would land about a third of a
    // metre behind the head.
    return hat.At(0, -1.62f, 0).Rotated({-degrees, 0, 0}).At(0, 1.62f, 0);
}

Shape Badge(const Shape& hat, Vec2 center, const Paint& paint) {
    // The badge is fitted to the hat as passed in, so it has to be made from the level hat and
    // tipped along with it.
    return Decals(hat, Side::Front, {{Oval(center, {.018f, .021f}, 4), paint}}, 2 * Lift);
}

}  // namespace

Shape Head(const Features& features) {
    const Shape head = BareHead(features.skin);
    const Shape nose = Ball({.019f, .016f, .02f}, 4, 2, features.skin.Shaded(-.12f)).Smoothed().At(0, 1.549f, .134f);
    const Shape ear = Ball({.019f, .032f, .022f}, 4, 3, features.skin.Shaded(-.1f)).Smoothed().At(.13f, 1.56f, 0);
    const Marks marks = Eyes(features) + Mouth(features.mood) + features.extras;
    // The marks are laid on `head` alone, without nose and ears, so those cannot catch or bend
    // them.
    return head + nose + ear.BothSides() + Decals(head, Side::Front, marks, Lift);
}

Marks Moustache(const Paint& paint) {
    // Half a moustache, whose inner edge lies on x = 0 so that it meets its mirror image without a
    // gap.
    return Paired({{{{0, 1.535f}, {.03f, 1.534f}, {.05f, 1.516f}, {0, 1.521f}}, paint, 3}});
}

Marks Spectacles(const Paint& frame) {
    // Starts on the middle line, so that the first segment and its mirror image form the bridge,
    // then runs once round the lens and back to where the bridge meets it.
    const Outline rim{{0, 1.596f},    {.024f, 1.596f}, {.03f, 1.555f}, {.084f, 1.555f},
                      {.09f, 1.612f}, {.024f, 1.612f}, {.024f, 1.596f}};
    return Paired(Stroke(rim, .006f, frame, 3));
}

Marks Sunglasses() {
    return Paired({{{{.012f, 1.612f}, {.098f, 1.612f}, {.09f, 1.56f}, {.026f, 1.56f}}, Paints::Charcoal, 3},
                   {Oblong({.065f, 1.606f}, {.13f, .012f}), Paints::Charcoal, 3}});
}

Shape ShortHair(const Paint& paint) {
    // Only the two corners at either end differ from their mirror images, 1.672 and 1.645 against
    // 1.648 and 1.632; that makes the parting.
    constexpr Hairline Parted{1.672f, 1.645f, 1.57f, 1.585f, 1.5f, 1.48f, 1.48f, 1.5f, 1.585f, 1.57f, 1.632f, 1.648f};
    return Hair(Parted, .016f, paint, Ends::Closed);
}

Shape CroppedHair(const Paint& paint) {
    // The open top leaves a hole at the crown, so this needs a hat that covers it.
    constexpr Hairline Trim{1.66f, 1.65f, 1.575f, 1.59f, 1.52f, 1.5f, 1.5f, 1.52f, 1.59f, 1.575f, 1.65f, 1.66f};
    return Hair(Trim, .004f, paint, Ends::Open);
}

Shape Pigtails(const Paint& paint, const Paint& ribbons) {
    constexpr Hairline Fringe{1.645f, 1.63f, 1.52f, 1.5f, 1.48f, 1.47f, 1.47f, 1.48f, 1.5f, 1.52f, 1.63f, 1.645f};
    // The radius of 0 closes the tip, and the ribbon covers the open start.
    const Shape tail = Tube({{{.14f, 1.61f, -.05f}, .02f},
                             {{.195f, 1.57f, -.06f}, .046f},
                             {{.205f, 1.5f, -.06f}, .038f},
                             {{.185f, 1.44f, -.05f}, 0}},
                            5, paint, Ends::Open);
    const Shape ribbon = Ball({.026f, .04f, .04f}, 4, 2, ribbons).At(.155f, 1.61f, -.05f);
    return Hair(Fringe, .016f, paint, Ends::Closed) + (tail.Smoothed() + ribbon).BothSides();
}

Shape Headscarf(const Paint& paint) {
    // Upright hoops, from the back of the head to the rim around the face.
    const auto hoop = [](Vec2 radii, float y, float z, float curl) {
        Points ring = Ring(radii, 0, HeadSides);
        // Stands the level ring upright. The minus makes this a quarter turn and not a mirroring,
        // which keeps the winding of the outline. `curl` draws the sides back by up to its full
        // value and leaves the middle in place.
        for (Point& p : ring) p = {p.x, y - p.z, z - curl * Square(p.x / radii.x)};
        return ring;
    };
    const std::vector<Points> hoops{
        hoop({.05f, .06f}, 1.59f, -.17f, 0),       hoop({.125f, .135f}, 1.57f, -.11f, 0),
        hoop({.158f, .168f}, 1.558f, -.01f, 0),    hoop({.142f, .152f}, 1.553f, .095f, .02f),
        hoop({.116f, .116f}, 1.553f, .135f, .04f), hoop({.1f, .1f}, 1.556f, .09f, .03f)};
    // Only the back is closed; the front stays open for the face. The last hoop is narrower and
    // lies behind the one before it, which folds the rim inwards.
    const Shape wrap = Loft(hoops, paint, Ends::Open) + Face(hoops.front(), paint);
    return wrap.Smoothed(70).Shaded(-.15f, .2f);
}

Shape Peci(const Paint& paint) {
    const Shape cap = Loft({Ring({.14f, .148f}, 1.64f, HeadSides), Ring({.115f, .142f}, 1.735f, HeadSides)}, paint);
    return TippedBack(cap.Smoothed(50).Shaded(-.2f, .3f), 7);
}

Shape Caping() {
    const Shape cone = Lathe({{.31f, 1.645f}, {.28f, 1.665f}, {0, 1.82f}}, HeadSides, Paints::Bamboo, Ends::Open);
    const Shape lining = Hat({{0, 1.72f}, {.31f, 1.645f}}, Paints::Thatch);
    const auto rim = [](Point center, Vec3) { return center.y < 1.665f; };
    return TippedBack(cone.Shaded(-.2f, .3f).PaintedWhere(Paints::Teak, rim) + lining, 12);
}

Shape ChefHat() {
    const Shape puff = Hat(
        {{.142f, 1.635f}, {.138f, 1.715f}, {.18f, 1.745f}, {.188f, 1.795f}, {.13f, 1.845f}, {0, 1.86f}}, Paints::White);
    return TippedBack(puff.Shaded(-.2f, .3f), 8);
}

Shape BaseballCap(const Paint& crown, const Paint& front, const Paint& visor) {
    const Shape dome = Hat({{.146f, 1.63f}, {.136f, 1.69f}, {.085f, 1.732f}, {0, 1.74f}}, crown);
    // Takes the faces within about 44 degrees of straight ahead. The limit on the normal leaves
    // out the nearly flat top ring, which keeps the crown's colour.
    const auto frontPanel = [](Point center, Vec3 normal) {
        return center.z > 1.05f * std::abs(center.x) && normal.y < .9f;
    };
    return TippedBack(
        dome.PaintedWhere(front, frontPanel) + Badge(dome, {0, 1.675f}, Paints::Yellow) + Visor(1.642f, .235f, visor),
        9);
}

Shape PeakedCap(const Paint& crown, const Paint& band) {
    const Shape cap = Hat({{.144f, 1.635f}, {.142f, 1.678f}}, band) +
                      Hat({{.142f, 1.678f}, {.182f, 1.725f}, {.15f, 1.742f}, {0, 1.748f}}, crown);
    return TippedBack(cap + Badge(cap, {0, 1.698f}, Paints::Yellow) + Visor(1.643f, .205f, Paints::Charcoal), 8);
}

Shape Beret(const Paint& paint) {
    const Shape top = Hat({{.142f, 1.66f}, {.168f, 1.695f}, {.12f, 1.735f}, {0, 1.745f}}, paint);
    // The shift is 0 at 1.66, where the beret meets its band, so that seam stays closed. At 1.695
    // it is full: a point at x = .168 rises by .034 and its opposite sinks as much.
    const Shape slouched = top.Deformed([](Point p) {
        const float above = InverseLerp(1.66f, 1.695f, p.y);
        return p + Vec3(-.022f, .2f * p.x, 0) * above;
    });
    return TippedBack(Hat({{.144f, 1.637f}, {.142f, 1.66f}}, Paints::Charcoal) + slouched.Smoothed(60) +
                          Badge(slouched, {.055f, 1.685f}, Paints::Yellow),
                      6);
}

Shape Beanie(const Paint& paint) {
    return TippedBack(Hat({{.13f, 1.61f}, {.153f, 1.612f}, {.15f, 1.66f}}, paint.Shaded(.5f)) +
                          Hat({{.15f, 1.66f}, {.125f, 1.71f}, {.07f, 1.745f}, {0, 1.752f}}, paint),
                      12);
}

Shape Headband(const Paint& paint) {
    const Shape band = Hat({{.13f, 1.63f}, {.16f, 1.63f}, {.148f, 1.67f}, {.12f, 1.672f}}, paint);
    const Shape tail = Limb({{0, 1.65f, -.15f}, .012f}, {{.05f, 1.55f, -.19f}, .026f}, 3, paint);
    return TippedBack(band + tail.BothSides(), 6);
}

Shape FaceMask(const Paint& paint) {
    const std::vector<Points> rings{HeadRing(1.425f, .012f), HeadRing(1.46f, .012f), HeadRing(1.52f, .014f),
                                    HeadRing(1.556f, .006f)};
    // Makes room for the nose. The height limit keeps the two lower rings close to the chin and
    // neck.
    const auto overNose = [](Point p) { return p.z > .12f && p.y > 1.5f ? p + Vec3(0, .004f, .014f) : p; };
    return Loft(rings, paint, Ends::Open).Deformed(overNose).Smoothed().Shaded(-.3f, .1f);
}

}  // namespace lumora::assetgen
