/*
 * Puts walkers on the sidewalks and cars on the roads, then passes frame updates and collision
 * questions on to the two systems that run them. Each build sequence creates its system as its
 * last big step, and the system's pointer doubles as the sign that it is built. Until then updates
 * do nothing, a collision sweep hits nobody and a pose counts as clear. Once the walkers exist,
 * `drivenVan_` also gets a callback through which it can ask about them.
 */
#include "ambient/SidewalkRuns.h"
#include "ambient/UrbanArtCatalog.h"
#include "engine/app/Platform.h"
#include "engine/assets/Resources.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr std::string_view TrafficParent = "Lalu lintas desa • jalur kiri";
constexpr std::string_view DeliveryVanPath = "Vehicles/DeliveryVan";

}  // namespace

Sequence VillageWorld::BuildTrafficIncrementally() {
    if (traffic_) co_return;
    // A call that finds no vehicle model leaves `traffic_` null, so a later call comes through
    // here again; the check keeps the roads from being listed twice.
    if (trafficRoadPaths_.empty()) {
        for (const StyledRoad& road : site_.streets.StyledRoads())
            trafficRoadPaths_.emplace_back(road.path, road.width);
    }
    co_await BuildSidewalkPedestriansIncrementally();

    // The town's cars, else the village's van, else the pack's plain van.
    engine::Resources& resources = site_.kit.Assets();
    std::vector<engine::ModelPtr> models;
    // A path that does not load is skipped, so a catalog with no loadable vehicle still falls
    // through to the vans below.
    if (const auto catalog = resources.LoadRecord<UrbanArtCatalog>(UrbanArtCatalog::Path)) {
        for (const std::string& path : catalog->trafficVehicles) {
            if (auto model = resources.LoadModel(path)) models.push_back(std::move(model));
        }
    }
    if (models.empty() && site_.kit.Art() && site_.kit.Art()->van) models.push_back(site_.kit.Art()->van);
    if (models.empty()) {
        if (auto model = resources.LoadModel(DeliveryVanPath)) models.push_back(std::move(model));
    }
    if (models.empty()) co_return;

    engine::Node& parent = Root().CreateChild(std::string(TrafficParent));
    site_.actors.traffic = parent;
    co_yield Pause::Slice;
    traffic_ = std::make_unique<AmbientTraffic>(site_, drivenVan_, trafficRoadPaths_, parent, models,
                                                engine::Platform::IsMobile());
    co_yield Pause::Slice;
}

Sequence VillageWorld::BuildSidewalkPedestriansIncrementally() {
    if (sidewalkPedestrians_) co_return;
    std::vector<Polyline> runs;
    co_await SampleSidewalkRuns(site_.streets, runs);

    // The limit is on the whole list, including walkers that already stand there: after the four
    // of `CreateWalkers`, 4 more are made on mobile and 12 elsewhere, the first named "Warga
    // trotoar 05".
    const int capacity = engine::Platform::IsMobile() ? 8 : 16;
    std::vector<engine::NodeRef>& walkers = site_.actors.walkers;
    while (std::ssize(walkers) < capacity) {
        const std::string name = fmt::format("Warga trotoar {:02}", walkers.size() + 1);
        const char* shirt = walkers.size() % 2 == 1 ? "709795" : "C17A54";
        walkers.emplace_back(site_.people.MakePerson(name, Vec3(0), shirt));
        co_yield Pause::Slice;
    }

    sidewalkPedestrians_ = std::make_unique<SidewalkPedestrianSystem>(site_, drivenVan_, runs, walkers, capacity);
    drivenVan_.pedestrianPoseClear = [this](Vec3 position, float heading) {
        return PedestrianVehiclePoseClear(position, heading);
    };
    // The handler uses the system without a null check, so it is connected only once the system
    // exists.
    protestFigures_ = protests_.AvatarsCreated.Connect([this] { sidewalkPedestrians_->RefreshResidents(); });
}

void VillageWorld::UpdateTraffic(float dt, bool running) {
    if (traffic_) traffic_->Tick(dt, running);
}

void VillageWorld::UpdateSidewalkPedestrians(float dt, bool running) {
    if (sidewalkPedestrians_) sidewalkPedestrians_->Tick(dt, running);
}

bool VillageWorld::TrySweepPedestrianCollision(Vec3 from, Vec3 to, float headingDegrees, float speedMetresPerSecond,
                                               PedestrianContact& contact) {
    // Cleared before the early return, so a caller never reads a contact left from an earlier
    // step.
    contact = {};
    if (!sidewalkPedestrians_) return false;
    // Both boxes take the same heading, so the sweep moves one box in a straight line; of the end
    // box only the centre is used.
    const VehicleBody start = positions_.VehicleBodyBox(from, headingDegrees);
    const VehicleBody end = positions_.VehicleBodyBox(to, headingDegrees);
    return sidewalkPedestrians_->TrySweepCollision(start.center, end.center, start.half, start.rotation,
                                                   speedMetresPerSecond, contact);
}

bool VillageWorld::PedestrianVehiclePoseClear(Vec3 position, float headingDegrees) const {
    if (!sidewalkPedestrians_) return true;
    const VehicleBody body = positions_.VehicleBodyBox(position, headingDegrees);
    return sidewalkPedestrians_->VehiclePoseClear(body.center, body.half, body.rotation);
}

void VillageWorld::FinishSidewalkRoute(Polyline& points, std::vector<Polyline>& routes) {
    // The `lumora::` is needed: the bare name would find this member and call it without end.
    lumora::FinishSidewalkRoute(points, routes);
}

bool VillageWorld::PedestrianOnAsphalt(Vec3 point) const {
    return lumora::PedestrianOnAsphalt(site_.streets, point);
}

}  // namespace lumora
