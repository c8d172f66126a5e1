/*
 * Builds the village as a table of stages, each a member function that returns a sequence, which
 * `BuildIncrementally` reports and runs one after another. The stages share `site_`: early ones
 * fill it with art, land, streets and plots, and later ones read these to place lamps, staff,
 * actors and traffic. The order of the table is therefore part of the logic. Stages whose work can
 * be split pause within it, the others do theirs in one go.
 */
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/sound/AudioListener.h"
#include "facilities/Cooperative.h"
#include "facilities/School.h"
#include "facilities/Vans.h"
#include "region/FacilityLayout.h"
#include "village/VillageWorld.h"
#include "world/BuildingPieces.h"
#include "world/Landscape.h"
#include "world/LowParts.h"
#include "world/Settlements.h"
#include "world/Sight.h"
#include "world/Solidity.h"

namespace lumora {
namespace {

constexpr Color DaySky = Color::Hex("AFC1CF");
/// Where the village asks for a street light, each put beside its nearest street.
constexpr Vec3 RequestedStreetLamps[] = {{-28, 0, 4}, {18, 0, -3}, {47, 0, -22}, {-33, 0, 29}, {-62, 0, 79}};

}  // namespace

std::span<const VillageWorld::Stage> VillageWorld::Stages() {
    // Each share is reported before its stage runs, so 0.28 means that the land is done and the
    // RULO facilities come next. The last entry has nothing to build and only reports.
    // `StandStreetLamps` is missing here because `DressVillage` runs it between two of its own
    // steps.
    static constexpr Stage stages[] = {
        {0.05f, "Memuat aset dapur dan kota", &VillageWorld::LoadAssetsAndLight},
        {0.10f, "Membentuk tanah dan jalan", &VillageWorld::BuildLandscape},
        {0.28f, "Membangun fasilitas RULO", &VillageWorld::BuildRulo},
        {0.38f, "Menyiapkan permukiman dan sekolah", &VillageWorld::BuildSettlements},
        {0.50f, "Menyiapkan gedung kota", &VillageWorld::BuildUrbanDistrict},
        {0.59f, "Menata rumah dan kebun", &VillageWorld::BuildBuildingDensity},
        {0.70f, "Menyiapkan dapur dan petugas", &VillageWorld::PlaceStaff},
        {0.76f, "Menata lingkungan desa", &VillageWorld::DressVillage},
        {0.83f, "Menyiapkan pemain dan kendaraan", &VillageWorld::PlaceActors},
        {0.88f, "Menyiapkan warga dan lalu lintas", &VillageWorld::BringToLife},
        {0.92f, "Kota siap", nullptr},
    };
    return stages;
}

Sequence VillageWorld::BuildIncrementally(Reporter report) {
    for (const Stage& stage : Stages()) {
        if (report) report(stage.progress, stage.text);
        // The pause comes between the report and the work, so the caller gets a turn to show the
        // text before the stage begins. It happens without a reporter too.
        co_yield Pause::Slice;
        if (stage.build) co_await (this->*stage.build)();
    }
}

Sequence VillageWorld::LoadAssetsAndLight() {
    co_await site_.kit.PreloadArt();
    site_.kit.LoadArt();

    auto& environment = Root().GetScene().System<engine::Environment>();
    environment.ambient = {.sky = DaySky, .equator = Color::Hex("87918D"), .ground = Color::Hex("4B514B")};
    environment.fog = {.enabled = true, .color = Color::Hex("BAC6C0"), .density = 0.0018f};

    // Must hang below the root, where `InitializeDayNight` later looks for the sun.
    engine::Node& sun = Root().CreateChild("Matahari pagi", Vec3(0), Euler(42, -32, 0));
    sun.Add<engine::Light>(engine::LightType::Directional, Color::Hex("FFF1D6"), 1.18f).shadows = true;
    sky_.BuildSky(Root());
    co_return;
}

Sequence VillageWorld::BuildLandscape() {
    // Not a coroutine itself: it hands on the landscape's own sequence, which the caller awaits.
    return BuildLandscapeIncrementally(site_, streetBuilder_);
}

Sequence VillageWorld::BuildRulo() {
    kitchen_ = BuildKitchen(site_);
    RegisterRuloPlot(site_);
    // Nothing here pauses, but a `co_return` is what makes the body a coroutine, and so gives the
    // `Sequence` that the stage table needs.
    co_return;
}

Sequence VillageWorld::BuildSettlements() {
    // A local of the coroutine, so the builders and their callbacks live on through every pause of
    // the sequence awaited below.
    SettlementBuilders builders;
    builders.facilities.school = [this](engine::Node& lot, std::string_view title) {
        SchoolBuilding(site_, lot, title);
    };
    builders.facilities.cooperative = [this](engine::Node& lot) { CooperativeBuilding(site_, lot); };
    co_await BuildSettlementsIncrementally(site_, streetBuilder_, builders);
    // The `false` is the `farm` argument of the callbacks in the next two stages: these plots are
    // lit as houses, not farms.
    for (const SettlementPlot& plot : site_.plots.All()) houseLighting_.BuildHouseNightLighting(plot, false);
    // Both caches are taken once the settlements stand and before the next two stages, whose
    // builders were given `clearance_`.
    clearance_.CacheUrbanLandscapeFootprints();
    clearance_.CacheDensityLandscape();
}

Sequence VillageWorld::BuildUrbanDistrict() {
    return urban_.BuildUrbanDistrictIncrementally(
        [this](const SettlementPlot& plot, bool farm) { houseLighting_.BuildHouseNightLighting(plot, farm); });
}

Sequence VillageWorld::BuildBuildingDensity() {
    co_await density_.BuildBuildingDensityIncrementally(
        [this](const SettlementPlot& plot, bool farm) { houseLighting_.BuildHouseNightLighting(plot, farm); });
}

Sequence VillageWorld::DressVillage() {
    co_await dressing_.BuildVillageDressingIncrementally();
    // Comes after the dressing, whose props and garden surfaces `streetLamps_` was given, and
    // before the steps below, so that the lamps are there when bodies are made.
    co_await StandStreetLamps();
    // Everything that stands still stands now: what is drawn gets its body, what is drawn low one to stand on, and then
    // the props' meshes merge. What is drawn as they stand is what the eye keeps out of.
    co_await StandWhatIsDrawnIncrementally(site_);
    co_await StandOnLowPartsIncrementally(site_);
    co_await dressing_.CombineVillageDressingIncrementally();
    co_await SeeWhatIsDrawnIncrementally(site_);
}

Sequence VillageWorld::StandStreetLamps() {
    for (const Vec3 request : RequestedStreetLamps) {
        const RoadsideLampSpot spot = streetLamps_.TryRoadsideLamp(request);
        // A request without a roadside spot is dropped. A lamp stands at the spot found, not at
        // the point requested, and is registered together with its position.
        if (spot.found) streetLamps_.AddStreetLight(spot.position, StreetLamp(site_.kit, spot.position, spot.facing));
    }
    co_await streetLamps_.BuildAdditionalNightLightingIncrementally();
}

Sequence VillageWorld::PlaceStaff() {
    site_.people.CityStaff(site_.plots);
    co_return;
}

// `BringToLife` relies on this stage: it dereferences the camera and adds to the walkers made
// here.
Sequence VillageWorld::PlaceActors() {
    CreatePlayer();
    CreateVans();
    CreateWalkers();
    CreateCamera();
    co_return;
}

Sequence VillageWorld::BringToLife() {
    co_await BuildTrafficIncrementally();
    co_await visualStyle_.InitializeVisualStyleIncrementally(Camera());
}

void VillageWorld::CreatePlayer() {
    engine::Node& player = Root().CreateChild("Pemain • pengelola RULO", FacilityLayout::PlayerSpawn);
    site_.actors.player = player;

    engine::Node& figure = site_.people.MakeOwner();
    figure.SetParent(player);
    site_.actors.playerVisual = figure;
    // Measured after the figure is hung below the player, because the result is in the player's
    // space.
    playerProportions_ = CharacterProportionUtility::Measure(&figure, &player);

    const float footHeight = playerProportions_.footY;
    const float figureHeight = playerProportions_.valid ? playerProportions_.visualHeight : 1.72f;
    auto& controller = player.Add<engine::CharacterController>();
    controller.SetRadius(PositionResolver::WalkingRadius);
    // A capsule cannot be lower than its two round ends, hence the floor of twice the radius plus
    // 0.02. Otherwise the skin is taken off at top and bottom, so that capsule and skin together
    // match the figure: 1.72 with a skin of 0.05 would give 1.62.
    controller.SetHeight(std::max(2 * controller.Radius() + 0.02f, figureHeight - 2 * controller.skinWidth));
    // Half the figure's height above its feet, so that the capsule covers the figure: feet at 0
    // and a height of 1.72 put the centre at 0.86.
    controller.SetCenter({0, footHeight + figureHeight / 2, 0});
    controller.slopeLimit = 50;
    controller.stepOffset = 0.35f;
    site_.actors.controller = controller;
}

void VillageWorld::CreateVans() {
    site_.actors.van = MakeVan(site_.kit, WithY(FacilityLayout::VanHomeBay, 0.12f), "3B8A73", "Mobil distribusi");
    site_.actors.courier = MakeVan(site_.kit, {-5, 0.12f, 3}, "D5A452", "Mobil kurir");
    // Both vans are built now, but no courier is out yet, so this one starts hidden. `Courier()`
    // dereferences the actor, so the line must follow its assignment.
    Courier().SetActive(false);
    drivenVan_.GroundVehicle(Van(), Van().Position(), Axis::Forward);
}

void VillageWorld::CreateWalkers() {
    std::vector<engine::NodeRef>& walkers = site_.actors.walkers;
    for (const float x : {-22.f, -9.f, 4.f, 17.f}) {
        // Even places get one shirt and odd places the other;
        // `BuildSidewalkPedestriansIncrementally` keeps the same rule by list position, so the
        // colours go on alternating.
        const char* shirt = walkers.size() % 2 == 0 ? "C17A54" : "709795";
        walkers.emplace_back(site_.people.MakePerson("Warga desa", {x, 0, 3.7f}, shirt));
    }
}

void VillageWorld::CreateCamera() {
    // From 43 up and 33 back, a tilt of 52 degrees meets the ground about 33.6 ahead, so the view
    // starts centred close to the origin.
    engine::Node& node = Root().CreateChild("Kamera desa", {0, 43, -33}, Euler(52, 0, 0));
    auto& camera = node.Add<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 28;
    camera.nearPlane = 0.1f;
    camera.farPlane = 9500;
    camera.background = DaySky;
    sky_.ApplySky(camera);
    // A suppressed camera is still created and stored, only disabled, because `BringToLife` and
    // the night lights need the object.
    camera.SetEnabled(!suppressCameraDuringBuild_);
    node.Add<engine::AudioListener>();
    site_.actors.camera = camera;
}

}  // namespace lumora
