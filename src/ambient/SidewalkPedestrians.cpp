#include "ambient/SidewalkPedestrians.h"

#include <algorithm>

#include <fmt/format.h>

#include "ambient/AmbientViewer.h"
#include "ambient/ArcLength.h"
#include "ambient/SidewalkRuns.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "facilities/DrivenVan.h"
#include "world/PersonAnimation.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

constexpr float SplitGapSquared = 5.0625f;  // 2.25 m between samples splits a run
constexpr int ShortestRoute = 8;            // points
constexpr float KeepRight = 0.36f;          // metres right of the route line
constexpr float TurnBefore = 0.5f;          // metres before a route's end
constexpr float LongestStep = 0.1f;         // seconds
constexpr float PopulationSeconds = 0.5f;
constexpr float RegistrySeconds = 3;
constexpr float ZoomedOutSize = 350;
constexpr float KeptSquared = 78400;        // 280 m
constexpr float NearestSpawnSquared = 324;  // 18 m
constexpr float FarthestSpawnSquared = 52900;
constexpr float HiddenSpawnSquared = 1764;  // 42 m: nearer than this nobody appears in view
constexpr float BodyMiddle = 0.85f;         // metres above the feet
constexpr float LowestObstacle = 0.3f;      // kerbs and steps below this do not stop a walker
constexpr float VanPatience = 1.5f;         // seconds a walker waits for the van before he turns back
constexpr float VanReachSquared = 7.29f;    // 2.7 m from the van or its driver
constexpr float OwnerReachSquared = 0.64f;  // 0.8 m from the owner on foot

/// Roles that stand on the asphalt for a reason, and stay there.
constexpr std::string_view PlacedRoles[] = {"Juru masak", "Petugas", "Ahli gizi", "Guru", "Siswa"};

float WalkSpeed(int id) {
    return 1.05f + 0.1f * static_cast<float>(id % 4);
}

}  // namespace

// A route

SidewalkPedestrianSystem::SidewalkRoute::SidewalkRoute(Polyline path)
    : points(std::move(path)), lengths(ArcLengths(points)) {}

void SidewalkPedestrianSystem::SidewalkRoute::Sample(float distance, int direction, Vec3& point, Vec3& heading) const {
    distance = Clamp(distance, 0, Length());
    int lo = 0, hi = 0;
    const Vec3 base = PointAlong(points, lengths, distance, lo, hi);
    const Vec3 s = Normalized(points[hi] - points[lo]);
    point = base + static_cast<float>(direction) * KeepRight * RightOf(s);
    heading = s * static_cast<float>(direction);
}

float SidewalkPedestrianSystem::SidewalkRoute::NearestDistance(Vec3 point) const {
    return NearestArcLength(points, lengths, point);
}

// The system

SidewalkPedestrianSystem::SidewalkPedestrianSystem(WorldSite& site, const DrivenVan& driving,
                                                   std::span<const Polyline> paths,
                                                   std::span<const engine::NodeRef> people, int capacity)
    : site_(site), driving_(driving), physics_(site.kit.Root().GetScene().System<engine::Physics>()) {
    for (const Polyline& path : paths) {
        Polyline piece;
        const auto close = [&] {
            if (std::ssize(piece) >= ShortestRoute) routes_.emplace_back(std::move(piece));
            piece.clear();
        };
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (i > 0 && HorizontalSquared(path[i - 1], path[i]) > SplitGapSquared) close();
            piece.push_back(path[i]);
        }
        close();
    }

    for (std::size_t index = 0; index < people.size(); ++index) {
        const engine::NodeRef& figure = people[index];
        if (!figure) continue;
        figure->SetActive(false);
        if (static_cast<int>(index) >= capacity) continue;

        auto* capsule = figure->Get<engine::CapsuleCollider>();
        if (!capsule) capsule = &figure->Add<engine::CapsuleCollider>();
        capsule->SetTrigger(false);
        capsule->SetRadius(BodyRadius);
        capsule->SetHeight(1.7f);
        capsule->SetCenter({0, BodyMiddle, 0});

        SidewalkPedestrian& actor = actors_.emplace_back();
        actor.Id = static_cast<int>(index) + 1000;
        actor.Transform = figure;
    }

    CacheResidents(true);
    Populate(ViewerPosition());
}

