/*
 * Holds what happens to the village outside its staged build: construction and teardown, the
 * handover to the time of day, the late building of the supply facilities and the work of each
 * frame. The constructor wires callbacks between the members and may run the whole build at once.
 * The night lights and supply facilities are made on first demand, so their callers need no set-up
 * call. The frame methods, by contrast, dereference the camera and the player, so they need a
 * world whose actors are placed.
 */
#include "village/VillageWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "rules/GameState.h"
#include "village/WorldAnimation.h"
#include "world/LowParts.h"
#include "world/Sight.h"
#include "world/Solidity.h"

namespace lumora {

VillageWorld::VillageWorld(engine::Node& parent, bool deferBuild, bool suppressCameraDuringBuild)
    : site_(parent.CreateChild("Desa Sukarasa • lingkungan fiktif")),
      root_(site_.kit.Root()),
      suppressCameraDuringBuild_(suppressCameraDuringBuild) {
    // `supplies_` is declared after `drivenVan_` and itself takes the van, so the van reaches it
    // through a callback set here, when all members exist.
    drivenVan_.drawnVan = [this] { return supplies_.DrawnVanBounds(); };
    constexpr float MarkerGlow = 1.f;
    site_.points.SetGlow([this](const engine::MaterialPtr& disc, Color color) {
        NightLights().RegisterEmissionMaterial(disc, color, MarkerGlow);
    });
    if (!deferBuild) BuildIncrementally().RunToEnd();
}

VillageWorld::~VillageWorld() {
    if (!root_) return;
    // Behaviours below the root may refer to this world, so none may run until the frame's end removes them.
    root_->SetActive(false);
    root_->Destroy();
}

void VillageWorld::InitializeDayNight(const DayNightSettings& settings) {
    constexpr float SkyStylization = 0.92f;
    if (dayNight_) return;
    // `Camera()` dereferences what `PlaceActors` fills, and the sun is looked up below the root,
    // so the build must have passed those stages.
    DayNightStage stage{
        .sun = FindSun(Root()),
        .camera = Camera(),
        .sourceSky = sky_.SkyMaterial,
        .streetLights = {streetLamps_.NightStreetLights().begin(), streetLamps_.NightStreetLights().end()},
        .vehicleLights = [this](bool on) { drivenVan_.SetVehicleLights(on); },
        .sunDirectionChanged = [this](Vec3 toSun) { sky_.SkySunDirection = toSun; },
        .nightLighting = NightLights(),
    };
    dayNight_ = Root().Add<DayNightEnvironment>();
    dayNight_->Initialize(settings, std::move(stage));
    // Without a sky material of its own the environment leaves `sky_` with the one it had, and the
    // stylization unset.
    if (!dayNight_->SkyMaterial()) return;
    sky_.SkyMaterial = dayNight_->SkyMaterial();
    sky_.SkyMaterial->sky.stylization = SkyStylization;
}

VillageNightLights& VillageWorld::NightLights() {
    auto& lights = Root().GetOrAdd<VillageNightLights>();
    // Passed on at every call, because build stages can ask for the lights before `CreateCamera`
    // has run; a later call then brings the real camera.
    lights.SetCamera(site_.actors.camera.Get());
    return lights;
}

Sequence VillageWorld::InitializeSupplyFacilitiesIncrementally() {
    // The flag is set as soon as the sequence starts to run, not when it ends, so a second one
    // does nothing even while the first is paused.
    if (std::exchange(suppliesBuilt_, true)) co_return;
    supplies_.InitializeSupplyFacilities(ReadyMeals());
    co_await StandWhatIsDrawnIncrementally(site_);
    co_await StandOnLowPartsIncrementally(site_);
    co_await SeeWhatIsDrawnIncrementally(site_);
}

void VillageWorld::InitializeSupplyFacilities() {
    // Asked by every frame's sync: the sequence, which allocates, is made only while there is work for it.
    if (!suppliesBuilt_) InitializeSupplyFacilitiesIncrementally().RunToEnd();
}

void VillageWorld::SyncSupplies(const Simulation& sim) {
    InitializeSupplyFacilities();
    supplies_.SyncSupplies(sim);
}

void VillageWorld::UpdateSecurityArt(const GameState& state) {
    securityPost_.ShowPlan(state.securityPlan);
    intruder_.EnsureSecurityActor(state);
}

void VillageWorld::Animate(float time, bool cooking, int courierSchool, float courierProgress, bool running) {
    // Zero while the game is not running, which stops the walkers' clock; the steam follows
    // `time`, which the caller supplies.
    const float playedSeconds = running ? Root().GetScene().Time().delta : 0;
    pedestrianTime_ += playedSeconds;

    site_.people.SetSuspended(!running);
    site_.kit.Sectors().UpdateLandscapeVisibility(Camera());
    site_.points.UpdateBeacons(Camera(), Player().Position(), regionLevel_, driving_);
    AnimateSteam(site_.steam, time, cooking);
    // Walkers are animated here only until the sidewalk system exists, which then has charge of
    // the same figures.
    if (!sidewalkPedestrians_) AnimateWalkers(site_, pedestrianTime_, playedSeconds);
    AnimateCourier(site_, drivenVan_, courierSchool, courierProgress);
}

void VillageWorld::SetKitchenInterior(bool visible) {
    constexpr float BuildingNamesZoom = 150;  // the orthographic size from which only districts are named
    for (const engine::NodeRef& roof : site_.interior) roof->SetActive(visible);
    std::vector<engine::Enclosure>& sealed = Root().GetScene().System<engine::Environment>().enclosures;
    // Assigns only on a change: when the view goes to the ground and the list is empty, or to the
    // overview and it is filled. Otherwise the vector is not copied again.
    if (visible == sealed.empty()) sealed = visible ? site_.sealed : std::vector<engine::Enclosure>{};

    const float zoom = Camera().orthographicSize;
    for (const engine::NodeRef& label : site_.kit.MapLabels()) {
        const bool district = label->Name().starts_with("Papan DISTRIK");
        // District names show at every zoom of the overview, the other names only below 150; from
        // the ground none show.
        label->SetActive(!visible && (district || zoom < BuildingNamesZoom));
        if (!district || visible) continue;
        // Districts grow with the view to stay readable: a size of 140 gives scale 2, while 70 or
        // less stays at 1. The next line turns them to the camera.
        label->SetLocalScale(Vec3(std::max(1.f, zoom / 70)));
        label->SetRotation(Camera().Owner().Rotation());
    }
}

void VillageWorld::HideMenuLabels() {
    for (const engine::NodeRef& label : site_.kit.MapLabels()) label->SetActive(false);
    site_.points.HideBeacons();
}

}  // namespace lumora
