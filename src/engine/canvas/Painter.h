#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Color.h"
#include "engine/canvas/GlyphAtlas.h"
#include "engine/canvas/Widget.h"
#include "engine/render/DrawList.h"

namespace lumora::engine {

/// Coloured triangles in a widget's own units, built once and drawn as they are.
struct FlatMesh {
    struct Vertex {
        Vec2 position;
        Color color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    /// Corners in order around the quad.
    void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);
};

/// A colour, or a picture tinted by it.
struct Paint {
    Paint(Color tint) : color(tint) {}
    Paint(Color tint, std::shared_ptr<const Texture> texture, const Rect& spread)
        : color(tint), picture(std::move(texture)), area(spread) {}

    Color color;
    std::shared_ptr<const Texture> picture;
    Rect area;  ///< The rectangle that the whole picture covers.
};

/// Draws for one widget at a time, in that widget's units. Shapes are geometry with an edge one pixel soft, so they are
/// smooth at any scale and join the batch of whatever text is drawn around them.
class Painter {
public:
    /// What a widget is drawn under.
    struct Context {
        WidgetFrame frame;
        float alpha = 1;
        std::optional<Rect> clip;  ///< Pixels.
    };

    void Begin() { list_.Clear(); }
    void Enter(const Context& context);
    const DrawList& List() const { return list_; }

    /// The rectangle of the widget being drawn.
    const Rect& Area() const { return context_.frame.rect; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// The rectangle with its edges on whole pixels and at least one apart, unless the widget is turned.
    Rect Snapped(const Rect& rect) const;

    /// Hard-edged: for snapped rectangles, and for pictures with a clear rim.
    void Rectangle(const Rect& rect, const Paint& paint);
    void RoundedRectangle(const Rect& rect, float radius, const Paint& paint);
    /// A band of `width` just inside the rounded rectangle.
    void RoundedBorder(const Rect& rect, float radius, float width, Color color);
    void Disc(Vec2 center, float radius, const Paint& paint);
    /// A band of `width` just inside the circle.
    void Ring(Vec2 center, float radius, float width, Color color);
    /// With square ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// Corners in order, either way round.
    void Convex(std::span<const Vec2> corners, const Paint& paint);
    /// Hard-edged.
    void Mesh(const FlatMesh& mesh, Color tint = Colors::White);
    /// `pen` is on the baseline and `size` is the em. The glyph is rasterised for the pixels it covers, then moved by
    /// `offset`.
    void Letter(const Glyph& glyph, Vec2 pen, float size, Color color, Vec2 offset = Vec2(0));

private:
    void TraceRounded(const Rect& rect, float radius);
    /// Appends `outline_` moved outward by `pixels`; from the second loop on, joined to the one before.
    void AddLoop(float pixels, const Paint& paint, float opacity);
    void FillOutline(const Paint& paint);
    DrawVertex VertexAt(Vec2 local, const Paint& paint, float opacity = 1) const;
    void Flush(const std::shared_ptr<const Texture>& picture);

    DrawList list_;
    GlyphAtlas atlas_{GlyphAtlas::Use::Screen};
    Context context_;
    std::optional<PixelRect> scissor_;
    float pixelsPerUnit_ = 1;
    bool upright_ = true;

    struct OutlinePoint {
        Vec2 position;
        Vec2 outward;  // moves both of its edges out by one unit
    };
    std::vector<OutlinePoint> outline_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace lumora::engine
