#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Model.h"
#include "engine/scene/Node.h"
#include "region/WorldMapLayout.h"
#include "world/Footprint.h"

namespace lumora {

class DrivenVan;
struct WorldSite;

namespace engine {
class BoxCollider;
class Collider;
class Physics;
}  // namespace engine

/// A built street as traffic sees it.
struct TrafficRoadPath {
    TrafficRoadPath(Polyline points, float width) : Points(std::move(points)), Width(width) {}

    Polyline Points;  ///< The centre line, in the order of building.
    float Width;      ///< Of the asphalt (metres).
};

/// A vehicle model standing on its lane.
struct TrafficPose {
    Vec3 position{0};
    Quat rotation = NoRotation;
};

/// One car of the pool. Only the traffic writes it.
struct AmbientTrafficVehicle {
    int Id = 0;  ///< Its place in the pool; junctions are held by it.
    engine::NodeRef Transform;
    engine::Handle<engine::BoxCollider> Collider;
    bool Active = false;   ///< Driving and shown, or parked and hidden.
    bool Blocked = false;  ///< Might not move in the last step.
    int LaneIndex = 0;
    float Distance = 0;  ///< Travelled along the lane from where its cars enter (metres).
    float DistanceTravelled = 0;
    float Speed = 0;  ///< m/s.
    float HalfWidth = 1;
    float HalfLength = 2.2f;
    Bounds LocalMeshBounds;
    Vec3 Heading = Axis::Forward;
    Vec3 LaneCenter{0};
    float LaneOffset = 0;
    float EndWait = 0;      ///< Seconds stood at the lane's end.
    float BlockedTime = 0;  ///< Seconds stood blocked without a break.

    float nextDistance = 0;
    Vec3 nextPosition{0};
    Vec3 nextHeading = Axis::Forward;
    std::map<int, TrafficPose> ground;  ///< Grounded poses by sample, along its lane.

    Vec3 Position() const { return Transform ? Transform->Position() : Vec3(0); }
};

/// Cars driving the streets around the viewer, keeping left. Each drives one lane to its end, holding every junction
/// on the way while it passes, and stops for people, the van and the car ahead. Scenery only: the rules never hear of
/// it. Everything stands still while the game does not run, and hides while the map is zoomed far out.
class AmbientTraffic {
public:
    static constexpr float StepSeconds = 0.05f;
    static constexpr float GroundSpacing = 2;   ///< Metres between cached ground poses.
    static constexpr float BodyMargin = 0.16f;  ///< Kept between the bodies of moving cars (metres).
    /// A car that has stood blocked this long gives up its lane, so that nothing jams for good; it vanishes only
    /// out of the camera's view or far from the viewer, where no one sees it go.
    static constexpr float GiveUpSeconds = 20;
    /// In view and near, a blocked car waits this long before it gives up all the same.
    static constexpr float InViewGiveUpSeconds = 90;
    /// Nearer than this (metres) a car in view neither appears nor vanishes.
    static constexpr float HiddenRange = 100;
    /// Kept from other cars and the van by a car that appears, and from the van where it is put down (metres).
    static constexpr float SpawnGap = 2;
    /// How far round its middle a driven van, and a person, stand in a car's way (metres).
    static constexpr float DrivenVanRadius = 2.8f;
    static constexpr float PersonRadius = 0.65f;

    /// One direction of one street section; its cars keep to the left of the centre line.
    struct Lane {
        Lane(const Polyline& source, float lateral, float cruise, bool backwards);

        /// On the centre line, by arc length from the first point whatever the direction.
        Vec3 Center(float distance) const;
        void Sample(float distance, Vec3& point, Vec3& heading, Vec3& center) const;
        /// The travel distance of the lane's point nearest to `position`, in 3-D.
        float NearestDistance(Vec3 position) const;

        Polyline points;
        std::vector<float> lengths;  ///< Cumulative, from the first point.
        float length = 0;
        float offset = 0;  ///< From the centre line (metres).
        float speed = 0;   ///< Cruise speed (m/s).
        bool reverse = false;
    };

    /// `models` may hold nulls. Builds the lanes, the junctions and the whole pool under `parent`.
    AmbientTraffic(WorldSite& site, const DrivenVan& driving, std::span<const TrafficRoadPath> roads,
                   engine::Node& parent, std::span<const engine::ModelPtr> models, bool mobile);
    AmbientTraffic(const AmbientTraffic&) = delete;
    AmbientTraffic& operator=(const AmbientTraffic&) = delete;

    /// Once a frame, with the frame's scaled time and whether the game runs.
    void Tick(float dt, bool running);

    std::span<const AmbientTrafficVehicle> Vehicles() const { return vehicles_; }
    std::span<const Lane> Lanes() const { return lanes_; }
    std::span<const Vec3> Junctions() const { return junctions_; }
    std::span<const int> JunctionOwners() const { return junctionOwners_; }
    /// For each junction, the first of those that are claimed together with it (see `GroupJunctions`).
    std::span<const int> JunctionGroups() const { return junctionGroups_; }

    int PoolCount() const { return static_cast<int>(vehicles_.size()); }
    int LaneCount() const { return static_cast<int>(lanes_.size()); }
    int JunctionCount() const { return static_cast<int>(junctions_.size()); }
    int ActiveCount() const { return activeCount_; }
    int Capacity() const { return capacity_; }
    int LastStepCount() const { return lastStepCount_; }
    int LastPhysicsQueries() const { return lastPhysicsQueries_; }
    int GroundSamplesCreated() const { return groundSamplesCreated_; }
    float TotalDistanceTravelled() const { return totalDistanceTravelled_; }
    int CompletedTripCount() const { return completedTripCount_; }
    /// Cars recycled because they stood blocked for `GiveUpSeconds` (or `InViewGiveUpSeconds`).
    int GivenUpCount() const { return givenUpCount_; }
    /// How long the car may stand blocked, seen from `viewer`, before it gives up its lane.
    float GiveUpAfter(const AmbientTrafficVehicle& actor, Vec3 viewer) const;

