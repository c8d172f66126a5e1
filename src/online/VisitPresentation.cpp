/*
 * Dresses the village for a visit: hides the kitchen's own people, shows the exit marker, tests
 * straight walking lines and makes figures for online players. Hiding notes each body's earlier
 * state in a list, which switching off replays and empties, so either call may be repeated. The
 * marker is built the first time it is asked to show and from then on is merely switched. Path
 * tests take x and z from the caller but set the height themselves.
 */
#include "online/VisitPresentation.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "facilities/ViewTools.h"
#include "region/FacilityLayout.h"
#include "village/VillageWorld.h"
#include "world/PersonAnimation.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora {
namespace {

using engine::Node;
using engine::Primitive;

constexpr auto ExitGreen = "62B185";
constexpr float YardHeight = 0.02f;
constexpr float WaistHeight = 0.95f;
constexpr float BodyRadius = 0.22f;

// `shirt` colours the fallback figure alone; `nameTag` applies whichever figure is made.
struct RoleLook {
    std::string_view model;
    std::string_view shirt;
    Color nameTag;
};

constexpr RoleLook GuardLook{"security", "263D57", {1, 0.77f, 0.38f, 1}};
constexpr RoleLook GuestLook{"owner_m", "317C69", {0.73f, 0.9f, 1, 1}};

}  // namespace

// z alone picks the floor: from the front door line at z 5 onward it is 0.2, while z 1.5 gives
// 0.02. Since x is not looked at, points beside the building get the kitchen's height too.
Vec3 VisitPresentation::VisitPosition(float x, float z) {
    return {x, z >= FacilityLayout::RuloEntry.z ? FacilityLayout::RuloFloorY : YardHeight, z};
}

// The kitchen's own actors

void VisitPresentation::SetMultiplayerVisitPresentation(bool active) {
    if (active) {
        HideForVisit(world_.Intruder().SecurityIntruder());
        HideForVisit(world_.Post().HiredGuard());
        world_.Employees().ForEachBody([this](Node* body) { HideForVisit(body); });
        return;
    }
    SetMultiplayerExitMarker(false, false);
    for (const HiddenActor& actor : hidden_) {
        if (actor.body) actor.body->SetActive(actor.wasActive);
    }
    hidden_.clear();
}

void VisitPresentation::HideForVisit(Node* body) {
    if (!body) return;
    const engine::NodeRef actor = body;
    // Only the first call for a body is recorded. A second record would note it as inactive, and
    // the end of the visit would leave it hidden.
    if (std::ranges::count(hidden_, actor, &HiddenActor::body) == 0) hidden_.push_back({actor, body->ActiveSelf()});
    body->SetActive(false);
}

// The way out

Vec3 VisitPresentation::MultiplayerExitPosition() const {
    return exitMarker_ ? exitMarker_->Position() : FacilityLayout::MultiplayerVisitExitPoint;
}

bool VisitPresentation::MultiplayerExitPathClear(Vec3 from, Vec3 to) {
    const Vec3 start = VisitPosition(from.x, from.z) + Axis::Up * WaistHeight;
    const Vec3 end = VisitPosition(to.x, to.z) + Axis::Up * WaistHeight;
    // Points less than 0.1 m apart count as clear without a physics query.
    if (LengthSquared(end - start) < 0.01f) return true;

    const auto& physics = world_.Root().GetScene().System<engine::Physics>();
    return physics.WayClear(start, end, BodyRadius, pathHits_,
                            [this](const engine::Hit& hit) { return Passable(hit.collider->Owner()); });
}

bool VisitPresentation::Passable(const Node& obstacle) const {
    return obstacle.IsUnder(world_.Player()) || obstacle.IsUnder(world_.Van()) ||
           obstacle.GetAbove<PersonAnimation>() || obstacle.GetAbove<ZoduzorCharacterActions>();
}

void VisitPresentation::SetMultiplayerExitMarker(bool active, bool atExit) {
    if (!exitMarker_) {
        if (!active) return;
        BuildExitMarker();
    }
    exitMarker_->SetActive(active);
    if (!active) return;

    const auto time = static_cast<float>(world_.Root().GetScene().Time().elapsed);
    // At the exit the diamond disappears while the discs stay. Its height swings between 0.96 and
    // 1.14.
    exitDiamond_->SetActive(!atExit);
    exitDiamond_->SetLocalPose({0, 1.05f + 0.09f * std::sin(2.5f * time), 0}, Euler(45, 35 * time, 45));
}

void VisitPresentation::BuildExitMarker() {
    constexpr Vec3 Exit = FacilityLayout::MultiplayerVisitExitPoint;
    // The marker never sits below the kitchen floor's height, so once it exists
    // MultiplayerExitPosition reports a higher y than the layout's 0.02.
    const float height = std::max(FacilityLayout::RuloFloorY, world_.GroundHeight(Exit.x, Exit.z));
    exitMarker_ = world_.Root().CreateChild("Titik Keluar & Simpan online", WithY(Exit, height));

    WorldKit& kit = world_.Site().kit;
    // The width of 2.4 is twice MultiplayerVisitExitRadius, so change the two together.
    kit.Shape("Zona keluar aman", Primitive::Cylinder, {0, 0.055f, 0}, {2.4f, 0.018f, 2.4f}, ExitGreen, exitMarker_);
    kit.Shape("Inti titik keluar", Primitive::Cylinder, {0, 0.078f, 0}, {2.12f, 0.012f, 2.12f}, "233E37", exitMarker_);
    exitDiamond_ = kit.Shape("Poin simpan uang", Primitive::Cube, {0, 1, 0}, Vec3(0.28f), ExitGreen, exitMarker_);
}

// Online figures

Node& VisitPresentation::MakeMultiplayerActor(std::string_view displayName, OnlineRole role) {
    const RoleLook& look = role == OnlineRole::Guard ? GuardLook : GuestLook;
    const std::string name = "Online · " + std::string(displayName);
    WorldSite& site = world_.Site();
    // The city model comes first; without one, a plain person in the role's shirt colour takes its
    // place.
    Node* figure = site.people.CityPerson(name, Vec3(0), Chef::No, look.model);
    if (!figure) figure = &site.people.MakePerson(name, Vec3(0), look.shirt);

    MakeIntangible(*figure);
    site.kit.Text("Nama pemain online", displayName, {0, 2.05f, 0}, 40, 0.04f, "FFFFFF", figure).SetColor(look.nameTag);
    return *figure;
}

void VisitPresentation::DestroyMultiplayerActor(Node* body) {
    Dismiss(body);
}

}  // namespace lumora
