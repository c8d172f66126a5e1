#include "control/CameraRig.h"

#include "control/GameController.h"
#include "control/MainMenuDancer.h"
#include "control/OwnerOnFoot.h"
#include "control/VanDriving.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "text/PlayerTextController.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"
#include "world/PositionResolver.h"
#include "world/WorldMapNavigation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::ControllerCopy;

constexpr Vec2 DegreesPerPixel{0.14f, 0.12f};
// Pixels a second at full deflection.
constexpr float PadLookRate = 450;
constexpr float DrivingStickLookRate = 650;

constexpr float ChaseRestPitch = 22;
constexpr float BoomLength = 7;
constexpr float BoomRadius = 0.28f;
// Where the boom would end so near the van that the van fills the view, a wall close behind, it rises, steeper and
// steeper, to look down at the van from over the wall; failing that it swings round the van, at each swing at the
// driver's pitch first. Degrees.
constexpr float Rises[] = {35.f, 50.f, 65.f, 80.f};
constexpr float Swings[] = {0.f, 45.f, -45.f, 90.f, -90.f, 135.f, -135.f};
constexpr int Perches = std::size(Swings) * (std::size(Rises) + 1);
// Once perched, the eye goes back behind the van only when the boom ends this much clear of its box, and keeps its
// perch while there is room there: a van creeping along a wall would otherwise have it jump to and fro.
constexpr float PerchHold = 0.3f;
// A boom cut short by a wall to end this near the van's skin would show nothing but the van's side.
constexpr float CrowdedReach = 2;
constexpr float LidGap = 1.2f;  // over the roof, where the eye goes with no room anywhere round the van
constexpr float FollowDelaySeconds = 2.5f;

constexpr float SmallestMap = 12;
constexpr float LargestMap = 2400;
constexpr float FoglessMap = 150;  // from this size on, fog would hide the whole view

}  // namespace

CameraRig::CameraRig(GameController& game)
    : game_(game), world_(game.World()), clearance_(world_), chasePitch_(ChaseRestPitch) {}

// Looking

void CameraRig::Look(float dt) {
    Vec2 delta = game_.UI().LookDelta();
    if (game_.Overview()) return;

    const engine::Input& input = game_.Controls();
    delta += input.MouseDragDelta(engine::MouseButton::Right);
    delta += input.RightStick() * (PadLookRate * dt);
    if (game_.InVehicle())
        return UpdateVehicleLook(delta + game_.UI().DrivingLookValue() * (DrivingStickLookRate * dt));

    yaw += delta.x * DegreesPerPixel.x;
    pitch = Clamp(pitch - delta.y * DegreesPerPixel.y, -65, 75);
}

void CameraRig::HoldPointerForLook(bool looking) {
    // Held in place, the pointer cannot reach the edge of the screen, where a long drag would stop turning.
    engine::Application& application = game_.App();
    const engine::CursorLock wanted = looking ? engine::CursorLock::Locked : engine::CursorLock::None;
    if (application.GetCursorLock() != wanted && (looking || pointerHeld_)) application.SetCursorLock(wanted);
    pointerHeld_ = looking;
}

void CameraRig::UpdateVehicleLook(Vec2 delta) {
    if (LengthSquared(delta) <= 0.0001f) return;
    yaw = Repeat(yaw + delta.x * DegreesPerPixel.x, 360);
    chasePitch_ = Clamp(chasePitch_ - delta.y * DegreesPerPixel.y, 8, 65);
    lookIdle_ = 0;
}

void CameraRig::ResetChase() {
    chasePitch_ = ChaseRestPitch;
    lookIdle_ = 0;
    perch_.reset();
}

// Placing

void CameraRig::UpdateCamera(float dt) {
    const bool overview = game_.Started() && game_.Overview();
    HoldPointerForLook(game_.InControl() && !overview && game_.Controls().Held(engine::MouseButton::Right));
    if (!game_.FirstPerson()) game_.Walking().ResetWalkingCamera();
    game_.GetScene().System<engine::Environment>().fog.enabled = !overview || mapSize_ < FoglessMap;
    world_.SetKitchenInterior(!overview);
    if (!game_.Started() || !game_.InVehicle() || overview) HideVanAroundCamera(false);
    if (!game_.Started()) return UpdateMainMenuCamera();

    SetWalkingBodyVisible(overview);
    if (overview) return UpdateOverviewCamera(dt);
    UsePerspective(70);
    game_.InVehicle() ? UpdateVehicleCamera(dt) : UpdateWalkingCamera(dt);
}

