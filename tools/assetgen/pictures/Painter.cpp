/*
 * Turns figures into pixels. Fill, Mould and Shadow differ only in the colour they choose; Cover
 * finds the pixels and how much of each is covered, and Over blends the result into the buffer.
 * Sizes are in drawing units until Cover applies the scale.
 */
#include "pictures/Painter.h"

namespace lumora::assetgen::pictures {
namespace {

// Up and to the left, since y points down; about one unit long.
constexpr Vec2 TowardLight{-0.55f, -0.83f};
constexpr Color ShadowColor = Color::Rgb(0x2A1608);

Color Over(Color above, Color below) {
    const float alpha = above.a + below.a * (1 - above.a);
    // Colours are not premultiplied, so the upper one is weighted by its share of the total alpha.
    // When both are fully transparent, that share would be zero over zero.
    return alpha > 0 ? Lerp(below, above, above.a / alpha).WithAlpha(alpha) : below;
}

}  // namespace

// `pixels_` is sized from `size_`, so `size_` must be declared before it in the class.
Painter::Painter(Vec2 size, float scale, Color ground, Edges edges)
    : scale_(scale), size_(size * scale), edges_(edges), pixels_(size_.x * size_.y, ground) {}

/// Lays `brush(point, distance)` over each pixel, as far as the figure covers it.
template <class Brush>
void Painter::Cover(const Figure& figure, float blur, Brush brush) {
    // At least 1.4 pixels wide, which smooths the edges of figures drawn without blur.
    const float edge = std::max(blur, 1.4f / scale_);
    // The fade runs from half an edge inside to half an edge outside, so the box is widened to
    // match.
    Vec2i first = glm::floor((figure.low - edge / 2) * scale_);
    Vec2i end = glm::ceil((figure.high + edge / 2) * scale_);
    if (edges_ == Edges::Cut) {
        first = glm::max(first, 0);
        end = glm::min(end, size_);
    }
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) / scale_;
            const float distance = figure.distance(point);
            // A point exactly on the edge gets 0.5, half coverage.
            const float coverage = SmoothStep(0.5f - distance / edge);
            if (coverage <= 0) continue;
            const Color color = brush(point, distance);
            // Wraps positions outside the picture to the far side. The size is added only once, so
            // a figure may not start more than one picture before the origin.
            Color& pixel = pixels_[(y + size_.y) % size_.y * size_.x + (x + size_.x) % size_.x];
            pixel = Over(color.WithAlpha(color.a * coverage), pixel);
        }
    }
}

void Painter::Fill(const Figure& figure, Color color, float blur) {
    Cover(figure, blur, [&](Vec2, float) { return color; });
}

void Painter::Fill(const Figure& figure, Color top, Color bottom) {
    Cover(figure, 0,
          [&](Vec2 point, float) { return Lerp(top, bottom, InverseLerp(figure.low.y, figure.high.y, point.y)); });
}

void Painter::Mould(const Figure& figure, Color lit, Color shaded, float bevel) {
    const float step = bevel / 3;
    Cover(figure, 0, [&](Vec2 point, float distance) {
        // 1 at the edge, falling to 0 at a depth of `bevel`, beyond which the top is flat and
        // keeps a blend of 0.68. `bevel` must not be zero.
        const float steepness = Square(Clamp01(1 + distance / bevel));
        // Near 1 where a step toward the light leads straight out of the figure, near -1 on the
        // opposite side. The blend there is about 1.06 and -0.14.
        const float facing = steepness > 0 ? (figure.distance(point + TowardLight * step) - distance) / step : 0;
        return Lerp(shaded, lit, 0.68f + steepness * (0.6f * facing - 0.22f));
    });
}

void Painter::Shadow(const Figure& figure, float height, float opacity) {
    // Falls away from the light; a height of 2 shifts it by (1.1, 1.66) and blurs it over 5.
    Fill(figure.Moved(-TowardLight * height), ShadowColor.WithAlpha(opacity), 2.5f * height);
}

void Painter::Save(const Pack& pack, std::string_view path) const {
    std::vector<std::uint8_t> bytes;
    for (const Color color : pixels_) {
        const Pixel pixel = ToPixel(color);
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
    pack.WritePng(path, size_.x, size_.y, bytes);
}

}  // namespace lumora::assetgen::pictures