float SidewalkPedestrianSystem::Now() const {
    return static_cast<float>(site_.kit.Root().GetScene().Time().elapsed);
}

Vec3 SidewalkPedestrianSystem::ViewerPosition() const {
    return AmbientViewerPosition(site_.actors);
}

bool SidewalkPedestrianSystem::InView(Vec3 point) const {
    return AmbientInView(site_.actors, point, 0.05f);
}

bool SidewalkPedestrianSystem::OnSidewalk(Vec3 point) const {
    return site_.streets.IsPedestrianSidewalkPoint(point, BodyRadius);
}

float SidewalkPedestrianSystem::StandingHeight(Vec3 point) const {
    return std::max(site_.ground.GroundHeight(point.x, point.z), WorldMapLayout::SidewalkHeight) + 0.015f;
}

// Every frame

void SidewalkPedestrianSystem::Tick(float dt, bool running) {
    for (SidewalkPedestrian& actor : actors_) {
        if (!actor.Transform) continue;
        if (auto* animation = actor.Transform->Get<PersonAnimation>()) animation->SetSuspended(!running);
        if (!running) actor.Speed = 0;
    }
    if (!(dt > 0) || !running || !std::isfinite(dt)) return;

    const float c = std::min(dt, LongestStep);
    populationTimer_ -= c;
    registryTimer_ -= c;
    if (registryTimer_ <= 0) {
        CacheResidents(false);
        registryTimer_ = RegistrySeconds;
    }
    MeasureVan();
    if (populationTimer_ <= 0) {
        Populate(ViewerPosition());
        populationTimer_ = PopulationSeconds;
    }
    hasRun_ = true;

    const float blend = 1 - std::exp(-9 * c);
    for (SidewalkPedestrian& actor : actors_) {
        if (actor.Active) Walk(actor, c, blend);
    }
}

/// A walker turns 0.5 m before either end, even in a step in which it must stand.
void SidewalkPedestrianSystem::Walk(SidewalkPedestrian& actor, float dt, float blend) {
    const SidewalkRoute& route = routes_[actor.RouteIndex];
    const float v = WalkSpeed(actor.Id);
    float next = actor.Distance + dt * v * static_cast<float>(actor.direction);
    if (next <= TurnBefore || next >= route.Length() - TurnBefore) {
        actor.direction = -actor.direction;
        next = Clamp(next, TurnBefore, route.Length() - TurnBefore);
    }

    Vec3 point, heading;
    route.Sample(next, actor.direction, point, heading);
    point.y = StandingHeight(point);
    const Vec3 here = actor.Position();
    // Nobody waits long for the van: whether it is parked, its owner at its back or at its doors, or driven, its
    // driver unable to see below the nose, a walker it holds up turns back after a moment, at once when the van is
    // driven, and again each moment that he stays held. One held both ways, between the van and its owner on foot,
    // squeezes past the owner. One caught in what the van keeps clear, as by its doors opening about him, walks out
    // past the owner too, and turns back at once whenever his way out is held up.
    const bool caught = VanDepth(here) > 0;
    const bool boxedIn = actor.heldByVan > VanPatience;
    const bool byTheVan = IntoTheVan(here, point) || (!caught && VanAhead(point, heading, !boxedIn));
    if (byTheVan || !OnSidewalk(point) || WalkerAhead(actor, point) || SolidObstacle(actor, point)) {
        actor.Speed = 0;
        const float held = actor.heldByVan;
        actor.heldByVan = byTheVan ? held + dt : 0;
        const bool patienceOut = std::floor(actor.heldByVan / VanPatience) > std::floor(held / VanPatience);
        if (caught || (byTheVan && (driving_.VehicleOccupied() || patienceOut))) actor.direction = -actor.direction;
        return;
    }
    actor.heldByVan = 0;

    totalDistanceTravelled_ += std::abs(next - actor.Distance);
    actor.Speed = v;
    actor.Distance = next;
    actor.Heading = heading;
    engine::Node& figure = *actor.Transform;
    figure.SetPose(point, Slerp(figure.Rotation(), LookRotation(heading, Axis::Up), blend));
}

