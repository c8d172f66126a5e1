/*
 * Turns shapes and glyphs given in widget units into screen-space triangles in one draw list.
 * Enter must come first for each widget, because it sets the frame, scale and scissor that later
 * calls use. Soft shapes first put an outline into outline_, then AddLoop lays copies of it side
 * by side with differing opacity, and Flush hands the result to the list. The vertex and index
 * buffers are empty between shapes, and the index arithmetic relies on that.
 */
#include "engine/canvas/Painter.h"

#include <array>

#include "core/Numbers.h"

namespace lumora::engine {
namespace {

constexpr float Feather = 0.5f;    // pixels on either side of an edge
constexpr float MaxMiter = 3;      // feathers, at a sharp corner
constexpr float MaxGlyphEm = 400;  // pixels; larger text is magnified
constexpr float FineGlyphEm = 32;  // pixels; larger text needs neither phases nor fractional sizes

Rect SquareAround(Vec2 center, float radius) {
    return Rect::Between(center - radius, center + radius);
}

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.Min(), Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)};
}

}  // namespace

void FlatMesh::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    for (const Vec2 corner : {a, b, c}) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()));
        vertices.push_back({corner, color});
    }
}

void FlatMesh::AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2 corner : {a, b, c, d}) vertices.push_back({corner, color});
    // Both triangles share the diagonal from a to c. Indices count from the vertices already
    // there, so a second quad gets 4, 5, 6 and 4, 6, 7.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Painter::Enter(const Context& context) {
    context_ = context;
    const glm::mat2& axes = context.frame.axes;
    // The root of the determinant is the mean scale: axes twice as long give 4, hence 2 pixels per
    // unit. The floor keeps later divisions finite when a widget is scaled to nothing.
    pixelsPerUnit_ = std::max(std::sqrt(std::abs(glm::determinant(axes))), 1e-4f);
    // True only without rotation, mirroring or uneven scale; pixel snapping depends on all three.
    upright_ = axes[0].y == 0 && axes[1].x == 0 && axes[0].x > 0 && axes[1].y == axes[0].x;

    scissor_.reset();
    if (!context.clip) return;
    const Vec2i low(glm::round(context.clip->Min())), high(glm::round(context.clip->Max()));
    scissor_ = PixelRect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Painter::Snapped(const Rect& rect) const {
    if (!upright_ || rect.width <= 0 || rect.height <= 0) return rect;
    const WidgetFrame& frame = context_.frame;
    const Vec2 low = glm::round(frame.ToScreen(rect.Min()));
    // An edge pair at 10.2 and 10.4 would round to 10 and 10 and vanish; the lower bound makes it
    // 10 and 11.
    const Vec2 high = glm::max(glm::round(frame.ToScreen(rect.Max())), low + 1.f);
    return Rect::Between(frame.ToLocal(low), frame.ToLocal(high));
}

void Painter::Rectangle(const Rect& rect, const Paint& paint) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (!upright_ && !paint.picture) return Convex(Corners(rect), paint);
    const auto [a, b, c, d] = Corners(rect);
    list_.AddQuad({VertexAt(a, paint), VertexAt(b, paint), VertexAt(c, paint), VertexAt(d, paint)}, paint.picture,
                  scissor_);
}

void Painter::RoundedRectangle(const Rect& rect, float radius, const Paint& paint) {
    if (rect.width <= 0 || rect.height <= 0) return;
    TraceRounded(rect, radius);
    FillOutline(paint);
}

void Painter::RoundedBorder(const Rect& rect, float radius, float width, Color color) {
    if (rect.width <= 0 || rect.height <= 0) return;
    TraceRounded(rect, radius);
    // A band thinner than a pixel is drawn a pixel wide and fainter.
    const float pixels = std::max(width * pixelsPerUnit_, 1.f);
    const float opacity = width * pixelsPerUnit_ / pixels;
    // Loops run from the inside out. A band 3 pixels wide has them at -3.5, -2.5, -0.5 and 0.5, so
    // it fades in, stays even and fades out. One of 0.25 pixels is drawn 1 wide at opacity 0.25.
    AddLoop(-pixels - Feather, color, 0);
    AddLoop(-pixels + Feather, color, opacity);
    AddLoop(-Feather, color, opacity);
    AddLoop(Feather, color, 0);
    Flush(nullptr);
}

void Painter::Disc(Vec2 center, float radius, const Paint& paint) {
    RoundedRectangle(SquareAround(center, radius), radius, paint);
}

void Painter::Ring(Vec2 center, float radius, float width, Color color) {
    RoundedBorder(SquareAround(center, radius), radius, width, color);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    const float drawn = std::max(width, 1 / pixelsPerUnit_);
    const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * (drawn / 2);
    // A line thinner than a pixel is widened to one, and its alpha drops by the same ratio to keep
    // its visual weight.
    Convex(std::array{from - side, to - side, to + side, from + side}, color.WithAlpha(color.a * width / drawn));
}

void Painter::Convex(std::span<const Vec2> corners, const Paint& paint) {
    const std::size_t count = corners.size();
    if (count < 3) return;
    float winding = 0;
    // The sum is twice the signed area. Its sign turns the edge normals outward whichever way
    // round the corners are given.
    for (std::size_t i = 0; i < count; ++i) winding += Cross(corners[i], corners[(i + 1) % count]);
    const auto normal = [&](std::size_t from) {
        const Vec2 along = Normalized(corners[(from + 1) % count] - corners[from]);
        return Vec2(along.y, -along.x) * Sign(winding);
    };

    outline_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 mean = (normal((i + count - 1) % count) + normal(i)) / 2.f;
        // Dividing the mean normal by its squared length makes one unit along it move both edges
        // by one. At a right angle the mean (0.5, 0.5) becomes (1, 1). Sharp corners would shoot
        // far out, hence the limit.
        outline_.push_back({corners[i], ClampLength(mean / std::max(LengthSquared(mean), 1e-4f), MaxMiter)});
    }
    FillOutline(paint);
}

