#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "ambient/AmbientTraffic.h"
#include "ambient/BuildingDensity.h"
#include "ambient/DayNightEnvironment.h"
#include "ambient/HouseNightLighting.h"
#include "ambient/SidewalkPedestrians.h"
#include "ambient/StreetLamps.h"
#include "ambient/UrbanDistrict.h"
#include "ambient/VillageDressing.h"
#include "ambient/VillageNightLights.h"
#include "ambient/VillageSky.h"
#include "ambient/VillageVisualStyle.h"
#include "core/Sequence.h"
#include "facilities/DrivenVan.h"
#include "facilities/EmployeeViews.h"
#include "facilities/IntruderEncounter.h"
#include "facilities/Kitchen.h"
#include "facilities/LitterView.h"
#include "facilities/ProtestView.h"
#include "facilities/SecurityPost.h"
#include "facilities/SupplyViews.h"
#include "world/CharacterProportionUtility.h"
#include "world/PositionResolver.h"
#include "world/StreetBuilder.h"
#include "world/WorldSite.h"

namespace lumora {

/// The one world of the game: it builds the village stage by stage and owns everything that lives in it.
/// What it builds hangs below one root node, which goes with it.
class VillageWorld {
public:
    /// Told the share of start-up that is done, 0 to 1, and what happens next.
    using Reporter = std::function<void(float progress, std::string_view text)>;

    /// Builds everything at once unless `deferBuild` leaves that to `BuildIncrementally`.
    explicit VillageWorld(engine::Node& parent, bool deferBuild = false, bool suppressCameraDuringBuild = false);
    ~VillageWorld();
    VillageWorld(const VillageWorld&) = delete;
    VillageWorld& operator=(const VillageWorld&) = delete;

    /// To be run once. It pauses after every report, and passes on whatever a stage throws.
    Sequence BuildIncrementally(Reporter report = {});
    /// Hands the light of the built village over to the time of day. Only the first call does anything.
    void InitializeDayNight(const DayNightSettings& settings);

    // Concerns

    WorldSite& Site() { return site_; }
    const WorldSite& Site() const { return site_; }
    const PositionResolver& Positions() const { return positions_; }
    DrivenVan& Driving() { return drivenVan_; }
    const DrivenVan& Driving() const { return drivenVan_; }
    const LotSiteClearance& Clearance() const { return clearance_; }
    UrbanDistrict& Urban() { return urban_; }
    BuildingDensity& Density() { return density_; }
    const VillageDressing& Dressing() const { return dressing_; }
    const HouseNightLighting& HouseLights() const { return houseLighting_; }
    const StreetLamps& Lamps() const { return streetLamps_; }
    SupplyViews& Supplies() { return supplies_; }
    const SupplyViews& Supplies() const { return supplies_; }
    LitterView& Litter() { return litter_; }
    const LitterView& Litter() const { return litter_; }
    const EmployeeViews& Employees() const { return employees_; }
    IntruderEncounter& Intruder() { return intruder_; }
    const IntruderEncounter& Intruder() const { return intruder_; }
    ProtestView& Protests() { return protests_; }
    const ProtestView& Protests() const { return protests_; }
    const SecurityPost& Post() const { return securityPost_; }
    const VillageSky& Sky() const { return sky_; }
    /// Null until `InitializeDayNight`.
    DayNightEnvironment* DayNight() const { return dayNight_.Get(); }
    /// Made on first use.
    VillageNightLights& NightLights();

    // What stands in the world once it is built

    engine::Node& Root() const { return site_.kit.Root(); }
    engine::Node& Player() const { return *site_.actors.player; }
    engine::Node& PlayerVisual() const { return *site_.actors.playerVisual; }
    /// The owner's figure as measured in the space of `Player`.
    const CharacterProportionUtility::Measurement& PlayerProportions() const { return playerProportions_; }
    float PlayerEyeHeight() const { return playerProportions_.valid ? playerProportions_.eyeY : 1.59f; }
    engine::CharacterController& Controller() const { return *site_.actors.controller; }
    engine::Node& Van() const { return *site_.actors.van; }
    engine::Node& Courier() const { return *site_.actors.courier; }
    engine::Camera& Camera() const { return *site_.actors.camera; }
    engine::Node& KitchenBuilding() const { return *kitchen_.building; }
    engine::Node& KitchenRoof() const { return *kitchen_.roof; }
    const ReadyMealDisplay& ReadyMeals() const { return kitchen_.readyMeals; }
    std::span<const InteractionPoint> Points() const { return site_.points.All(); }

    float GroundHeight(float x, float z) const { return site_.ground.GroundHeight(x, z); }
    bool OnDriveableRoad(Vec3 position, float margin) const { return site_.streets.OnDriveableRoad(position, margin); }

    // Showing the state of the rules

