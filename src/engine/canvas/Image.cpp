/*
 * Draws an image in up to three passes, shadow, outline, then the shape itself, so that each lies
 * over the one before. ShapeRect settles the rectangle once, and DrawShape paints it with the
 * colour and growth that the pass needs.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Painter.h"

namespace lumora::engine {
namespace {

constexpr float RingWidthShare = 3 / 64.f;  // of the radius

Rect Moved(const Rect& rect, Vec2 offset) {
    return Rect::Between(rect.Min() + offset, rect.Max() + offset);
}

}  // namespace

void Image::Draw(Painter& painter) {
    // Both effects scale their alpha by this one, so they would not show either.
    if (ShownColor().a <= 0) return;
    const Rect rect = ShapeRect(painter);
    const float pixel = 1 / painter.PixelsPerUnit();

    // A face that its control has faded would show its shadow through itself.
    if (shadow && tint.a >= 1) {
        DrawShape(painter, Moved(rect, glm::round(shadow->offset / pixel) * pixel), 0, ShownColor(*shadow));
    }
    if (outline) {
        // Whole pixels, at least one: at 2 pixels a unit, an offset of 0.7 is 1.4 pixels, which
        // rounds to 1 pixel or 0.5 units.
        const float reach = std::max(std::round(std::abs(outline->offset.x) / pixel), 1.f) * pixel;
        DrawShape(painter, Rect::Between(rect.Min() - reach, rect.Max() + reach), reach, ShownColor(*outline));
    }
    DrawShape(painter, rect, 0, ShownColor());
}

Rect Image::ShapeRect(const Painter& painter) const {
    const Rect& area = painter.Area();
    if (!picture) return shape == Shape::Rectangle || shape == Shape::Rounded ? painter.Snapped(area) : area;
    if (!keepAspect) return area;

    const Vec2 texels(picture->Width(), picture->Height());
    // The smaller scale wins: 200 by 100 texels in an area of 100 by 100 become 100 by 50.
    const Vec2 fitted = texels * std::min(area.width / texels.x, area.height / texels.y);
    return Rect::Between(area.Center() - fitted / 2.f, area.Center() + fitted / 2.f);
}

void Image::DrawShape(Painter& painter, const Rect& rect, float grown, Color ink) const {
    const Paint paint(ink, picture, rect);
    const float radius = std::min(rect.width, rect.height) / 2;
    switch (shape) {
        case Shape::Rectangle: return painter.Rectangle(rect, paint);
        // Growing the radius with the rectangle keeps an outline equally wide round the corners.
        case Shape::Rounded: return painter.RoundedRectangle(rect, cornerRadius + grown, paint);
        case Shape::Disc: return painter.Disc(rect.Center(), radius, paint);
        case Shape::Ring: return painter.Ring(rect.Center(), radius, radius * RingWidthShare, ink);
    }
}

}  // namespace lumora::engine
