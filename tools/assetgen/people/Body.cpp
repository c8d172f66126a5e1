/*
 * Builds a clothed figure in its rest pose out of lofted rings, in units where the soles stand at
 * y = 0 and +z is forward. Tables of cross-sections describe trunk, arms and legs; Stretch cuts
 * out the piece a garment covers, and a margin lifts cloth off what lies beneath. The constructor
 * makes the dressed base, and the chained calls add to the head, torso or skirt. Print draws on
 * whatever garment is outermost at that moment, so the order of calls matters. Skin finally scales
 * the parts and pairs each with the function that ties it to the joints.
 */
#include "people/Body.h"

#include <span>

#include "core/Math.h"
#include "people/Rig.h"

namespace lumora::assetgen {
namespace {

constexpr float Waist = .97f;
constexpr float Collarbone = 1.435f;
constexpr float Chin = 1.44f;
constexpr float PrintLift = .005f;
constexpr int LimbSides = 7;

/// The half width and half depth of a part of the body at a place along it.
struct Section {
    // A height for the trunk and legs; for the arms, the distance from the middle of the body.
    // Stretch needs each table in rising order with at least two entries.
    float at;
    Vec2 radii;
};

constexpr Section TrunkSections[] = {{.8f, {.13f, .075f}},       {.88f, {.172f, .112f}}, {1, {.16f, .11f}},
                                     {1.17f, {.163f, .116f}},    {1.33f, {.178f, .11f}}, {1.4f, {.165f, .078f}},
                                     {Collarbone, {.06f, .052f}}};
constexpr Section ArmSections[] = {{.135f, {.012f, .012f}}, {.165f, {.048f, .052f}}, {.23f, {.054f, .058f}},
                                   {.42f, {.047f, .05f}},   {.5f, {.048f, .051f}},   {.71f, {.031f, .035f}}};
constexpr Section LegSections[] = {{.07f, {.044f, .048f}}, {.15f, {.05f, .054f}}, {.43f, {.065f, .07f}},
                                   {.53f, {.068f, .075f}}, {.8f, {.077f, .09f}},  {.92f, {.062f, .08f}}};

/// The sections from one place to another, with the cuts at both ends.
std::vector<Section> Stretch(std::span<const Section> sections, float from, float to) {
    // Blends the two sections around the cut. At .94 the trunk is halfway between .88 and 1, which
    // gives radii of .166 and .111.
    const auto cut = [&](float at) {
        std::size_t next = 1;
        while (sections[next].at < at && next + 1 < sections.size()) ++next;
        const Section& before = sections[next - 1];
        return Section{at, Lerp(before.radii, sections[next].radii, InverseLerp(before.at, sections[next].at, at))};
    };
    std::vector<Section> stretch{cut(from)};
    for (const Section& section : sections) {
        // Sections within .02 of a cut are left out, so no sliver of a band forms there. From .94
        // to 1.435 the trunk keeps 1, 1.17, 1.33 and 1.4 between its cuts.
        if (section.at > from + .02f && section.at < to - .02f) stretch.push_back(section);
    }
    stretch.push_back(cut(to));
    return stretch;
}

/// A stretch of a limb along the y axis, widened by `margin`.
Shape Casing(std::span<const Section> sections, float from, float to, float margin, const Paint& paint, Ends ends) {
    std::vector<Points> rings;
    for (const Section& s : Stretch(sections, from, to)) rings.push_back(Ring(s.radii + margin, s.at, LimbSides));
    return Loft(rings, paint, ends).Smoothed(65);
}

Points TrunkRing(Vec2 radii, float y) {
    // The positive bevel gives every ring eight points, as Loft requires. Radii of .16 and .11 cut
    // the corners by .068, leaving a flat front from -.092 to .092.
    return Rectangle(radii * 2.f, y, radii.y * .62f);
}

/// A mitten with a thumb, reaching along +y with its palm toward +x.
Shape Hand(const Paint& skin) {
    const Shape palm = Loft({Ring({.027f, .031f}, .7f, 6), Ring({.03f, .05f}, .76f, 6), Ring({.024f, .046f}, .815f, 6),
                             Ring({.01f, .026f}, .842f, 6)},
                            skin);
    const Shape thumb = Limb({{.004f, .735f, .028f}, .022f}, {{.018f, .785f, .072f}, .014f}, 4, skin);
    return (palm + thumb).Smoothed();
}

Shape Arm(const Outfit& outfit) {
    const float shoulder = ArmSections[0].at;
    Shape arm = Hand(outfit.skin);
    // The skin starts .01 inside the sleeve and runs .01 into the hand, which begins at .7, so
    // neither open end shows. With no sleeves it starts at the shoulder.
    arm += Casing(ArmSections, std::max(shoulder, outfit.sleeves - .01f), .71f, 0, outfit.skin, Ends::Open);
    if (outfit.sleeves > 0) arm += Casing(ArmSections, shoulder, outfit.sleeves, .01f, outfit.shirt, Ends::Closed);
    // The arm is built upright. The turn lays it toward +x with the palm down, and the shift
    // raises it to the height of its joint.
    return arm.Rotated({0, 0, -90}).At(0, RestPoint("UpperArmL").y, 0);
}

Shape Shoe(const Outfit& outfit) {
    const auto outline = [](float y, float toe, float width) {
        const float heel = -.068f;
        return Points{{-.55f * width, y, toe},
                      {-width, y, std::min(.13f, toe - .03f)},
                      {-.85f * width, y, heel + .025f},
                      {-.45f * width, y, heel},
                      {.45f * width, y, heel},
                      {.85f * width, y, heel + .025f},
                      {width, y, std::min(.13f, toe - .03f)},
                      {.55f * width, y, toe}};
    };
    // Sole and upper share this outline, so they meet without a gap.
    const Points welt = outline(.022f, .19f, .06f);
    const Shape sole = Loft({outline(0, .19f, .06f), welt}, outfit.soles, Ends::Open);
    const Shape upper =
        Loft({welt, outline(.062f, .172f, .054f), outline(.105f, .05f, .044f)}, outfit.shoes, Ends::Open);
    // The underside is added after the sole is smoothed, which keeps it out of that smoothing.
    return sole.Smoothed(70) + Face(outline(0, .19f, .06f), outfit.soles) + upper.Smoothed();
}

Shape Leg(const Outfit& outfit) {
    const Shape trouser = Casing(LegSections, outfit.hem, .92f, .012f, outfit.trousers, Ends::Closed);
    Shape leg = Shoe(outfit) + trouser.Shaded(-.2f, 0);
    if (outfit.hem > Hems::Ankle) {
        // With socks and a hem at .54, the sock covers .07 to .3 and skin fills .3 to .54. With a
        // hem at .24 the sock ends inside the trouser leg and no skin is needed.
        const float sockTop = outfit.socks ? Hems::Calf : .07f;
        if (outfit.socks) leg += Casing(LegSections, .07f, sockTop, .003f, *outfit.socks, Ends::Open);
        if (sockTop < outfit.hem) leg += Casing(LegSections, sockTop, outfit.hem, 0, outfit.skin, Ends::Open);
    }
    return leg.At(RestPoint("ThighL").x, 0, 0);
}

}  // namespace

// The shirt hangs .03 below the waist and stands .004 off, so it overlaps the top of the trousers.
// The neck starts below the collarbone and ends above the chin, which hides its open ends.
Body::Body(const Outfit& outfit)
    : girth_(outfit.girth), arms_(Arm(outfit).BothSides()), legs_(Leg(outfit).BothSides()) {
    outermost_ = Trunk(Waist - .03f, Collarbone, .004f, outfit.shirt).Shaded(-.15f, .1f);
    const Shape neck = Lathe({{.052f, 1.41f}, {.048f, 1.48f}}, 6, outfit.skin.Shaded(-.25f), Ends::Open);
    torso_ = outermost_ + Trunk(.8f, Waist, 0, outfit.trousers) + neck.Smoothed();
}

Shape Body::Trunk(float bottom, float top, float margin, const Paint& paint) const {
    std::vector<Points> rings;
    for (const Section& section : Stretch(TrunkSections, bottom, top)) {
        // Girth acts fully within .08 of height 1.08 and fades out at .36 from it, sparing the
        // shoulders. Depth grows by the whole factor and width by its root: a girth of 1.44 at
        // height 1 turns .16 by .11 into .192 by .158. The margin comes afterwards, so layers keep
        // their spacing on any figure.
        const float belly = 1 + (girth_ - 1) * InverseLerp(.36f, .08f, std::abs(section.at - 1.08f));
        rings.push_back(TrunkRing(section.radii * Vec2(std::sqrt(belly), belly) + margin, section.at));
    }
    return Loft(rings, paint, Ends::Open).Smoothed();
}

Body& Body::Topped(const Shape& head) {
    head_ += head;
    return *this;
}

// Marks join the torso but not `outermost_`, so later prints lie on the garment and not on earlier
// marks. Call Vest first: a print on the shirt stands .009 off the body and would vanish under the
// vest at .013.
Body& Body::Print(Side side, const Marks& marks) {
    return Wear(Decals(outermost_, side, marks, PrintLift));
}

Body& Body::Wear(const Shape& shape) {
    torso_ += shape;
    return *this;
}

Body& Body::Collar(const Paint& paint) {
    const Shape band = Lathe({{.088f, 1.415f}, {.062f, 1.455f}}, 8, paint, Ends::Open).Smoothed();
    const Shape tip =
        Face({{.004f, 1.41f, .092f}, {.05f, 1.36f, .118f}, {.088f, 1.41f, .082f}, {.05f, 1.45f, .045f}}, paint);
    return Wear(band + tip.BothSides());
}

Body& Body::Belt(const Paint& paint, const Paint& buckle) {
    const Shape belt = Trunk(Waist - .035f, Waist + .015f, .011f, paint);
    // The buckle is projected onto the belt itself, since `outermost_` is still the garment
    // underneath.
    return Wear(belt + Decals(belt, Side::Front, {{Oblong({0, Waist - .01f}, {.055f, .04f}), buckle}}, PrintLift));
}

Body& Body::Vest(const Paint& paint) {
    // Replaces the surface that later prints land on; the shirt stays in the torso below it.
    outermost_ = Trunk(Waist - .05f, 1.425f, .013f, paint).Shaded(-.15f, .1f);
    return Wear(outermost_);
}

Body& Body::Skirt(const Paint& paint, float hem, const Paint& border) {
    const auto ring = [&](float y) {
        // The root widens the cloth quickly just below the waist and slowly near the hem: at .88
        // the flare is already .47. Girth scales the waist end only, so hems come out alike on all
        // figures.
        const float flare = std::sqrt(InverseLerp(1, .45f, y));
        return TrunkRing(Lerp(Vec2(.168f, .118f) * girth_, Vec2(.22f, .17f), flare), y);
    };
    const float borderTop = hem + .045f;
    std::vector<Points> rings{ring(borderTop)};
    for (const float y : {.5f, .74f, .88f, 1.f}) {
        // Skips heights below the border or too close above it. A hem at .54 gives rings at .585,
        // .74, .88 and 1, from the bottom up as Loft expects.
        if (y > borderTop + .03f) rings.push_back(ring(y));
    }
    const Shape cloth = Loft(rings, paint, Ends::Open) + Loft({ring(hem), ring(borderTop)}, border, Ends::Open);
    skirt_ += cloth.Smoothed().Shaded(-.2f, -.05f);
    return *this;
}

Body& Body::Apron(const Paint& paint) {
    const float front = .124f * girth_;
    const auto hem = [](float y, float z) {
        return Points{{.165f, y, z - .055f}, {.09f, y, z}, {-.09f, y, z}, {-.165f, y, z - .055f}};
    };
    // Rows run from the bottom up and points from +x to -x, which makes the flap face forward. It
    // goes into the skirt to move with the legs, while the bib is printed on the trunk.
    const Points rows[] = {hem(.65f, front + .03f), hem(.87f, front + .018f), hem(Waist + .02f, front)};
    Shape flap;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 3; ++i)
            flap.AddFace({rows[row][i], rows[row + 1][i], rows[row + 1][i + 1], rows[row][i + 1]}, paint);
    }
    flap = flap.Smoothed();
    skirt_ +=
        flap.TwoSided() + Decals(flap, Side::Front, {{Oblong({0, .91f}, {.15f, .07f}), paint.Shaded(.4f)}}, PrintLift);

    const Marks bib{{{{-.125f, Waist}, {-.085f, 1.3f}, {.085f, 1.3f}, {.125f, Waist}}, paint}};
    Print(Side::Front, bib + Paired(Stroke({{.072f, 1.3f}, {.06f, 1.43f}}, .024f, paint)));
    // Each strap crosses the middle on its way up, so the mirrored pair forms an X on the back.
    Print(Side::Back, Paired(Stroke({{-.09f, Waist}, {.065f, 1.43f}}, .026f, paint)));
    return Wear(Trunk(Waist - .005f, Waist + .025f, .011f, paint.Shaded(-.25f)));
}

