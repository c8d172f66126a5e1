#include <gmock/gmock.h>

#include "ambient/DayNightEnvironment.h"
#include "control/CameraRig.h"
#include "control/Interactions.h"
#include "control/RouteGuidance.h"
#include "control/VanDriving.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "region/DeliveryRegions.h"
#include "region/FacilityLayout.h"
#include "support/engine/Studio.h"
#include "support/game/TestGame.h"
#include "world/PositionResolver.h"
#include "world/WorldMapNavigation.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

/// The opaque triangles drawn near a place, for asking whether the camera sees a point past them.
class DrawnGeometry {
public:
    /// Leaves out whatever lies below one of `own`.
    DrawnGeometry(engine::Node& root, const Bounds& area, std::span<const engine::Node* const> own) {
        root.ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
            if (!part.Enabled() || part.ForcedOff() || !part.Owner().ActiveInHierarchy() || part.IsSkinned()) return;
            if (!part.GetMesh() || !part.WorldBounds().Intersects(area)) return;
            if (std::ranges::any_of(own, [&](const engine::Node* node) { return part.Owner().IsUnder(*node); })) return;
            const engine::MeshData& data = part.GetMesh()->Data();
            for (std::size_t sub = 0; sub < data.subMeshes.size(); ++sub) {
                const engine::MaterialPtr material = part.GetMaterial(static_cast<int>(sub));
                if (!material || material->IsTransparent()) continue;
                Piece piece{part.WorldBounds(), {}, part.Owner().Name()};
                const Mat4& matrix = part.Owner().WorldMatrix();
                for (const std::uint32_t index : data.subMeshes[sub])
                    piece.corners.push_back(TransformPoint(matrix, data.positions[index]));
                pieces_.push_back(std::move(piece));
            }
        });
    }

    /// The name of the first part found between the two points, or empty when the way is clear.
    std::string Blocking(Vec3 from, Vec3 to) const {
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

private:
    struct Piece {
        Bounds bounds;
        std::vector<Vec3> corners;  // three to a triangle
        std::string name;
    };

    /// Whether the segment from `from` along `way` meets the triangle short of its end.
    static bool Crosses(Vec3 from, Vec3 way, Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 ab = b - a, ac = c - a;
        const Vec3 p = Cross(way, ac);
        const float det = Dot(ab, p);
        if (std::abs(det) < 1e-9f) return false;
        const Vec3 t = from - a;
        const float u = Dot(t, p) / det;
        if (u < 0 || u > 1) return false;
        const Vec3 q = Cross(t, ab);
        const float v = Dot(way, q) / det;
        if (v < 0 || u + v > 1) return false;
        const float along = Dot(ac, q) / det;
        return along > 0.001f && along < 0.995f;
    }

    std::vector<Piece> pieces_;
};

/// From wherever the guidance says a school is reached, the school's disc or its board must be in sight, on foot and in
/// the van. The picture test below shows the disc by day and by night.
class SchoolMarkerTest : public testing::TestWithParam<Vec2i> {
protected:
    const InteractionPoint& School(int school) const {
        const InteractionPoint* point = play.World().Site().points.Find(fmt::format("school{}", school));
        if (!point) throw std::runtime_error("no school point");
        return *point;
    }

    /// The panel of the HUD drawn over that pixel, or none. Small marks like the crosshair do not count.
    engine::Image* HudOver(Vec2 pixel) const {
        const Rect window = play.World().Camera().ScreenRect();
        return play.UI().Root().FindIf<engine::Image>([&](const engine::Image& image) {
            if (!image.ActiveInHierarchy()) return false;
            float alpha = image.color.a * image.tint.a;
            for (const engine::Widget* widget = &image; widget; widget = widget->Parent()) alpha *= widget->alpha;
            const Rect rect = image.ScreenRect();
            const float area = rect.width * rect.height;
            return alpha >= 0.5f && area > 100 && area < window.width * window.height / 3 && rect.Contains(pixel);
        });
    }

