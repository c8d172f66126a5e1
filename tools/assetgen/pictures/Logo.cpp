/*
 * Paints a badge on a transparent square of 256 units at two pixels per unit. WriteLogo stacks the
 * layers from back to front: badge, two rice ears, pot, ribbon. The ribbon must come last because
 * it hides the badge's flat lower edge.
 */
#include "pictures/Painter.h"
#include "pictures/Pictures.h"

namespace lumora::assetgen::pictures {
namespace {

constexpr Vec2 Center{128, 122};
constexpr Color Cream = Color::Rgb(0xFFF7E2);
constexpr Color DeepGreen = Color::Rgb(0x14503F);

void PaintBadge(Painter& painter) {
    // Without this cut the outer disc would reach y 240 and show below the ribbon, whose border
    // ends at 228.
    const Figure downToRibbon = Box({0, 0}, {256, 210});
    painter.Fill(Disc(Center, 118) & downToRibbon, Cream);
    painter.Fill(Disc(Center, 112) & downToRibbon, DeepGreen);
    const Figure face = Disc(Center, 105) & downToRibbon;
    painter.Fill(face, Color::Rgb(0x4DB882), Color::Rgb(0x1C7358));
    // Longer than the face's radius of 105, so each ray is trimmed by the face rather than ending
    // short of it.
    const Figure ray = Polygon({{0, 0}, {110, -13}, {110, 13}});
    for (float degrees = 0; degrees < 360; degrees += 30) {
        painter.Fill(ray.Placed(Center, degrees) & face, Colors::White.WithAlpha(0.08f));
    }
}

/// A ripe ear of rice along the badge's rim; `side` is -1 for the left and 1 for the right.
void PaintRiceEar(Painter& painter, float side) {
    constexpr float Radius = 86;
    // Turns an angle measured from the top into a picture angle, mirrored by `side`: 48 becomes
    // -42 on the right and -138 on the left.
    const auto angleAt = [side](float fromTop) { return side * fromTop - 90; };
    painter.Fill(Arc(Center, Radius, angleAt(48), angleAt(125), 2.5f), Color::Rgb(0xE9B23C));
    const auto grain = [&](float fromTop, float splay) {
        const float angle = angleAt(fromTop);
        // Subtracting a quarter turn lays the grain along the rim, pointing to the top of the
        // badge on both sides. The splay then tilts it off the stalk.
        const Figure leaf = Leaf(21, 9).Moved({10, 0}).Placed(Center + Polar(Radius, angle), angle - side * 90 + splay);
        painter.Mould(leaf, Color::Rgb(0xFFE27A), Color::Rgb(0xE09A22), 4);
    };
    grain(48, 0);
    // Six pairs, at 54 to 109 degrees, below the single grain at the tip.
    for (float fromTop = 54; fromTop < 120; fromTop += 11) {
        grain(fromTop, -36);
        grain(fromTop, 36);
    }
}

void PaintPot(Painter& painter) {
    const Figure steam = Curve({{0, 0}, {-17, -13}, {17, -21}, {0, -34}}, 7);
    for (const Vec2 foot : {Vec2(104, 72), Vec2(128, 62), Vec2(152, 72)}) painter.Fill(steam.Moved(foot), Cream);

    // The cut at y 108 removes the rounded top corners, leaving only the lower ones round.
    const Figure body = Box({82, 80}, {174, 172}, 24) & Box({0, 108}, {256, 256});
    const Figure handles = Box({67, 120}, {189, 133}, 6.5f);
    const Figure lid = (Oval({128, 106}, {45, 21}) & Box({0, 0}, {256, 106})) + Disc({128, 81}, 7.5f);
    const Figure rim = Box({76, 102}, {180, 113}, 5.5f);
    // Growing the union gives one outline around the whole pot, with no lines between its parts.
    painter.Fill((body + handles + lid + rim).Grown(4), DeepGreen);
    // A single bar across the pot; the body covers its middle, so 15 units remain on each side.
    painter.Fill(handles, Color::Rgb(0xF08A32));
    painter.Mould(body, Colors::White, Color::Rgb(0xD9C9A4), 14);
    painter.Mould(lid, Color::Rgb(0xFFB554), Color::Rgb(0xE0701E), 9);
    // Painted after body and lid to cover the gap between them, from y 106 to 108.
    painter.Mould(rim, Color::Rgb(0xFFC468), Color::Rgb(0xE0701E), 5);
    for (const float side : {-1.f, 1.f}) {
        painter.Fill(Oval({128 + side * 18, 130}, {4, 5}), DeepGreen);
        painter.Fill(Oval({128 + side * 29, 140}, {6.5f, 4.5f}), Color::Rgb(0xF7A58A), 3);
    }
    // Angles grow clockwise with y down, so 30 to 150 passes through the bottom and makes a smile.
    painter.Fill(Arc({128, 134}, 12, 30, 150, 4), DeepGreen);
}

/// "RULO" in round strokes, centred on the origin.
Figure Name() {
    constexpr float Pen = 10.5f;
    // The arc's ends, at y -16 and 3, meet the two strokes that continue it.
    const Figure r = Line({{0, 16}, {0, -16}, {11, -16}}, Pen) + Arc({11, -6.5f}, 9.5f, -90, 90, Pen) +
                     Line({{0, 3}, {11, 3}, {21, 16}}, Pen);
    const Figure u = Line({{0, -16}, {0, 4}}, Pen) + Arc({12, 4}, 12, 0, 180, Pen) + Line({{24, -16}, {24, 4}}, Pen);
    const Figure l = Line({{0, -16}, {0, 16}, {18, 16}}, Pen);
    const Figure o = Box({0, -16}, {28, 16}, 14).Outline(Pen);
    // The strokes' centre lines run from -71 to 71, which centres the word. A change to one
    // letter's width means shifting the others.
    return r.Moved({-71, 0}) + u.Moved({-33, 0}) + l.Moved({9, 0}) + o.Moved({43, 0});
}

void PaintRibbon(Painter& painter) {
    const Figure tail = Polygon({{84, -15}, {120, -15}, {109, 9}, {120, 33}, {84, 33}});
    // The turned copy sits 18 lower because the tail reaches from -15 to 33 about its origin; both
    // copies then span y 179 to 227.
    const Figure tails = tail.Placed({128, 194}, 0) + tail.Placed({128, 212}, 180);
    const Figure band = Box({32, 163}, {224, 223}, 11);
    painter.Fill((tails + band).Grown(5), Cream);
    painter.Fill(tails, Color::Rgb(0xB4401E));
    painter.Fill(band, Color::Rgb(0xF58634), Color::Rgb(0xDD5522));
    // The same letters, darker and 3.5 lower, act as a shadow and must be painted before the white
    // ones.
    painter.Fill(Name().Moved({128, 195.5f}), Color::Rgb(0x9E3416));
    painter.Fill(Name().Moved({128, 192}), Colors::White);
}

}  // namespace

void WriteLogo(const Pack& pack) {
    // Untouched pixels keep the cream colour at zero alpha, so filtering that ignores alpha blends
    // the edges toward cream, not black.
    Painter painter({256, 256}, 2, Cream.WithAlpha(0));
    PaintBadge(painter);
    PaintRiceEar(painter, -1);
    PaintRiceEar(painter, 1);
    PaintPot(painter);
    PaintRibbon(painter);
    painter.Save(pack, "Branding/RULOLogo");
}

}  // namespace lumora::assetgen::pictures
