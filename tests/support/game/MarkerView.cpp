/*
 * Decides whether the game camera can see a set of points, and says what hides the first one it
 * cannot. The constructor copies the opaque triangles near the place into world space, so later
 * looks do not walk the scene again but also do not notice parts that have moved since. Unseen
 * takes each point through the screen's edges, the HUD panels and those triangles, in that order.
 */
#include "support/game/MarkerView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/game/TestGame.h"

namespace lumora::test {
namespace {

/// Whether the segment from `from` along `way` meets the triangle short of its end.
bool Crosses(Vec3 from, Vec3 way, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = Cross(way, ac);
    const float det = Dot(ab, p);
    // A determinant near zero means the line runs parallel to the triangle or the triangle has no
    // area. Its sign is not looked at, so both faces block.
    if (std::abs(det) < 1e-9f) return false;
    const Vec3 t = from - a;
    const float u = Dot(t, p) / det;
    if (u < 0 || u > 1) return false;
    const Vec3 q = Cross(t, ab);
    const float v = Dot(way, q) / det;
    if (v < 0 || u + v > 1) return false;
    const float along = Dot(ac, q) / det;
    // The way is not normalized, so this is a fraction of the whole line. On a line of 10 metres,
    // hits in the first 1 cm and the last 5 cm are ignored, which keeps a surface that the sample
    // lies on from hiding it.
    return along > 0.001f && along < 0.995f;
}

}  // namespace

MarkerView::MarkerView(TestGame& play, const Bounds& area, std::span<const engine::Node* const> own) : play_(play) {
    engine::Node& root = play.App().CurrentScene().Root();
    root.ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
        if (!part.Enabled() || part.ForcedOff() || !part.Owner().ActiveInHierarchy() || part.IsSkinned()) return;
        if (!part.GetMesh() || !part.WorldBounds().Intersects(area)) return;
        if (std::ranges::any_of(own, [&](const engine::Node* node) { return part.Owner().IsUnder(*node); })) return;
        const engine::MeshData& data = part.GetMesh()->Data();
        for (std::size_t sub = 0; sub < data.subMeshes.size(); ++sub) {
            const engine::MaterialPtr material = part.GetMaterial(static_cast<int>(sub));
            // A transparent submesh is left out, so glass does not count as hiding the marker.
            if (!material || material->IsTransparent()) continue;
            // Each submesh becomes its own piece but carries the box of the whole part, which may
            // be larger than its triangles need.
            Piece piece{part.WorldBounds(), {}, part.Owner().Name()};
            const Mat4& matrix = part.Owner().WorldMatrix();
            // Corners are written out without indices, so three in a row make a triangle.
            for (const std::uint32_t index : data.subMeshes[sub])
                piece.corners.push_back(TransformPoint(matrix, data.positions[index]));
            pieces_.push_back(std::move(piece));
        }
    });
}

// Returns the first hit in stored order, which need not be the part nearest the camera.
std::string MarkerView::Blocking(Vec3 from, Vec3 to) const {
    const Vec3 way = to - from;
    Bounds segment;
    segment.Include(from);
    segment.Include(to);
    for (const Piece& piece : pieces_) {
        if (!piece.bounds.Intersects(segment)) continue;
        for (std::size_t i = 0; i + 2 < piece.corners.size(); i += 3) {
            if (Crosses(from, way, piece.corners[i], piece.corners[i + 1], piece.corners[i + 2])) return piece.name;
        }
    }
    return "";
}

const engine::Image* MarkerView::HudOver(Vec2 pixel) const {
    const Rect window = play_.World().Camera().ScreenRect();
    return play_.UI().Root().FindIf<engine::Image>([&](const engine::Image& image) {
        if (!image.ActiveInHierarchy()) return false;
        float alpha = image.color.a * image.tint.a;
        // The walk starts at the image itself and multiplies in each parent's alpha: an image at
        // 0.8 in a group at 0.5 comes to 0.4 and is too faint to count.
        for (const engine::Widget* widget = &image; widget; widget = widget->Parent()) alpha *= widget->alpha;
        const Rect rect = image.ScreenRect();
        const float area = rect.width * rect.height;
        // The upper limit leaves out layers that cover a third of the window or more, such as a
        // full-screen tint. At 1280 x 720 that is 307200 square pixels.
        return alpha >= 0.5f && area > 100 && area < window.width * window.height / 3 && rect.Contains(pixel);
    });
}

std::string MarkerView::Unseen(std::span<const Vec3> samples) const {
    const engine::Camera& camera = play_.World().Camera();
    const Vec3 eye = camera.Owner().Position();
    for (const Vec3 sample : samples) {
        const Vec3 view = camera.WorldToViewportPoint(sample);
        // This comes first because a point behind the camera or outside the picture has no pixel
        // to look up in the HUD.
        if (view.z < camera.nearPlane || view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1)
            return fmt::format("off screen at ({:.2f}, {:.2f}, {:.1f})", view.x, view.y, view.z);
        const Rect window = camera.ScreenRect();
        // The viewport runs from 0 to 1, so it is scaled to pixels: (0.25, 0.5) in a 1280 x 720
        // window is (320, 360).
        if (const engine::Image* panel = HudOver({view.x * window.width, view.y * window.height}))
            return fmt::format("under {} at ({:.2f}, {:.2f})", panel->Path(), view.x, view.y);
        const std::string blocking = Blocking(eye, sample);
        if (!blocking.empty()) return "behind " + blocking;
    }
    return "";
}

}  // namespace lumora::test