    /// What keeps the camera from seeing all of `samples`, or empty.
    std::string Unseen(const DrawnGeometry& drawn, std::span<const Vec3> samples) const {
        const engine::Camera& camera = play.World().Camera();
        const Vec3 eye = camera.Owner().Position();
        for (const Vec3 sample : samples) {
            const Vec3 view = camera.WorldToViewportPoint(sample);
            if (view.z < camera.nearPlane || view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1)
                return fmt::format("off screen at ({:.2f}, {:.2f}, {:.1f})", view.x, view.y, view.z);
            const Rect window = camera.ScreenRect();
            if (const engine::Image* panel = HudOver({view.x * window.width, view.y * window.height}))
                return fmt::format("under {} at ({:.2f}, {:.2f})", panel->Path(), view.x, view.y);
            const std::string blocking = drawn.Blocking(eye, sample);
            if (!blocking.empty()) return "behind " + blocking;
        }
        return "";
    }

    /// The corners and middle of the board's face.
    static std::vector<Vec3> BoardSamples(const InteractionPoint& point) {
        const engine::Node* board = point.beacon->FindDescendant("Papan aksi");
        std::vector<Vec3> samples;
        for (const Vec2 at :
             {Vec2(0, 0), Vec2(-0.4f, -0.35f), Vec2(0.4f, -0.35f), Vec2(-0.4f, 0.35f), Vec2(0.4f, 0.35f)})
            samples.push_back(board->ToWorldPoint({at.x, at.y, -0.52f}));
        return samples;
    }

    /// The middle and a ring on the disc's top.
    static std::vector<Vec3> DiscSamples(const InteractionPoint& point) {
        std::vector<Vec3> samples{point.marker->ToWorldPoint({0, 1.02f, 0})};
        for (int k = 0; k < 8; ++k) samples.push_back(point.marker->ToWorldPoint(Yaw(45.f * k) * Vec3(0, 1.02f, 0.3f)));
        return samples;
    }

    test::TestGame play{[this](engine::ApplicationSettings& settings) { settings.screen.size = GetParam(); }};
};

TEST_P(SchoolMarkerTest, FromWhereverTheArrivalIsToldTheSchoolsMarkerIsInSight) {
    play.NewGame();
    RouteGuidance& guidance = play.Game().Navigation();
    engine::Node& root = play.App().CurrentScene().Root();
    int judged = 0;
    for (const bool driving : {false, true}) {
        if (driving) {
            play.Stand(FacilityLayout::VanHomeBay + Vec3(-2.5f, 0, 0), FacilityLayout::VanHomeBay);
            play.Tap(Key::F);
            ASSERT_TRUE(play.Game().InVehicle());
        }
        const float radius = guidance.NavigationArrivalRadius();
        for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
            const InteractionPoint& point = School(school);
            play.State().ruloLevel = std::max(1, DeliveryRegions::RequiredLevel(school));  // no lock on the board
            const std::optional<MapLocation> target = WorldMapNavigation::Find(play.World().Site(), point.id);
            ASSERT_TRUE(target);
            const PlannedRoute route =
                WorldMapNavigation::Route(play.World().Site(), FacilityLayout::VanHomeBay, *target);
            ASSERT_GE(route.points.size(), 2u);
            const Vec3 approach = Normalized(WithY(route.points.back() - route.points[route.points.size() - 2], 0));
            // The disc's white core lies on it: both are the marker.
            const engine::Node* core = nullptr;
            point.marker->Parent()->ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
                const engine::Node& node = part.Owner();
                if (node.Name() == "Inti penanda" && FlatDistance(node.Position(), point.position) < 0.1f) core = &node;
            });
            ASSERT_NE(core, nullptr);
            const std::array<const engine::Node*, 4> own{&*point.marker, core, &*point.beacon, &play.World().Player()};
            const Bounds area = Bounds::Around(target->position, Vec3(40));

            // Rings round the point, facing it as the arrow did on the way in.
            for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 0.99f}) {
                const float distance = radius * share;
                for (int step = 0; step < (distance > 0 ? 12 : 1); ++step) {
                    const Vec3 spot = target->position - Yaw(30.f * step) * approach * distance;
                    const float heading = distance > 0 ? YawOf(target->position - spot) : YawOf(approach);
                    if (driving) {
                        // The van comes in along the road's last stretch, so the toast finds it behind the point.
                        // Beside or past it the van stands on the school's or a house's grounds, with the camera behind
                        // it under their roofs.
                        if (distance > 0 && Dot(Normalized(target->position - spot), approach) < 0.8f) continue;
                        if (!play.World().Positions().VehicleHeadingClear(spot, heading)) continue;
                        play.Park(spot, heading);
                        play.Game().Cameras().yaw = heading;
                    } else {
                        play.Stand(spot, spot + Yaw(heading) * Axis::Forward * 10.f);
                        play.Game().Cameras().pitch = CameraRig::RestPitch;
                    }
                    const Vec3 at = driving ? play.World().Van().Position() : play.World().Player().Position();
                    if (FlatDistance(at, target->position) > radius) continue;  // nobody can stand there
                    ASSERT_TRUE(guidance.StartNavigation(point.id));
                    play.Step(10);
                    const std::string where =
                        fmt::format("{} {:.1f} m from {} at {} degrees", driving ? "in the van" : "on foot", distance,
                                    point.title, 30 * step);
                    ASSERT_FALSE(guidance.NavigationTarget()) << "no arrival " << where;

                    // Within reach the prompt points to the school; farther the marker must show where to go.
                    if (play.Game().Stations().Nearby() == &point) continue;
                    const DrawnGeometry drawn(root, area, own);
                    ++judged;
                    const std::string board = Unseen(drawn, BoardSamples(point));
                    const std::string disc = Unseen(drawn, DiscSamples(point));
                    EXPECT_TRUE(board.empty() || disc.empty())
                        << where << ": the board " << board << ", the disc " << disc;
                }
            }
        }
    }
    EXPECT_GT(judged, 120) << "spots where the marker was looked for";
}