void CameraRig::UsePerspective(float fieldOfView) {
    engine::Camera& camera = world_.Camera();
    camera.orthographic = false;
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = 0.06f;
}

void CameraRig::UpdateMainMenuCamera() {
    world_.HideMenuLabels();
    UsePerspective(52);
    const Vec3 dancer = MainMenuDancer::Position(world_);
    engine::Node& eye = world_.Camera().Owner();
    eye.SetPosition(dancer + Vec3(3, 2.5f, -6.5f));
    eye.LookAt(dancer + Vec3(-2, 1.05f, 0));
}

void CameraRig::UpdateWalkingCamera(float dt) {
    if (!game_.Playing()) game_.Walking().ResetWalkingCamera();
    const Vec3 bob = Yaw(yaw) * game_.Walking().AdvanceHeadBob(dt);
    // From within the owner's body, which nothing solid can be in, up to the eyes.
    const float eyeHeight = world_.PlayerEyeHeight();
    const Vec3 feet = world_.Player().Position();
    const Vec3 head = feet + Axis::Up * std::max(0.f, eyeHeight - PositionResolver::WalkingRadius);
    const Vec3 eye = clearance_.Place(head, feet + Axis::Up * eyeHeight + bob);
    world_.Camera().Owner().SetPose(eye, Euler(pitch, yaw, 0));
}

void CameraRig::UpdateVehicleCamera(float dt) {
    if (game_.InControl()) {
        lookIdle_ += dt;
        if (lookIdle_ > FollowDelaySeconds && game_.Driving().VehicleSpeedKph() > 3) {
            yaw = Repeat(LerpAngle(yaw, game_.Driving().Model().Heading(), EaseWeight(2, dt)), 360);
        }
    }

    const Quat view = Euler(chasePitch_, yaw, 0);
    const Vec3 pivot = world_.Van().Position() + Axis::Up * 1.5f;
    const float length = BoomLengthFor(pivot, view);
    const Vec3 eye = pivot + view * Axis::Back * length;
    if (SeesTheVan(eye, view, perch_ ? PerchHold : 0)) {
        perch_.reset();
        world_.Camera().Owner().SetPose(eye, view);
        return HideVanAroundCamera(length < BoomLength);
    }

    // A wall close behind pulls the eye toward the cargo box, where it would see only the van. The boom rises over
    // the wall instead, or swings round to a side that is open. The perch it took last stays while it has room, and
    // the search starts again only when it has none.
    if (perch_ && Perch(*perch_, pivot)) return HideVanAroundCamera(false);
    for (int index = 0; index < Perches; ++index) {
        if (Perch(index, pivot)) {
            perch_ = index;
            return HideVanAroundCamera(false);
        }
    }
    // Walled in all round and roofed over: as high over the roof as there is room, looking the way the view faces.
    perch_.reset();
    const float roof = world_.Van().ToWorldPoint({0, world_.Positions().VehicleBounds(world_.Van()).max.y, 0}).y;
    const float reach = clearance_.NearReach();
    const Vec3 lid = pivot + Axis::Up * clearance_.ClearLength(pivot, Axis::Up, roof + LidGap - pivot.y, reach);
    if (!clearance_.InsideVan(lid)) {
        world_.Camera().Owner().SetPose(lid, view);
        return HideVanAroundCamera(false);
    }
    world_.Camera().Owner().SetPose(eye, view);
    HideVanAroundCamera(true);
}

bool CameraRig::SeesTheVan(Vec3 eye, Quat view, float margin) const {
    return !clearance_.InsideVan(eye, CrowdedReach + margin) && clearance_.SeesVanRoof(eye, view);
}