bool SidewalkPedestrianSystem::PersonAhead(const SidewalkPedestrian& actor, Vec3 point) const {
    return WalkerAhead(actor, point) || VanAhead(point);
}

bool SidewalkPedestrianSystem::WalkerAhead(const SidewalkPedestrian& actor, Vec3 point) const {
    return std::ranges::any_of(actors_, [&](const SidewalkPedestrian& other) {
        return &other != &actor && other.Active && HorizontalSquared(other.Position(), point) < 0.49f;
    });
}

bool SidewalkPedestrianSystem::VanAhead(Vec3 point, Vec3 heading, bool owner) const {
    const auto near = [&](const engine::NodeRef& who, float reach) {
        return who && HorizontalSquared(who->Position(), point) < reach &&
               Dot(XZ(who->Position() - point), XZ(heading)) >= 0;
    };
    const bool driven = driving_.VehicleOccupied();
    return ((driven || owner) && near(site_.actors.player, driven ? VanReachSquared : OwnerReachSquared)) ||
           near(site_.actors.van, VanReachSquared);
}

bool SidewalkPedestrianSystem::SolidObstacle(const SidewalkPedestrian& actor, Vec3 point) {
    const std::size_t count = physics_.OverlapSphere(point + Axis::Up * BodyMiddle, BodyRadius, obstacleHits_);
    return engine::Physics::AnyInTheWay(obstacleHits_, count, [&](const engine::Collider* collider) {
        return collider && !collider->IsUnder(actor.Transform) &&
               collider->WorldBounds().max.y > point.y + LowestObstacle;
    });
}

void SidewalkPedestrianSystem::MeasureVan() {
    van_ = driving_.KeepClear();
    if (van_) van_ = van_->Grown(BodyRadius);
}

/// How far in from the edge of the van's outline a point lies; not above 0 outside it.
float SidewalkPedestrianSystem::VanDepth(Vec3 point) const {
    return van_ ? DressingDepth(*van_, point) : -Infinity;
}

/// Whether a step leads into the van or, for one caught inside, deeper in. Along the van's side is no deeper.
bool SidewalkPedestrianSystem::IntoTheVan(Vec3 from, Vec3 to) const {
    constexpr float Level = 0.001f;  // metres
    const float here = VanDepth(from), there = VanDepth(to);
    return there > 0 && (here <= 0 || there > here + Level);
}

// Who walks

void SidewalkPedestrianSystem::Populate(Vec3 viewer) {
    activeCount_ = 0;
    const engine::Camera* camera = site_.actors.camera.Get();
    const bool zoomedOut = camera && camera->orthographic && camera->orthographicSize > ZoomedOutSize;
    for (SidewalkPedestrian& actor : actors_) {
        if (!actor.Active) continue;
        if (!zoomedOut && HorizontalSquared(actor.Position(), viewer) <= KeptSquared) {
            ++activeCount_;
            continue;
        }
        actor.Active = false;
        actor.Speed = 0;
        if (actor.Transform) actor.Transform->SetActive(false);
    }
    if (zoomedOut || routes_.empty()) return;

    for (SidewalkPedestrian& actor : actors_) {
        if (!actor.Active && actor.Transform && TrySpawn(actor, viewer)) ++activeCount_;
    }
}