// The HUD and the notice keep their places on the screen's height, whatever its width.
INSTANTIATE_TEST_SUITE_P(Windows, SchoolMarkerTest,
                         testing::Values(Vec2i{1280, 720}, Vec2i{1920, 1080}, Vec2i{2560, 1080}),
                         [](const testing::TestParamInfo<Vec2i>& size) {
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

TEST(SchoolMarkerPicture, TheDiscStandsOutOfTheStreetByDayAndByNight) {
    test::DrawnGame play({640, 360});
    play.NewGame();
    const auto brightness = [&](const Bitmap& picture, Vec3 at) {
        const Vec3 pixel = play.World().Camera().WorldToScreenPoint(at);
        const Pixel p = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b;
    };
    for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
        const InteractionPoint* point = play.World().Site().points.Find(fmt::format("school{}", school));
        ASSERT_NE(point, nullptr);
        const Vec3 disc = point->marker->ToWorldPoint({0, 1, 0});
        const PlannedRoute route = WorldMapNavigation::Route(play.World().Site(), FacilityLayout::VanHomeBay,
                                                             *WorldMapNavigation::Find(play.World().Site(), point->id));
        const Vec3 along = Normalized(WithY(route.points.back() - route.points[route.points.size() - 2], 0));
        std::map<float, float> shown;
        for (const float hour : {10.f, 21.f}) {
            play.World().DayNight()->SetPreviewHour(hour);
            play.Stand(point->position - along * 6.f, point->position + Axis::Up * 0.5f);
            play.Step(10);
            const Bitmap picture = play.App().Capture();
            test::KeepPicture(picture, fmt::format("school-disc-{}-at-{}", school, hour));
            // The street to either side of the disc, which is 1.5 m across.
            const Vec3 side = Cross(Axis::Up, along) * 1.6f;
            shown[hour] = brightness(picture, disc);
            const float street = std::max(brightness(picture, disc + side), brightness(picture, disc - side));
            EXPECT_GT(shown[hour], street + 40) << point->title << " at " << hour << ":00";
        }
        EXPECT_GT(shown[21], shown[10] * 0.75f) << point->title << ": the disc glows at night";
    }
}

}  // namespace
}  // namespace lumora