bool CameraRig::Perch(int index, Vec3 pivot) {
    const int rise = index % (std::size(Rises) + 1);
    const float swing = Swings[index / (std::size(Rises) + 1)];
    // Straight behind at the driver's pitch is the boom itself; no rise is lower than that pitch.
    if (rise == 0 ? swing == 0 : Rises[rise - 1] <= chasePitch_) return false;
    const Quat view = Euler(rise == 0 ? chasePitch_ : Rises[rise - 1], yaw + swing, 0);
    const Vec3 eye = pivot + view * Axis::Back * BoomLengthFor(pivot, view);
    if (!SeesTheVan(eye, view)) return false;
    world_.Camera().Owner().SetPose(eye, view);
    return true;
}

float CameraRig::BoomLengthFor(Vec3 pivot, Quat view) {
    return clearance_.ClearLength(pivot, view * Axis::Back, BoomLength, BoomRadius, 0.15f, 0.45f);
}

void CameraRig::HideVanAroundCamera(bool boomShortened) {
    if (!boomShortened && !vanPartsHidden_) return;
    // A wall close behind the van pulls the camera into its cargo box: the parts around the eye are not drawn.
    const Vec3 eye = world_.Camera().Owner().Position();
    const float margin = world_.Camera().nearPlane * 2;
    bool hidden = false;
    world_.Van().ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
        const Bounds bounds = part.LocalBounds();
        const Vec3 local = part.Owner().ToLocalPoint(eye);
        const Vec3 scale = glm::max(glm::abs(part.Owner().WorldScale()), Vec3(0.001f));
        const Vec3 reach = Vec3(margin) / scale;
        const bool around =
            boomShortened && !bounds.Empty() && Bounds{bounds.min - reach, bounds.max + reach}.Contains(local);
        part.SetForcedOff(around);
        hidden = hidden || around;
    });
    vanPartsHidden_ = hidden;
}

void CameraRig::UpdateOverviewCamera(float dt) {
    engine::Camera& camera = world_.Camera();
    const Vec3 perch = mapFocus_ + Vec3(0, std::max(43.f, 1.5f * mapSize_), -std::max(33.f, 1.172f * mapSize_));
    const float glide = 4 * dt;
    camera.orthographic = true;
    camera.orthographicSize = Lerp(camera.orthographicSize, mapSize_, glide);
    camera.Owner().SetPose(Lerp(camera.Owner().Position(), perch, glide), Euler(52, 0, 0));
}

void CameraRig::SetWalkingBodyVisible(bool visible) {
    engine::Node& body = world_.PlayerVisual();
    const bool onFoot = !game_.InVehicle();
    body.SetActive(onFoot);

    const bool drawn = visible && onFoot;
    if (body_.Get() == &body && bodyDrawn_ == drawn) return;
    body_ = body;
    bodyDrawn_ = drawn;
    body.ForEachBelow<engine::MeshRenderer>([drawn](engine::MeshRenderer& part) { part.SetForcedOff(!drawn); });
}

// The map overview

int CameraRig::CurrentTownLevel() const {
    return WorldMapNavigation::TownLevel(world_.Player().Position());
}

void CameraRig::ToggleCamera() {
    game_.Overview() ? ReturnToOwnerView() : ShowOwnerDistrictMap();
}

void CameraRig::ShowOwnerDistrictMap() {
    if (!game_.Playing()) return;
    FocusMap(WorldMapNavigation::TownCenter(CurrentTownLevel()), 110);
    game_.UI().Toast(Copy::ViewRegion(game_.UI().Touch()));
}

void CameraRig::ShowRegionalMap() {
    FocusMap(Vec3(0), 2250);
}

void CameraRig::FocusMap(Vec3 center, float size) {
    if (!game_.StartupReady()) return;
    game_.Session().overview = true;
    game_.Driving().Stop();
    mapFocus_ = center;
    mapSize_ = Clamp(size, SmallestMap, LargestMap);
    game_.UI().ResetStick();
    game_.UI().Refresh();
}

void CameraRig::ZoomMap(float change) {
    mapSize_ = Clamp(mapSize_ + change, SmallestMap, LargestMap);
}

void CameraRig::ReturnToOwnerView() {
    if (!game_.Playing()) return;
    game_.Session().overview = false;
    game_.UI().ResetStick();
    game_.UI().Refresh();
    game_.UI().Toast(game_.InVehicle() ? Copy::ReturnedDriving : Copy::ReturnedPlay);
}

}  // namespace lumora