void Painter::Mesh(const FlatMesh& mesh, Color tint) {
    for (const auto& vertex : mesh.vertices) vertices_.push_back(VertexAt(vertex.position, vertex.color * tint));
    indices_.assign(mesh.indices.begin(), mesh.indices.end());
    Flush(nullptr);
}

void Painter::Letter(const Glyph& glyph, Vec2 pen, float size, Color color, Vec2 offset) {
    const float wanted = size * pixelsPerUnit_;
    const bool fine = wanted <= FineGlyphEm;
    // Small text keeps its fractional size. Larger text is rounded to a whole em, so that nearby
    // sizes share an image, and capped.
    const float em = fine ? wanted : std::min(std::round(wanted), MaxGlyphEm);
    const bool pixelExact = upright_ && wanted <= MaxGlyphEm;

    int phase = 0;
    if (pixelExact) {
        const Vec2 pixel = context_.frame.ToScreen(pen);
        const float phases = fine ? GlyphAtlas::Phases : 1;
        // Splits the pen's x into a whole pixel and a phase. With four phases, 10.3 would give 41
        // steps: pixel 10, phase 1. The pen then moves onto the whole pixel, since the image
        // itself holds the remainder.
        const float steps = std::round(pixel.x * phases);
        const Vec2 whole(std::floor(steps / phases), std::round(pixel.y));
        phase = RoundToInt(steps - whole.x * phases);
        pen += (whole - pixel) / pixelsPerUnit_;
    }

    const AtlasGlyph* image = atlas_.Find(glyph, em, phase);
    // A failed lookup is tried once more after a restart; if that fails too, the letter is left
    // out.
    if (!image) {
        atlas_.Restart();
        image = atlas_.Find(glyph, em, phase);
    }
    if (!image || image->box.width <= 0) return;

    // Pixel-exact glyphs map one texel to one pixel, even where the em was rounded. Otherwise the
    // image is stretched: 800 wanted pixels from an em of 400 make each texel cover two.
    const float unitsPerTexel = pixelExact ? 1 / pixelsPerUnit_ : size / em;
    const Pixel ink = ToPixel(color.WithAlpha(color.a * context_.alpha));
    const auto corners = Corners(image->box), uvs = Corners(image->uv);
    std::array<DrawVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {context_.frame.ToScreen(pen + offset + corners[i] * unitsPerTexel), uvs[i], ink};
    }
    list_.AddQuad(quad, atlas_.Picture(), scissor_);
}

void Painter::TraceRounded(const Rect& rect, float radius) {
    radius = Clamp(radius, 0, std::min(rect.width, rect.height) / 2);
    // Enough sides that none strays a tenth of a pixel from the arc.
    const int sides = Clamp(CeilToInt(1.8f * std::sqrt(radius * pixelsPerUnit_)), 2, 32);
    // A radius of 25 pixels gives 9 sides a corner, so 10 degrees a step and 40 points in all.
    const float step = Pi / 2 / sides;
    const glm::mat2 turn(std::cos(step), std::sin(step), -std::sin(step), std::cos(step));
    const auto centers = Corners(Rect::Between(rect.Min() + radius, rect.Max() - radius));
    // Each corner turns a quarter from its entry here and ends on the direction that the next one
    // starts with, so the straight edges need no points of their own. The order must match
    // Corners().
    constexpr Vec2 firstOutward[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

    outline_.clear();
    for (std::size_t corner = 0; corner < centers.size(); ++corner) {
        Vec2 outward = firstOutward[corner];
        for (int side = 0; side <= sides; ++side, outward = turn * outward) {
            outline_.push_back({centers[corner] + outward * radius, outward});
        }
    }
}

void Painter::AddLoop(float pixels, const Paint& paint, float opacity) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const auto count = static_cast<std::uint32_t>(outline_.size());
    for (const OutlinePoint& point : outline_) {
        vertices_.push_back(VertexAt(point.position + point.outward * (pixels / pixelsPerUnit_), paint, opacity));
    }
    // The first loop has nothing to join to. Later ones need the same number of points as the loop
    // before.
    if (first == 0) return;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t here = first + i, next = first + (i + 1) % count;
        indices_.insert(indices_.end(), {here - count, here, next, here - count, next, next - count});
    }
}

void Painter::FillOutline(const Paint& paint) {
    AddLoop(-Feather, paint, 1);
    AddLoop(Feather, paint, 0);
    // A fan over the inner loop, which starts at vertex 0. It fills correctly only because the
    // outlines are convex.
    for (std::uint32_t i = 2; i < outline_.size(); ++i) indices_.insert(indices_.end(), {0, i - 1, i});
    Flush(paint.picture);
}

DrawVertex Painter::VertexAt(Vec2 local, const Paint& paint, float opacity) const {
    return {context_.frame.ToScreen(local), paint.picture ? (local - paint.area.Min()) / paint.area.Size() : Vec2(0),
            ToPixel(paint.color.WithAlpha(paint.color.a * context_.alpha * opacity))};
}

void Painter::Flush(const std::shared_ptr<const Texture>& picture) {
    list_.Add(vertices_, indices_, picture, scissor_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace lumora::engine
