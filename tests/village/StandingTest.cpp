#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "region/DeliveryRegions.h"
#include "support/village/DrawnGround.h"
#include "support/village/PlayersVillage.h"
#include "world/LowParts.h"
#include "world/PositionResolver.h"
#include "world/WorldSectors.h"

namespace lumora {
namespace {

class StandingTest : public test::PlayersVillage {
protected:
    static void ShowAround(Vec3 place) { test::ShowAround(village_->world, place); }
};

// Wherever the van can go off the road, over the hills, across the rice fields and their dikes, its wheels and the
// owner's feet stand on the ground as it is drawn: neither sunk into a field that a slope leaves standing above the
// land, nor floating over it.
TEST_F(StandingTest, TheVanAndTheOwnerStandOnTheGroundAsItIsDrawn) {
    constexpr float Spacing = 2;        // metres between the spots asked
    constexpr float Tolerance = 0.03f;  // metres
    constexpr float Sector = 200;
    constexpr float Round = PositionResolver::WalkingRadius;
    const test::DrawnGround drawn(village_->world.Root());
    engine::CharacterController& owner = village_->world.Controller();
    engine::Node& feet = owner.Owner();
    const Vec3 stoodAt = feet.Position();

    struct Tally {
        int count = 0;
        float worst = 0;
        std::string first;
    };
    std::map<std::string, Tally> wrong;  // by who stands and how, and on what
    int asked = 0, fieldSpots = 0, ownerSpots = 0;
    std::optional<float> skin;  // what the owner's capsule keeps to the ground, at the first spot
    const auto note = [&](const std::string& kind, Vec3 point, float by) {
        Tally& tally = wrong[kind];
        if (tally.count++ == 0) tally.first = Where(kind, point);
        tally.worst = std::max(tally.worst, std::abs(by));
    };
    const float limit = DeliveryRegions::WorldLimit;
    for (float west = -limit; west < limit; west += Sector) {
        for (float south = -limit; south < limit; south += Sector) {
            ShowAround({west + Sector / 2, 0, south + Sector / 2});
            for (float x = west; x < std::min(west + Sector, limit); x += Spacing) {
                for (float z = south; z < std::min(south + Sector, limit); z += Spacing) {
                    const test::DrawnGround::Top top = drawn.At(x, z);
                    if (top.height == -Infinity) continue;
                    const Vec3 point(x, top.height, z);
                    ++asked;
                    const char* ground = top.field ? "a rice field or dike" : "the land";
                    const float van = StandingHeight(Site(), point) - top.height;
                    // Over the land, the asphalt, a deck or a lot's paving may stand higher than it: those are drawn
                    // and stood on by rules of their own.
                    if (van < -Tolerance || (top.field && van > Tolerance))
                        note(fmt::format("the van {} {}", van < 0 ? "sunk into" : "floating over", ground), point, van);
                    if (top.field) ++fieldSpots;
                    if (asked % (top.field ? 4 : 256) != 0) continue;
                    // The owner is put where the game puts his feet on the ground there, and settles. His capsule's
                    // round foot rests higher beside a step or on a slope, and on what stands there: he is judged
                    // afloat only where the drawn ground round him is level, nothing else is laid there and nothing is
                    // in his way.
                    ++ownerSpots;
                    feet.SetPosition(Site().ground.OnGround(point, 0.12f));
                    owner.Move(Axis::Down * 0.5f);
                    const float settled = feet.Position().y - top.height;
                    const bool level = std::ranges::all_of(std::array{0, 1, 2, 3, 4, 5, 6, 7}, [&](int k) {
                        const Vec3 round = point + Yaw(45.f * k) * Axis::Forward * (Round + Tolerance);
                        const float there = drawn.At(round.x, round.z).height;
                        return std::abs(there - top.height) < 0.01f &&
                               StandingHeight(Site(), WithY(round, there)) < there + 0.01f;
                    });
                    // Over a street or a lot he stands on what is laid there, as the van does.
                    const bool clear =
                        village_->world.Positions().PlayerPositionClear(point + Axis::Up * 0.02f, false) &&
                        van <= Tolerance;
                    if (level && clear && !skin) skin = settled;
                    const float standing = settled - skin.value_or(0);
                    if (standing < -Tolerance || (level && clear && standing > Tolerance))
                        note(fmt::format("the owner {} {}", standing < 0 ? "sunk into" : "floating over", ground),
                             point, standing);
                }
            }
        }
    }
    feet.SetPosition(stoodAt);
    ShowAround(stoodAt);

    std::string report;
    int count = 0;
    for (const auto& [kind, tally] : wrong) {
        report +=
            fmt::format("{} spots, {} by up to {:.2f} m, first {}\n", tally.count, kind, tally.worst, tally.first);
        count += tally.count;
    }
    std::cout << asked << " spots asked, " << fieldSpots << " of them on rice fields and dikes, the owner put on "
              << ownerSpots << "\n"
              << report;
    EXPECT_GT(fieldSpots, 5'000);
    EXPECT_EQ(count, 0) << report;
}

}  // namespace
}  // namespace lumora