    // The tests that decide where a car may be; public for their own tests.

    bool SpawnClear(const AmbientTrafficVehicle& actor, Vec3 point, Vec3 heading);
    bool HasObstacleAhead(const AmbientTrafficVehicle& actor);
    static bool AheadBlocks(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading, Vec3 obstacle,
                            float radius, float reach);
    static bool PointBlocks(const AmbientTrafficVehicle& actor, Vec3 point, Vec3 heading, Vec3 obstacle, float radius);
    static bool FootprintsOverlap(const AmbientTrafficVehicle& first, const AmbientTrafficVehicle& second, Vec3 a,
                                  Vec3 directionA, Vec3 b, Vec3 directionB, float margin);
    /// The first junction that the car is near, or -1.
    int ApproachingJunction(const AmbientTrafficVehicle& actor) const;

    static Vec2 XZ(Vec3 point) { return {point.x, point.z}; }
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

private:
    static constexpr int Free = -1;

    void BuildLanes(std::span<const TrafficRoadPath> roads);
    void AddRoadSection(Polyline& section, float width);
    void AddRoad(const Polyline& source, float width, float speed);
    void BuildJunctions();
    void AddJunction(Vec3 point);
    void AddEndpointJunction(Vec3 point, const Polyline& other);
    void GroupJunctions();
    void ReleaseJunctions();
    static bool Approaches(Vec3 position, Vec3 heading, Vec3 junction);
    /// Marks in `junctionWanted_` the groups of the junctions that a car there is near, of those it has driven into
    /// alone when `enteredOnly`. True when it is near one.
    bool WantJunctions(Vec3 position, Vec3 heading, bool enteredOnly, float halfLength) const;
    /// Whether a car there would be near a junction whose group another car holds.
    bool JunctionTaken(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading) const;
    bool HoldJunctions(AmbientTrafficVehicle& actor);

    void CreatePool(engine::Node& parent, std::span<const engine::ModelPtr> models, bool mobile);
    static Bounds MeshBounds(const engine::Node& vehicle);
    void CacheResidents();
    /// With `pastTheVan`, the van's own bodies and its driver's do not count.
    bool PhysicsBlocked(const AmbientTrafficVehicle& actor, Vec3 center, Vec3 heading, Vec3 half,
                        bool pastTheVan = false);
    /// Whether the driven van, standing or backing, waits for the car that stands before its nose.
    bool VanWaitsFor(const AmbientTrafficVehicle& actor) const;
    /// Whether the van, whose driven self is moved by `shift`, lies out of the way of a car at that pose.
    bool VanOutOfTheWay(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading, Vec3 shift) const;
    /// Whether the van lies wholly behind the front of a car at that pose.
    bool VanBehind(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading) const;
    /// Whether a car at that pose would come within `gap` of the van's outline.
    bool InTheVan(const AmbientTrafficVehicle& actor, Vec3 position, Vec3 heading, float gap) const;
    bool IsTrafficCollider(const engine::Collider& collider) const;

    Vec3 ViewerPosition() const;
    /// Whether a car's place is in front of the camera (or a little beyond its edges).
    bool InView(Vec3 point) const;
    bool ZoomedOut() const;
    void UpdatePopulation(Vec3 viewer);
    bool TrySpawn(AmbientTrafficVehicle& actor, Vec3 viewer);
    void Deactivate(AmbientTrafficVehicle& actor);
    void Step(float dt);
    void Plan(AmbientTrafficVehicle& actor, float dt);
    bool StepCollides(const AmbientTrafficVehicle& actor) const;
    void Commit(AmbientTrafficVehicle& actor, float dt);
    void SetGroundedPose(AmbientTrafficVehicle& actor, float distance);
    const TrafficPose& GroundPose(AmbientTrafficVehicle& actor, const Lane& lane, int sample);

    Vec3 PlayerPosition() const;
    bool PlayerDriving() const;

    WorldSite& site_;
    const DrivenVan& driving_;
    const engine::Physics& physics_;
    std::vector<Lane> lanes_;
    std::vector<Vec3> junctions_;
    std::vector<int> junctionOwners_;
    std::vector<int> junctionGroups_;
    mutable std::vector<char> junctionWanted_;  // by group, scratch of `WantJunctions`
    std::vector<AmbientTrafficVehicle> vehicles_;
    std::vector<engine::NodeRef> residents_;
    std::array<engine::Collider*, 32> obstacleBuffer_{};

    float visibleRange_ = 340;
    float accumulator_ = 0;
    float visibilityTimer_ = 0;
    float residentTimer_ = 0;
    std::int32_t spawnSerial_ = 0;
    bool hasRun_ = false;
    bool ownerSnapshotReady_ = false;
    Vec3 previousOwnerPosition_{0};
    Vec3 ownerVelocity_{0};
    std::optional<DressingFootprint> vanOutline_;  // as the van stands in this tick

    int activeCount_ = 0;
    int capacity_ = 12;
    int lastStepCount_ = 0;
    int lastPhysicsQueries_ = 0;
    int groundSamplesCreated_ = 0;
    float totalDistanceTravelled_ = 0;
    int completedTripCount_ = 0;
    int givenUpCount_ = 0;
};

}  // namespace lumora
