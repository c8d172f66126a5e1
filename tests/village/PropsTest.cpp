#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ambient/VillageDressing.h"
#include "engine/canvas/WorldText.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/village/PlayersVillage.h"
#include "world/WorldSectors.h"

namespace lumora {
namespace {

class PropsTest : public test::PlayersVillage {};

/// Degrees between the way a node's up points and straight up.
float Tilt(Quat rotation) {
    return Degrees(std::acos(std::clamp(Dot(rotation * Axis::Up, Axis::Up), -1.f, 1.f)));
}

// Whatever is set down about the village, the props of the yards, streets and gardens with the beds' kerbs, the
// trees, houses and blocks of the lots and the street lamps, stands as it was placed: turned about the vertical only,
// on a slope too, where nothing is placed that would need to lean with it. Those merged into one mesh are asked by
// where they were placed. The buildings of the facilities tilt their roofs and canopies as they are built, and a
// sign's board leans back to be read: those are not props.
TEST_F(PropsTest, EveryPropStandsUprightWhereItWasPlaced) {
    constexpr float Upright = 0.5f;  // degrees
    std::vector<const engine::Node*> buildings;
    for (const SettlementPlot& lot : Site().plots.All()) {
        if (lot.publicBuilding && lot.structure) buildings.push_back(&*lot.structure);
    }

    int pieces = 0;
    std::vector<std::string> leaning;
    const auto judge = [&](const std::string& what, Quat rotation, Vec3 at) {
        ++pieces;
        const float tilt = Tilt(rotation);
        if (tilt >= Upright) leaning.push_back(Where(fmt::format("{} leaning {:.1f} degrees", what, tilt), at));
    };
    // Only the outermost of what leans counts, so that a model's parts are not counted with it.
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        if (std::ranges::find(buildings, &node) != buildings.end() || node.Get<engine::WorldText>()) return;
        const bool placed = node.Get<engine::MeshRenderer>() || node.Get<engine::Collider>();
        if (placed && Tilt(node.Rotation()) >= Upright) {
            const engine::Node* outermost = &node;
            while (outermost->Parent() && Tilt(outermost->Parent()->Rotation()) >= Upright)
                outermost = outermost->Parent();
            return judge(outermost->Path(), outermost->Rotation(), outermost->Position());
        }
        if (placed) ++pieces;
        for (const auto& child : node.Children()) walk(*child);
    };
    for (const engine::NodeRef& sector : Site().kit.Sectors().All()) walk(*sector);
    for (const auto& child : Site().kit.Root().Children()) {
        if (child->Name() == "Lampu jalan") walk(*child);
    }
    for (const DressingPlacement& prop : village_->world.Dressing().Props().DressingPlacements())
        judge(prop.id, prop.footprint.rotation, prop.footprint.center);

    EXPECT_THAT(leaning, testing::IsEmpty()) << "of " << pieces << " pieces";
    EXPECT_GT(pieces, 20000);
}

// The village's lettering, on its signs, boards, gates, porches and placards, is read from its face: seen from behind,
// from under a porch or through a gap, it would read mirrored, so its back is never drawn. Labels drawn over all else
// always face the camera and are not asked.
TEST_F(PropsTest, NoLetteringInTheVillageReadsMirroredFromBehind) {
    int lettering = 0;
    std::vector<std::string> mirrored;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        const auto* text = node.Get<engine::WorldText>();
        if (text && text->GetMaterial()->depthTest) {
            ++lettering;
            if (text->GetMaterial()->twoSided) mirrored.push_back(Where(node, node.Position()));
        }
        for (const auto& child : node.Children()) walk(*child);
    };
    walk(Site().kit.Root());
    EXPECT_THAT(mirrored, testing::IsEmpty()) << "of " << lettering;
    EXPECT_GT(lettering, 50);
}

}  // namespace
}  // namespace lumora
