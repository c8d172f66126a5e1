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
constexpr float VanMargin = 0.2f;  // kept between the eye and the van's skin
// Above the roof, where the eye goes when the boom would end inside the van: as high as there is room for.
constexpr float RoofGaps[] = {1.2f, 0.45f};
constexpr float SightAhead = 8;  // from the pivot to where the eye over the roof looks
constexpr float FollowDelaySeconds = 2.5f;

constexpr float SmallestMap = 12;
constexpr float LargestMap = 2400;
constexpr float FoglessMap = 150;  // from this size on, fog would hide the whole view

}  // namespace

CameraRig::CameraRig(GameController& game)
    : game_(game), world_(game.World()), boom_(world_, 24), chasePitch_(ChaseRestPitch) {}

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
    const Vec3 eyes = world_.Player().Position() + Axis::Up * world_.PlayerEyeHeight();
    world_.Camera().Owner().SetPose(eyes + bob, Euler(pitch, yaw, 0));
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
    if (!InsideVan(eye)) {
        world_.Camera().Owner().SetPose(eye, view);
        return HideVanAroundCamera(length < BoomLength);
    }

    // A wall close behind pulls the eye into the cargo box. It rises over the roof instead, as far back as nothing
    // hangs over it, or over the cab; with a roof low over the whole van, it swings round to a side that is open.
    const Vec3 middle = world_.Van().ToLocalPoint(pivot), local = world_.Van().ToLocalPoint(eye);
    const float roof = world_.Positions().VehicleBounds(world_.Van()).max.y;
    const auto clear = [&](const engine::Node& node) { return node.IsUnder(world_.Van()); };
    // From over the roof the eye looks past the van, down the way the view faces, rather than at the roof.
    const Vec3 sight = pivot + Normalized(WithY(view * Axis::Forward, 0)) * SightAhead;
    for (const float gap : RoofGaps) {
        for (const float back : {1.f, 0.75f, 0.5f, 0.25f, 0.f, -0.5f, -1.f}) {
            const Vec2 spot = Lerp(Vec2(middle.x, middle.z), Vec2(local.x, local.z), back);
            const Vec3 above = world_.Van().ToWorldPoint({spot.x, roof, spot.y}) + Axis::Up * gap;
            if (boom_.WayClear(pivot, above, BoomRadius, clear)) {
                world_.Camera().Owner().SetPose(above, LookRotation(sight - above));
                return HideVanAroundCamera(false);
            }
        }
    }
    for (const float turn : {45.f, -45.f, 90.f, -90.f, 135.f, -135.f}) {
        const Quat swung = Euler(chasePitch_, yaw + turn, 0);
        const Vec3 aside = pivot + swung * Axis::Back * BoomLengthFor(pivot, swung);
        if (InsideVan(aside)) continue;
        world_.Camera().Owner().SetPose(aside, swung);
        return HideVanAroundCamera(false);
    }
    world_.Camera().Owner().SetPose(eye, view);
    HideVanAroundCamera(true);
}

float CameraRig::BoomLengthFor(Vec3 pivot, Quat view) {
    float length = BoomLength;
    for (const engine::Hit& hit : boom_.Cast({pivot, view * Axis::Back}, BoomLength, BoomRadius)) {
        // What the pivot already stands in, a car that drove into the van, is looked out of rather than into.
        if (hit.distance <= 0 || hit.collider->Owner().IsUnder(world_.Van())) continue;
        length = Clamp(hit.distance - 0.15f, 0.45f, length);
    }
    return length;
}

bool CameraRig::InsideVan(Vec3 eye) const {
    engine::Node& van = world_.Van();
    const Bounds body = world_.Positions().VehicleBounds(van);
    const Vec3 margin = Vec3(VanMargin) / glm::max(glm::abs(van.WorldScale()), Vec3(0.001f));
    return !body.Empty() && Bounds{body.min - margin, body.max + margin}.Contains(van.ToLocalPoint(eye));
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
