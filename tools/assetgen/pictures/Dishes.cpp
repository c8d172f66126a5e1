/*
 * Paints servings by stacking small figures from the bottom up, so the order of calls is the order
 * of depth and later paint covers earlier. The public functions take the middle of a serving and
 * place everything as offsets from it. Heap chooses places and angles, Lay gives a morsel its
 * shadow and relief, and plain fills add flat marks such as seeds and veins. Heap seeds its random
 * numbers from its count alone, so no state passes from one dish to the next.
 */
#include "pictures/Dishes.h"

#include "core/Random.h"

namespace lumora::assetgen::pictures {
namespace {

/// The colours of a food in the light and in the shade.
struct Tones {
    // Takes plain numbers so that a call can write both colours as a braced pair.
    constexpr Tones(std::uint32_t litRgb, std::uint32_t shadedRgb)
        : lit(Color::Rgb(litRgb)), shaded(Color::Rgb(shadedRgb)) {}

    Color lit;
    Color shaded;
};

constexpr Tones Bean{0x8FD04E, 0x2C7A26};
constexpr Tones Carrot{0xFFA43C, 0xD9560E};
constexpr Tones Chilli{0xFF5238, 0xA81410};
constexpr Tones FriedShallot{0xF2B858, 0xA85A18};

/// Lays a morsel on what is already there.
void Lay(Painter& painter, const Figure& morsel, Tones tones, float thickness) {
    // The shadow goes first so that the morsel covers its inner part. Its height is capped: a
    // thickness of 4 gives 1.6, but 22 gives 3.5 rather than 8.8.
    painter.Shadow(morsel, std::min(thickness * 0.4f, 3.5f), 0.42f);
    painter.Mould(morsel, tones.lit, tones.shaded, thickness);
}

// A soft white highlight; it has to come after the surface it shines on.
void Glint(Painter& painter, const Figure& figure, float opacity = 0.55f) {
    painter.Fill(figure, Colors::White.WithAlpha(opacity), 1.6f);
}

/// Calls `paint(position, degrees)` at places spread evenly over an oval, from its edge inward so that they pile up.
template <class Paint>
void Heap(Vec2 center, Vec2 radii, int count, Paint paint) {
    // Turning by this angle each time keeps neighbours from lining up in spokes, and the jitter of
    // up to 12 degrees hides the spiral that remains.
    constexpr float GoldenAngle = 137.5f;
    // Two heaps of equal count get the same jitter and turns, and changing a count rearranges the
    // whole heap.
    Random random(count);
    // Counts down so that the innermost piece is painted last, on top. The square root gives each
    // piece an equal share of the area: with a count of 7 the reach falls from sqrt(6.4 / 7) =
    // 0.96 to sqrt(0.4 / 7) = 0.24 of the radii. A count of zero paints nothing.
    for (auto i = static_cast<float>(count); i > 0; --i) {
        const float degrees = i * GoldenAngle + random.Range(-12, 12);
        const Vec2 position = center + radii * Polar(std::sqrt((i - 0.6f) / static_cast<float>(count)), degrees);
        paint(position, random.Range(0, 360));
    }
}

void BananaLeaf(Painter& painter, Vec2 at) {
    // Roughened before it is placed, so the ragged edge is the same wherever the leaf lies.
    const Figure leaf = Box({-73, -63}, {73, 63}, 22).Roughened(1.5f, 20).Placed(at, -3);
    Lay(painter, leaf, {0x5DAE42, 0x26702C}, 4);
    // Veins slant 22 to the right on their way down, so they start left of the leaf to reach its
    // lower left corner; the intersection trims what sticks out.
    for (float x = -90; x < 90; x += 6) {
        painter.Fill(Line({{x, -66}, {x + 22, 66}}, 0.9f).Moved(at) & leaf, Color::Rgb(0xB4E070, 0.3f));
    }
}

void Garnish(Painter& painter, Vec2 at, Vec2 radii) {
    Heap(at, radii, 7, [&](Vec2 p, float degrees) {
        Lay(painter, Oval({0, 0}, {3.6f, 2.6f}).Outline(1.9f).Placed(p, degrees), Bean, 1.6f);
    });
    // The negative x radius mirrors the spiral. Otherwise the chilli rings would lie in the same
    // directions as the bean rings.
    Heap(at + Vec2(9, 5), radii * Vec2(-0.85f, 0.85f), 5, [&](Vec2 p, float degrees) {
        Lay(painter, Oval({0, 0}, {6.5f, 3.6f}).Outline(2.6f).Placed(p, degrees), Chilli, 2);
        painter.Fill(Disc(p, 1.3f), Color::Rgb(0xFFE9A8));
    });
}

void Basil(Painter& painter, Vec2 at, float degrees) {
    // The straight leaf comes last so that it lies over the two splayed ones.
    for (const float splay : {-55.f, 55.f, 0.f}) {
        // Moving the leaf by half its length puts one tip on the origin, so all three turn about a
        // common stem.
        Lay(painter, Leaf(24, 12).Moved({12, 0}).Placed(at, degrees + splay), {0x9BE060, 0x2F8A2E}, 4);
        painter.Fill(Line({{1, 0}, {18, 0}}, 0.8f).Placed(at, degrees + splay), Color::Rgb(0xD8F5A8));
    }
}

void Sambal(Painter& painter, Vec2 at) {
    Lay(painter, Disc(at, 15).Roughened(3.5f, 7), {0xF0482A, 0x8E160C}, 9);
    Heap(at, {10, 10}, 10,
         [&](Vec2 p, float degrees) { painter.Fill(Leaf(3.6f, 1.8f).Placed(p, degrees), Color::Rgb(0xFFC860)); });
    Glint(painter, Arc(at, 9, 200, 250, 1.8f));
}

/// A piece of tempeh with its soy beans showing.
void Tempeh(Painter& painter, Vec2 at, float degrees, Vec2 half, Tones crust, Color beans) {
    // Roughened after it is placed, so the noise follows the picture's coordinates and each slab
    // gets a different edge.
    Lay(painter, Box(-half, half, 4).Placed(at, degrees).Roughened(1.1f, 6), crust, 6);
    // Beans are spread in the slab's own coordinates and then placed with it, hence the two
    // placements. Their number follows the area: halves of 14 by 12 give 168 / 16, cut to 10, and
    // 19 by 41 give 48. Taking 3 off the radii keeps them away from the edge.
    Heap({0, 0}, half - 3.f, static_cast<int>(half.x * half.y / 16), [&](Vec2 p, float turn) {
        painter.Fill(Oval({0, 0}, {2.9f, 1.8f}).Placed(p, turn).Placed(at, degrees), beans, 1.1f);
    });
}

void Drumstick(Painter& painter, Vec2 at, float degrees) {
    // The shaft starts at x 20, inside the meat that is laid over it, so no gap shows at the
    // joint.
    const Figure bone = Line({{20, 0}, {55, 0}}, 9) + Disc({58, -4.5f}, 6.5f) + Disc({58, 4.5f}, 6.5f);
    Lay(painter, bone.Placed(at, degrees), {0xFFF6DC, 0xC9A468}, 5);
    const Figure outline = Polygon({{-32, -6}, {-22, -10}, {-8, -9}, {26, 0}, {-8, 9}, {-22, 10}, {-32, 6}});
    // Growing the thin outline by 10 rounds its corners, and the oval swells the thick end.
    const Figure meat = (outline.Grown(10) + Oval({-17, 0}, {34, 27})).Placed(at, degrees).Roughened(1.8f, 8);
    Lay(painter, meat, {0xFFCB3E, 0xB0560C}, 22);
    Heap({-12, 0}, {36, 20}, 16, [&](Vec2 p, float turn) {
        // Scorch marks may reach past the edge, so they are cut to the meat; the intersection
        // works because both are already placed.
        painter.Fill(Oval({0, 0}, {6, 3}).Placed(p, turn).Placed(at, degrees) & meat, Color::Rgb(0xB85A10, 0.4f), 4);
    });
    Heap({-13, 0}, {31, 19}, 44, [&](Vec2 p, float turn) {
        painter.Mould(Leaf(4.5f, 2).Placed(p, turn).Placed(at, degrees), Color::Rgb(0xFFE27C), Color::Rgb(0x8A4008),
                      1.5f);
    });
    Glint(painter, Curve({{-39, -9}, {-28, -23}, {-8, -17}}, 2.6f).Placed(at, degrees), 0.5f);
}

/// A round slice: skin, flesh, and a ring of `parts` segments or seeds.
void Slice(Painter& painter, Vec2 at, float radius, Tones skin, Color flesh, const Figure& part, Color partColor,
           int parts) {
    Lay(painter, Disc(at, radius), skin, 4);
    painter.Fill(Disc(at, radius - 2.2f), flesh);
    for (int i = 0; i < parts; ++i) {
        // Adding the slice's x to the angle turns slices at different places differently. `part`
        // must be drawn to the right of the origin, because the turn about the origin is what
        // makes the ring. The last argument is a colour, which selects the fill that fades from
        // top to bottom.
        painter.Fill(part.Placed(at, at.x + 360.f * static_cast<float>(i) / static_cast<float>(parts)), partColor,
                     partColor * 0.93f);
    }
    Glint(painter, Arc(at, radius * 0.68f, 205, 245, 1.8f), 0.45f);
}

}  // namespace

void Rice(Painter& painter, Vec2 at) {
    const Figure mound = Oval(at, {64, 59});
    // Shadow is called directly because the mound stands higher than the cap in Lay allows.
    painter.Shadow(mound, 6, 0.4f);
    painter.Mould(mound, Color::Rgb(0xF6EFDE), Color::Rgb(0xBFB092), 40);
    Heap(at, {63, 58}, 900, [&](Vec2 p, float degrees) {
        // Grains within 35 of a point up and left of the middle stay white; the shade grows until
        // a distance of 95, which makes the flat heap look domed.
        const float shade = SmoothStep((Distance(p, at - Vec2(16, 20)) - 35) / 60);
        const Color lit = Lerp(Colors::White, Color::Rgb(0xEADFC6), shade);
        painter.Mould(Oval({0, 0}, {4.6f, 2}).Placed(p, degrees), lit * 1.04f, lit * Color::Rgb(0xE2D8C2), 1.8f);
    });
    Heap(at - Vec2(2, 4), {15, 13}, 13, [&](Vec2 p, float degrees) {
        Lay(painter, Polygon({{-3, -1.5f}, {3.5f, -2}, {1, 2.5f}}).Grown(0.6f).Placed(p, degrees), FriedShallot, 2);
    });
}

void SweetSoyTempeh(Painter& painter, Vec2 at) {
    BananaLeaf(painter, at);
    painter.Fill(Oval(at, {52, 44}), Color::Rgb(0x42190A), 5);
    Heap(at, {56, 46}, 19, [&](Vec2 p, float degrees) {
        // One unit larger than the slab on every side, so a dark rim of sauce remains around it
        // and parts it from the pieces below.
        painter.Fill(Box({-15, -13}, {15, 13}, 5).Placed(p, degrees), Color::Rgb(0x4A1C08));
        Tempeh(painter, p, degrees, {14, 12}, {0xE08E34, 0x70300C}, Color::Rgb(0xFAC878, 0.6f));
        // Moved but not turned with the slab, so the highlights all point the same way, as under
        // one light.
        Glint(painter, Line({{-6, -3}, {-1, -5}}, 1.8f).Moved(p), 0.65f);
    });
    Garnish(painter, at, {46, 38});
}

void TurmericChicken(Painter& painter, Vec2 at) {
    BananaLeaf(painter, at);
    Drumstick(painter, at + Vec2(-10, -24), -14);
    Drumstick(painter, at + Vec2(-14, 29), -17);
    Basil(painter, at + Vec2(-50, 8), 195);
    Sambal(painter, at + Vec2(50, 42));
}

void GrilledTempeh(Painter& painter, Vec2 at) {
    constexpr Vec2 Half{19, 41};
    BananaLeaf(painter, at);
    // Fans the slabs out: x offsets of -44, -16, 12 and 40 with turns of -12, -3, 6 and 15
    // degrees. Steps of 28 are less than the width of 38, so each slab overlaps the one before.
    for (float i = 0; i < 4; ++i) {
        const Vec2 center = at + Vec2(-44 + i * 28, Square(i - 1.3f) * 2.5f - 12);
        const float degrees = i * 9 - 12;
        Tempeh(painter, center, degrees, Half, {0xEDAE50, 0x94480F}, Color::Rgb(0xFFE2A0, 0.7f));
        // Five marks, at y -28 to 28. They reach 14 to either side, within the half width of 19,
        // so they need no trimming.
        for (float y = -28; y < 30; y += 14) {
            const Figure mark = Line({{-14, y + 5}, {14, y - 5}}, 3.8f).Placed(center, degrees).Roughened(1, 4);
            painter.Fill(mark, Color::Rgb(0x54220A, 0.8f), 2);
        }
    }
    Basil(painter, at + Vec2(-18, 47), 185);
    Sambal(painter, at + Vec2(2, 45));
}

void BeansAndCarrots(Painter& painter, Vec2 at) {
    const auto bean = [&](Vec2 p, float degrees) {
        Lay(painter, Line({{-12, 0}, {0, -1.5f}, {12, 0}}, 7).Placed(p, degrees), Bean, 3.5f);
    };
    // A disc looks the same at any angle, but Heap passes one, so the parameter has to stay.
    const auto carrot = [&](Vec2 p, float) {
        Lay(painter, Disc(p, 8.5f), Carrot, 3);
        painter.Fill(Disc(p, 3.6f), Color::Rgb(0xFFC470), 2);
    };
    Heap(at, {35, 27}, 30, bean);
    Heap(at, {33, 25}, 8, carrot);
    // A few beans on top, closer to the middle, make the carrots look mixed in rather than
    // scattered over.
    Heap(at, {24, 18}, 5, bean);
}

void GreensAndCorn(Painter& painter, Vec2 at) {
    Heap(at, {32, 24}, 24, [&](Vec2 p, float degrees) {
        Lay(painter, Leaf(32, 18).Placed(p, degrees).Roughened(1.5f, 6), {0x62B840, 0x1A5E22}, 6);
        painter.Fill(Line({{-14, 0}, {10, 0}}, 1.2f).Placed(p, degrees), Color::Rgb(0xB4E47C));
    });
    Heap(at, {33, 25}, 6, [&](Vec2 p, float degrees) {
        Lay(painter, Box({-10, -2.5f}, {10, 2.5f}, 1).Placed(p, degrees), Carrot, 2);
    });
    Heap(at, {35, 27}, 21, [&](Vec2 p, float degrees) {
        Lay(painter, Box({-3.6f, -3}, {3.6f, 3}, 2.3f).Placed(p, degrees), {0xFFEA62, 0xDE9E12}, 2.5f);
    });
}

void CucumberAndTomato(Painter& painter, Vec2 at) {
    Lay(painter, Oval(at, {43, 35}).Roughened(5, 7), {0xB6E468, 0x4E9E30}, 9);
    // Spans 4.9 to 14.1 from the origin, inside the flesh, whose radius is 19 - 2.2 = 16.8.
    const Figure pulp = Oval({9.5f, 0}, {4.6f, 4.2f});
    for (const Vec2 offset : {Vec2(8, -14), Vec2(24, -4)}) {
        Slice(painter, at + offset, 19, Chilli, Color::Rgb(0xF4563C), pulp, Color::Rgb(0xFFA860), 5);
    }
    const Figure seed = Leaf(6, 2.6f).Moved({6.5f, 0});
    for (const Vec2 offset : {Vec2(-26, -6), Vec2(-16, 9), Vec2(1, 17)}) {
        Slice(painter, at + offset, 17, {0x3E9A3A, 0x14501E}, Color::Rgb(0xE2F5BC), seed, Color::Rgb(0xAAD27E), 7);
    }
}

void Banana(Painter& painter, Vec2 at) {
    // The upper disc bites a crescent out of the lower one, 22 thick in the middle before growing.
    // Its horns would end near x 44 and -44; the box cuts them blunt at 41.
    const Figure fruit = (Disc({0, -22}, 44) - Disc({0, -58}, 58)).Grown(2) & Box({-41, -24}, {41, 30}, 6);
    for (const Vec2 center : {at + Vec2(-1, -10), at + Vec2(3, 13)}) {
        // The stem goes under the fruit, which hides its lower end.
        Lay(painter, Line({{38, -13}, {42, -24}}, 6).Placed(center, -6), {0xB4BC48, 0x5E6418}, 3);
        Lay(painter, fruit.Placed(center, -6), {0xFFE85A, 0xD69A14}, 10);
        painter.Fill(Curve({{-38, -11}, {-18, 21}, {18, 21}, {38, -11}}, 1).Placed(center, -6),
                     Color::Rgb(0xC08C14, 0.55f));
        painter.Fill(Disc({-40.5f, -14}, 2.8f).Placed(center, -6), Color::Rgb(0x5A3C14));
    }
}

void Watermelon(Painter& painter, Vec2 at) {
    const Figure wedge = Polygon({{0, -30}, {36, 36}, {-36, 36}}).Grown(1.5f);
    for (const float side : {-1.f, 1.f}) {
        const auto placed = [&](const Figure& figure) {
            return figure.Placed(at + Vec2(side * 15, side * 4), side * 13);
        };
        // Discs centred on the wedge's tip give the rind its curve. Radii of 60, 55.5 and 51 leave
        // two bands, each 4.5 wide, around the flesh. The cut is made before placing, while both
        // shapes share the wedge's coordinates.
        const auto within = [&](float radius) { return placed(wedge & Disc({0, -30}, radius)); };
        Lay(painter, within(60), {0x48A840, 0x14561E}, 5);
        painter.Fill(within(55.5f), Color::Rgb(0xE8F6C4));
        painter.Mould(within(51), Color::Rgb(0xFF6462), Color::Rgb(0xD02438), 5);
        for (const Vec2 seed : {Vec2(-11, 7), Vec2(0, 11), Vec2(11, 7), Vec2(-5, -4), Vec2(5, -4)}) {
            // The angle makes the seeds fan out from the tip: 112 degrees at x -11, 90 at 0 and 68
            // at 11.
            painter.Fill(placed(Leaf(6, 3).Placed(seed, 90 - seed.x * 2)), Color::Rgb(0x38160E));
        }
    }
}

void OrangeSlices(Painter& painter, Vec2 at) {
    // Nine copies stand 40 degrees apart. Each is narrower than that, so pale flesh shows between
    // them.
    const Figure segment = Polygon({{4.5f, 0}, {17.5f, -4}, {18.3f, 0}, {17.5f, 4}}).Grown(1.1f);
    for (const Vec2 offset : {Vec2(-20, -10), Vec2(20, -9), Vec2(0, 12)}) {
        Slice(painter, at + offset, 24, Carrot, Color::Rgb(0xFFF0C8), segment, Color::Rgb(0xFFA828), 9);
    }
}

}  // namespace lumora::assetgen::pictures
