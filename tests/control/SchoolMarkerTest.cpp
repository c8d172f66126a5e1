#include <gmock/gmock.h>

#include "ambient/DayNightEnvironment.h"
#include "control/CameraRig.h"
#include "control/Interactions.h"
#include "control/RouteGuidance.h"
#include "control/VanDriving.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "region/DeliveryRegions.h"
#include "region/FacilityLayout.h"
#include "support/engine/Studio.h"
#include "support/game/MarkerView.h"
#include "support/game/TestGame.h"
#include "world/PositionResolver.h"
#include "world/WorldMapNavigation.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;

/// From wherever the guidance says a school is reached, the school's disc or its board must be in sight, on foot and in
/// the van. The picture test below shows the disc by day and by night.
struct Window {
    int width, height;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << "x" << window.height;
}

class SchoolMarkerTest : public testing::TestWithParam<Window> {
protected:
    const InteractionPoint& School(int school) const {
        const InteractionPoint* point = play.World().Site().points.Find(fmt::format("school{}", school));
        if (!point) throw std::runtime_error("no school point");
        return *point;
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

    test::TestGame play{[this](engine::ApplicationSettings& settings) {
        settings.screen.size = {GetParam().width, GetParam().height};
    }};
};

TEST_P(SchoolMarkerTest, FromWhereverTheArrivalIsToldTheSchoolsMarkerIsInSight) {
    play.NewGame();
    RouteGuidance& guidance = play.Game().Navigation();
    int judged = 0;
    for (const bool driving : {false, true}) {
        if (driving) {
            ASSERT_TRUE(play.GetIntoTheVan());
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
                    const test::MarkerView drawn(play, area, own);
                    ++judged;
                    const std::string board = drawn.Unseen(BoardSamples(point));
                    const std::string disc = drawn.Unseen(DiscSamples(point));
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
                         testing::Values(Window{1280, 720}, Window{1920, 1080}, Window{2560, 1080}),
                         [](const testing::TestParamInfo<Window>& window) {
                             return testing::PrintToString(window.param);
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
