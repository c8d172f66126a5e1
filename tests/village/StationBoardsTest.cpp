#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "region/DeliveryRegions.h"
#include "support/village/PlayersVillage.h"
#include "world/LowParts.h"
#include "world/PositionResolver.h"
#include "world/Sight.h"
#include "world/WorldSectors.h"

namespace lumora {
namespace {

class StationBoardsTest : public test::PlayersVillage {
protected:
    static void ShowAround(Vec3 place) { test::ShowAround(village_->world, place); }
};

// The board over a place of action names it from afar. Wherever the owner stands within sight of it, in the kitchen's
// rooms, the shop, the store and the yards, and looks at it, it is drawn no taller than a tenth of his view: a board
// that would fill the top of the view when he stands under it keeps the size it has from farther off.
TEST_F(StationBoardsTest, NoBoardFillsTheViewWhereverTheOwnerStands) {
    constexpr float Spacing = 0.5f;  // metres between the spots asked
    constexpr float Range = 22;      // metres within which a board shows
    constexpr float Tallest = 0.1f;  // of the view's height
    WorldSite& site = village_->site;
    engine::Camera& camera = village_->world.Camera();
    camera.orthographic = false;
    camera.fieldOfView = 70;  // as on foot
    const float eyeHeight = village_->world.PlayerEyeHeight();

    int judged = 0, tooTall = 0;
    std::map<std::string, int> where;
    std::string worst;
    float tallest = 0;
    for (const InteractionPoint& point : site.points.All()) {
        ShowAround(point.position);
        const engine::Node& board = *point.beacon->FindDescendant("Papan aksi");
        const int across = static_cast<int>(Range / Spacing);
        for (int row = -across; row <= across; ++row) {
            for (int column = -across; column <= across; ++column) {
                Vec3 feet = point.position + Vec3(static_cast<float>(column), 0, static_cast<float>(row)) * Spacing;
                if (FlatDistance(feet, point.position) >= Range) continue;
                feet.y = StandingHeight(site, feet);
                if (!village_->world.Positions().PlayerPositionClear(feet, false)) continue;
                const Vec3 eye = feet + Axis::Up * eyeHeight;
                camera.Owner().SetPosition(eye);
                site.points.UpdateBeacons(camera, feet, DeliveryRegions::MaxLevel, false);  // none locked
                if (!point.beacon->ActiveSelf()) continue;
                const Vec3 middle = board.Position();
                camera.Owner().SetRotation(LookRotation(middle - eye));
                site.points.UpdateBeacons(camera, feet, DeliveryRegions::MaxLevel, false);
                if (!Sees(site, eye, middle)) continue;

                ++judged;
                float top = 0, bottom = 1;
                for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f)}) {
                    const float y = camera.WorldToViewportPoint(board.ToWorldPoint({corner.x, corner.y, 0})).y;
                    top = std::max(top, y);
                    bottom = std::min(bottom, y);
                }
                const float share = top - bottom;
                if (share <= Tallest) continue;
                ++tooTall;
                ++where[point.title];
                if (share > tallest) {
                    tallest = share;
                    worst =
                        Where(fmt::format("{} {:.0f}% of the view tall, seen from", point.title, share * 100), feet);
                }
            }
        }
    }
    std::string boards;
    for (const auto& [title, count] : where) boards += fmt::format(" {} {},", title, count);
    EXPECT_EQ(tooTall, 0) << "of " << judged << " spots, by board:" << boards << " the tallest: " << worst;
    EXPECT_GT(judged, 4000) << "spots from which a board was looked at";
}

}  // namespace
}  // namespace lumora
