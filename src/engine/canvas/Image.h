#pragma once

#include <memory>

#include "engine/canvas/Graphic.h"

namespace lumora::engine {

class Texture;

enum class Shape {
    Rectangle,
    Rounded,
    Disc,  ///< The largest that fits.
    Ring,  ///< The rim of that disc.
};

/// A shape filled with a colour or a tinted picture. Unlike other widgets it starts as a pointer target.
class Image : public Graphic {
public:
    Image() { pointerTarget = true; }

    Shape shape = Shape::Rectangle;
    float cornerRadius = 12;  ///< Of `Shape::Rounded`; a smaller rectangle gets round ends.
    std::shared_ptr<const Texture> picture;
    bool keepAspect = false;  ///< Centres the picture instead of stretching it.

protected:
    void Draw(Painter& painter) override;

private:
    Rect ShapeRect(const Painter& painter) const;
    void DrawShape(Painter& painter, const Rect& rect, float grown, Color ink) const;
};

}  // namespace lumora::engine