    /// Once; what it builds gets its body by the village's rule, a slice of a frame at a time.
    Sequence InitializeSupplyFacilitiesIncrementally();
    void InitializeSupplyFacilities();
    void SyncSupplies(const Simulation& sim);
    void SyncEmployees(Simulation& sim, bool running, float dt, int speed) {
        employees_.SyncEmployees(sim, running, dt, speed);
    }
    /// The guard before the security post, and the intruder's figure.
    void UpdateSecurityArt(const GameState& state);
    /// Null while no game runs.
    void SyncFoodProtests(const Simulation* sim) { protests_.SyncFoodProtests(sim); }

    // Every frame

    /// Actions that need a higher kitchen level show as locked.
    void SetRegionLevel(int level) { regionLevel_ = std::max(level, 1); }
    /// Whether the owner drives, and so looks from behind the van.
    void SetDriving(bool driving) { driving_ = driving; }
    /// `time` is in seconds since the start. `courierSchool` is -1 while no courier is out, and `courierProgress` runs
    /// from 0 to 1 over the way there and back.
    void Animate(float time, bool cooking, int courierSchool, float courierProgress, bool running);
    /// True for the view from the ground, with roofs and without map labels; false for the overview.
    void SetKitchenInterior(bool visible);
    /// Hides the map labels and beacons while the main menu shows the village.
    void HideMenuLabels();

    // Traffic and walkers

    /// Null until built, and for good when the pack has no vehicle model.
    AmbientTraffic* Traffic() const { return traffic_.get(); }
    /// Null until built.
    SidewalkPedestrianSystem* SidewalkPedestrians() const { return sidewalkPedestrians_.get(); }
    std::span<const TrafficRoadPath> TrafficRoadPaths() const { return trafficRoadPaths_; }
    /// The walkers first, then the cars. Once built, building again does nothing.
    Sequence BuildTrafficIncrementally();
    void BuildTraffic() { BuildTrafficIncrementally().RunToEnd(); }
    Sequence BuildSidewalkPedestriansIncrementally();
    void BuildSidewalkPedestrians() { BuildSidewalkPedestriansIncrementally().RunToEnd(); }
    /// With the frame's scaled time and whether the game runs; nothing before the system is built.
    void UpdateTraffic(float dt, bool running);
    void UpdateSidewalkPedestrians(float dt, bool running);
    /// One movement step of the driven van, from `from` to `to`: the person hit at 2 m/s or faster, if any.
    bool TrySweepPedestrianCollision(Vec3 from, Vec3 to, float headingDegrees, float speedMetresPerSecond,
                                     PedestrianContact& contact);
    /// Whether no shown person stands where the van's body would.
    bool PedestrianVehiclePoseClear(Vec3 position, float headingDegrees) const;
    static void FinishSidewalkRoute(Polyline& points, std::vector<Polyline>& routes);
    bool PedestrianOnAsphalt(Vec3 point) const;

private:
    struct Stage {
        float progress;
        const char* text;
        Sequence (VillageWorld::*build)();
    };

    static std::span<const Stage> Stages();
    Sequence LoadAssetsAndLight();
    Sequence BuildLandscape();
    Sequence BuildRulo();
    Sequence BuildSettlements();
    Sequence BuildUrbanDistrict();
    Sequence BuildBuildingDensity();
    Sequence PlaceStaff();
    Sequence DressVillage();
    Sequence StandStreetLamps();
    Sequence PlaceActors();
    Sequence BringToLife();

    void CreatePlayer();
    void CreateVans();
    void CreateWalkers();
    void CreateCamera();

    WorldSite site_;
    PositionResolver positions_{site_};
    DrivenVan drivenVan_{site_, positions_};
    CharacterProportionUtility::Measurement playerProportions_;
    Kitchen kitchen_;
    StreetBuilder streetBuilder_{site_};
    LotSiteClearance clearance_{site_};
    UrbanDistrict urban_{site_, clearance_};
    BuildingDensity density_{site_, clearance_};
    VillageDressing dressing_{site_};
    bool suppliesBuilt_ = false;
    HouseNightLighting houseLighting_{site_, [this]() -> VillageNightLights& { return NightLights(); }};
    StreetLamps streetLamps_{site_, dressing_.Props(), dressing_.GardenSurfaces(),
                             [this]() -> VillageNightLights& { return NightLights(); }};
    SupplyViews supplies_{site_, positions_, drivenVan_};
    LitterView litter_{site_};
    IntruderEncounter intruder_{site_};
    EmployeeViews employees_{site_, supplies_, litter_, intruder_};
    SecurityPost securityPost_{site_};
    ProtestView protests_{site_};
    VillageSky sky_;
    VillageVisualStyle visualStyle_{site_.kit};
    engine::Handle<DayNightEnvironment> dayNight_;
    std::vector<TrafficRoadPath> trafficRoadPaths_;
    std::unique_ptr<SidewalkPedestrianSystem> sidewalkPedestrians_;
    std::unique_ptr<AmbientTraffic> traffic_;
    Subscription protestFigures_;
    engine::NodeRef root_;
    bool suppressCameraDuringBuild_;
    int regionLevel_ = 1;
    bool driving_ = false;
    float pedestrianTime_ = 0;  // seconds of running play
};

}  // namespace lumora