/// Offsets of -18, -9, 0, 9 and 18 m around the viewer's nearest point of each route in turn, both ways.
bool SidewalkPedestrianSystem::TrySpawn(SidewalkPedestrian& actor, Vec3 viewer) {
    const int count = RouteCount();
    for (int attempt = 0; attempt < 3 * count; ++attempt) {
        const std::int32_t s = spawnSerial_++;
        const int index = static_cast<int>(s % count);
        const SidewalkRoute& route = routes_[index];
        const float offset = static_cast<float>((s / count) % 5) * 9 - 18;
        const float d = Clamp(route.NearestDistance(viewer) + offset, 1, route.Length() - 1);
        const int direction = s % 2 == 1 ? -1 : 1;

        Vec3 point, heading;
        route.Sample(d, direction, point, heading);
        const float g = HorizontalSquared(viewer, point);
        if (g < NearestSpawnSquared || g > FarthestSpawnSquared) continue;
        if (g < HiddenSpawnSquared && hasRun_ && InView(point)) continue;
        if (!OnSidewalk(point) || PersonAhead(actor, point) || VanDepth(point) > 0) continue;
        point.y = StandingHeight(point);
        if (SolidObstacle(actor, point)) continue;

        actor.RouteIndex = index;
        actor.Distance = d;
        actor.direction = direction;
        actor.heldByVan = 0;
        actor.Heading = heading;
        actor.Speed = 0;
        actor.Active = true;
        actor.Transform->SetPose(point, LookRotation(heading, Axis::Up));
        actor.Transform->SetActive(true);
        return true;
    }
    return false;
}

// The registry of people

void SidewalkPedestrianSystem::CacheResidents(bool relocateRoadResidents) {
    for (const SidewalkPedestrian& actor : actors_) Register(actor.Transform, actor.Id);

    const engine::NodeRef& player = site_.actors.player;
    site_.kit.Root().ForEachBelow<PersonAnimation>(
        [&](PersonAnimation& person) {
            engine::Node& figure = person.Owner();
            if (!person.Enabled() || (player && figure.IsUnder(*player)) || Contains(figure.Name(), "Penyusup")) {
                return;
            }
            const engine::NodeRef handle(figure);
            if (!residentLookup_.contains(handle)) Register(handle, StableResidentId(figure));
        },
        engine::Search::All);

    if (!relocateRoadResidents) return;
    for (const Resident& resident : residents_) {
        if (resident.Id < 2000 || !resident.Transform) continue;  // walkers find their own way
        MoveOffTheRoad(*resident.Transform);
    }
}

/// A villager whom the build left on the asphalt steps onto the nearest sidewalk.
void SidewalkPedestrianSystem::MoveOffTheRoad(engine::Node& figure) {
    if (!PedestrianOnAsphalt(site_.streets, figure.Position())) return;
    if (std::ranges::any_of(PlacedRoles, [&](std::string_view role) { return Contains(figure.Name(), role); })) return;

    float best = Infinity;
    Vec3 bestPoint{0}, bestHeading = Axis::Forward;
    for (const SidewalkRoute& route : routes_) {
        const float d = Clamp(route.NearestDistance(figure.Position()), 1, route.Length() - 1);
        Vec3 point, heading;
        route.Sample(d, 1, point, heading);
        if (!OnSidewalk(point)) continue;
        const float squared = HorizontalSquared(point, figure.Position());
        if (squared >= best) continue;
        best = squared;
        bestPoint = point;
        bestHeading = heading;
    }
    if (best == Infinity) return;
    figure.SetPose(WithY(bestPoint, StandingHeight(bestPoint)), LookRotation(bestHeading, Axis::Up));
}

void SidewalkPedestrianSystem::Register(const engine::NodeRef& transform, int id) {
    if (!transform || residentLookup_.contains(transform)) return;
    residentLookup_.emplace(transform, residents_.size());
    residents_.push_back({.Id = id, .Transform = transform});
}

/// FNV-1a over the UTF-16 units of "name:X:Z", with X and Z the position in tenths of a metre.
int SidewalkPedestrianSystem::StableResidentId(const engine::Node& person) {
    const Vec3 at = person.Position();
    const std::string text = fmt::format("{}:{}:{}", person.Name(), RoundToInt(at.x * 10.f), RoundToInt(at.z * 10.f));
    std::uint32_t hash = 2166136261u;
    for (const char16_t unit : ToUtf16(text)) {
        hash ^= static_cast<std::uint32_t>(unit);
        hash *= 16777619u;
    }
    return static_cast<int>(hash & 0x3FFFFFFFu) + 2000;
}

}  // namespace lumora