Body& Body::Shawl(const Paint& paint) {
    Points edge = Ring({.215f, .162f}, 1.385f, 10);
    // Lowers the edge at front and back and leaves it on the shoulders: the foremost points drop
    // by .136, those at z = 0 not at all.
    for (Point& p : edge) p.y -= .15f * Square(p.z / .162f);
    const Shape shawl =
        Loft({edge, Ring({.195f, .135f}, 1.425f, 10), Ring({.12f, .11f}, 1.48f, 10)}, paint, Ends::Open);
    return Wear(shawl.Smoothed().Shaded(.05f, -.15f));
}

Body& Body::Epaulettes(const Paint& paint) {
    return Wear(Beam({.085f, 1.434f, 0}, {.18f, 1.422f, 0}, {.055f, .018f}, paint).BothSides());
}

Body& Body::Backpack(const Paint& paint) {
    // The bag spans z from -.255 to -.105 and so sinks slightly into the back; the pocket added
    // below reaches .01 into the bag in the same way.
    const Shape bag = BevelledBox({.29f, .36f, .15f}, .04f, paint).Smoothed(50).At(0, 1.19f, -.18f);
    Print(Side::Front, Paired(Stroke({{.125f, 1.12f}, {.095f, 1.425f}}, .036f, paint)));
    return Wear(bag + Box({.19f, .13f, .04f}, paint.Shaded(.6f)).At(0, 1.12f, -.265f));
}

std::vector<SkinPart> Body::Skin(float scale, float headScale) const {
    const auto part = [&](const Shape& shape, Influence (*follow)(Point)) {
        // The joint functions expect positions at the original size, so the scale is divided out
        // again. Capturing by value matters because the returned function outlives this call.
        return SkinPart{shape.Scaled(scale), [=](Point p) { return follow(p / scale); }};
    };
    // Shifting by the chin before and after enlarging keeps the chin in place on the neck: at a
    // head scale of 1.5 a point at 1.64 moves to 1.74, while 1.44 stays.
    return {part(head_.At(0, -Chin, 0).Scaled(headScale).At(0, Chin, 0), FollowHead), part(torso_, FollowTorso),
            part(arms_, FollowArm), part(legs_, FollowLeg), part(skirt_, FollowSkirt)};
}

}  // namespace lumora::assetgen
