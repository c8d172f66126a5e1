/*
 * Paints two square ground textures that repeat without a seam, because the painter wraps whatever
 * crosses an edge. Both start from soft blotches and add finer detail in later layers. Every layer
 * has its own fixed seed, so layers do not fall on the same places.
 */
#include "core/Random.h"
#include "pictures/Painter.h"
#include "pictures/Pictures.h"

namespace lumora::assetgen::pictures {
namespace {

constexpr float Side = 512;

/// Calls `paint(position, degrees, pick)` at random places; `pick` is a further random number from 0 to 1.
template <class Paint>
void Strew(int count, int seed, Paint paint) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // The numbers are drawn in a fixed order: x, y, angle, pick. One more draw would change
        // everything that follows.
        const Vec2 position{random.Range(0, Side), random.Range(0, Side)};
        const float degrees = random.Range(0, 360);
        paint(position, degrees, random.NextFloat());
    }
}

Painter Mottled(Color dark, Color light) {
    // The ground colour lies midway, so the half transparent blotches can both lighten and darken
    // it.
    Painter painter({Side, Side}, 1, Lerp(dark, light, 0.5f), Painter::Edges::Wrapped);
    Strew(260, 1, [&](Vec2 at, float degrees, float pick) {
        painter.Fill(Oval({0, 0}, {30, 18}).Placed(at, degrees), Lerp(dark, light, pick).WithAlpha(0.5f), 30);
    });
    return painter;
}

Painter Grass() {
    Painter painter = Mottled(Color::Rgb(0x7C8C7C), Color::Rgb(0xD8DCC0));
    Strew(5000, 2, [&](Vec2 at, float degrees, float pick) {
        painter.Fill(Leaf(17, 3).Placed(at, degrees),
                     Lerp(Color::Rgb(0x6C8070), Color::Rgb(0xE4EAD0), pick).WithAlpha(0.6f));
    });
    Strew(330, 3, [&](Vec2 at, float degrees, float pick) {
        // A blurred dark patch under each tuft lifts it off the grass.
        painter.Fill(Disc(at, 9), Color::Rgb(0x485C50, 0.4f), 14);
        for (float blade = 0; blade < 6; ++blade) {
            // Gets six lengths between 13 and 24 from one random number: a pick of 0.5 gives blade
            // 2 a remainder of 0.24 and a length of 15.6.
            const float length = 13 + 11 * Repeat(pick + blade * 0.37f, 1);
            // Later blades are lighter and lie on top; the weight reaches at most 0.6 + 0.4 = 1.
            const Color color = Lerp(Color::Rgb(0xC4D2B4), Color::Rgb(0xFFFFE6), pick * 0.6f + blade * 0.08f);
            painter.Fill(Leaf(length, 3.6f).Moved({length / 2, 0}).Placed(at, degrees + blade * 43), color);
        }
    });
    return painter;
}

Painter Soil() {
    Painter painter = Mottled(Color::Rgb(0x9C9286), Color::Rgb(0xEAE4D8));
    Strew(9000, 4, [&](Vec2 at, float, float pick) {
        painter.Fill(Disc(at, 1.3f), Lerp(Color::Rgb(0x645A50), Colors::White, pick).WithAlpha(0.5f));
    });
    Strew(420, 5, [&](Vec2 at, float degrees, float pick) {
        // Cubing keeps large pebbles rare: sizes run from 2 to 7, but a pick of 0.5 gives only
        // 2.6.
        const float size = 2 + 5 * pick * pick * pick;
        const Figure pebble = Oval({0, 0}, {size * 1.35f, size}).Placed(at, degrees);
        painter.Shadow(pebble, 1.5f, 0.5f);
        painter.Mould(pebble, Color::Rgb(0xFFFCF4), Color::Rgb(0x948C84), size);
    });
    return painter;
}

}  // namespace

void WriteGround(const Pack& pack) {
    Grass().Save(pack, "Environment/Ground/grass_diff");
    Soil().Save(pack, "Environment/Ground/soil_diff");
}

}  // namespace lumora::assetgen::pictures
