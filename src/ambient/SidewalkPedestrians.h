#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"
#include "region/WorldMapLayout.h"
#include "world/Footprint.h"

namespace lumora {

class DrivenVan;
struct WorldSite;

namespace engine {
class Collider;
class Physics;
}  // namespace engine

/// The van met a person. All zero, without a name, for no contact.
struct PedestrianContact {
    int Id = 0;  ///< 1000 and up for a walker, 2000 and up for any other figure.
    std::string Name;
    float Speed = 0;  ///< Of the van (m/s), reversing too.
    Vec3 Position{0};
};

/// One walker of the pool. Only the system writes it.
struct SidewalkPedestrian {
    int Id = 0;  ///< Its place in the pool + 1000.
    engine::NodeRef Transform;
    Vec3 Heading = Axis::Forward;
    float Speed = 0;     ///< m/s; 0 while standing.
    float Distance = 0;  ///< Along its route from the route's first point.
    int RouteIndex = 0;
    bool Active = false;
    int direction = 1;    ///< +1 toward the route's end, -1 toward its start.
    float heldByVan = 0;  ///< Seconds that the van, its driver or its owner have stood in its way.

    Vec3 Position() const { return Transform ? Transform->Position() : Vec3(0); }
};

/// Villagers strolling the sidewalks near the viewer, each back and forth along one sidewalk, keeping right; and the
/// registry of every person that the van can hit, with the sweep that finds such a hit.
class SidewalkPedestrianSystem {
public:
    static constexpr float BodyRadius = 0.34f;
    static constexpr float MinimumCollisionSpeed = 2;  ///< m/s; slower touches are no incident.

    /// One sidewalk, by its centre line.
    struct SidewalkRoute {
        explicit SidewalkRoute(Polyline path);

        float Length() const { return lengths.back(); }
        /// 0.36 m to the right of the line as seen walking in `direction`.
        void Sample(float distance, int direction, Vec3& point, Vec3& heading) const;
        /// By arc length from the first point, in 3-D.
        float NearestDistance(Vec3 point) const;

        Polyline points;
        std::vector<float> lengths;
    };

    /// A person whom the van can hit.
    struct Resident {
        int Id = 0;
        engine::NodeRef Transform;
        bool ContactLatched = false;
        float LastContactTime = 0;  ///< Seconds of game time.
    };

    /// `paths` are sampled sidewalk runs; of `people`, the first `capacity` walk and the rest stay hidden.
    SidewalkPedestrianSystem(WorldSite& site, const DrivenVan& driving, std::span<const Polyline> paths,
                             std::span<const engine::NodeRef> people, int capacity);
    SidewalkPedestrianSystem(const SidewalkPedestrianSystem&) = delete;
    SidewalkPedestrianSystem& operator=(const SidewalkPedestrianSystem&) = delete;

    /// Once a frame, with the frame's scaled time and whether the game runs.
    void Tick(float dt, bool running);
    /// Takes in figures that have appeared, moving nobody.
    void RefreshResidents() { CacheResidents(false); }

    /// The van as it is drawn now, open doors and all, in its own space. Unset, walkers keep off the van's middle
    /// alone.

    // Contacts with the van

    /// Unlatches everybody.
    void ResetContacts();
    /// Whether no shown person's body lies in the box.
    bool VehiclePoseClear(Vec3 center, Vec3 half, Quat rotation) const;
    /// The box moving from `start` to `end` at `speed` m/s: the person it enters first, latched from then on.
    bool TrySweepCollision(Vec3 start, Vec3 end, Vec3 half, Quat rotation, float speed, PedestrianContact& contact);
    /// Whether a box moving from `start` to `end` meets a person standing at `person`, and after which share of the
    /// move.
    static bool SweptBodyContact(Vec3 start, Vec3 end, Vec3 half, Quat rotation, Vec3 person, float radius,
                                 float& fraction);
    static bool Active(const Resident& resident);
    /// The id of a figure other than a walker: the same for the same figure at the same place, run after run.
    static int StableResidentId(const engine::Node& person);

    std::span<const SidewalkPedestrian> Actors() const { return actors_; }
    std::span<const SidewalkRoute> Routes() const { return routes_; }
    std::span<const Resident> Residents() const { return residents_; }
    int RouteCount() const { return static_cast<int>(routes_.size()); }
    int PoolCount() const { return static_cast<int>(actors_.size()); }
    int ActiveCount() const { return activeCount_; }
    float TotalDistanceTravelled() const { return totalDistanceTravelled_; }

private:
    Vec3 ViewerPosition() const;
    bool InView(Vec3 point) const;
    void Populate(Vec3 viewer);
    bool TrySpawn(SidewalkPedestrian& actor, Vec3 viewer);
    void Walk(SidewalkPedestrian& actor, float dt, float blend);
    bool PersonAhead(const SidewalkPedestrian& actor, Vec3 point) const;
    bool WalkerAhead(const SidewalkPedestrian& actor, Vec3 point) const;
    /// Whether the van, its driver or, with `owner`, its owner on foot stands near `point`, and not behind one who
    /// walks along `heading` from there: who has turned his back on them walks away. With no heading, whoever stands
    /// near.
    bool VanAhead(Vec3 point, Vec3 heading = Vec3(0), bool owner = true) const;
    bool SolidObstacle(const SidewalkPedestrian& actor, Vec3 point);
    void MeasureVan();
    float VanDepth(Vec3 point) const;
    bool IntoTheVan(Vec3 from, Vec3 to) const;
    bool OnSidewalk(Vec3 point) const;
    float StandingHeight(Vec3 point) const;
    void CacheResidents(bool relocateRoadResidents);
    void MoveOffTheRoad(engine::Node& figure);
    void Register(const engine::NodeRef& transform, int id);
    static float HorizontalSquared(Vec3 a, Vec3 b) { return Square(a.x - b.x) + Square(a.z - b.z); }
    float Now() const;

    WorldSite& site_;
    const DrivenVan& driving_;
    const engine::Physics& physics_;
    std::vector<SidewalkRoute> routes_;
    std::vector<SidewalkPedestrian> actors_;
    std::vector<Resident> residents_;
    std::unordered_map<engine::NodeRef, std::size_t> residentLookup_;  // into `residents_`
    std::array<engine::Collider*, 24> obstacleHits_{};
    std::optional<DressingFootprint> van_;  // what walkers keep off, grown by a body's radius, at this frame's start
    float populationTimer_ = 0;
    float registryTimer_ = 0;
    std::int32_t spawnSerial_ = 0;
    bool hasRun_ = false;
    int activeCount_ = 0;
    float totalDistanceTravelled_ = 0;
};

}  // namespace lumora
