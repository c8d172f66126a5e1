#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/sound/AudioListener.h"
#include "region/FacilityLayout.h"
#include "village/VillageWorld.h"
#include "world/Landscape.h"
#include "world/Settlements.h"

namespace lumora {
namespace {

constexpr Color DaySky = Color::Hex("AFC1CF");

}  // namespace

std::span<const VillageWorld::Stage> VillageWorld::Stages() {
    static constexpr Stage stages[] = {
        {0.05f, "Memuat aset dapur dan kota", &VillageWorld::LoadAssetsAndLight},
        {0.10f, "Membentuk tanah dan jalan", &VillageWorld::BuildLandscape},
        {0.38f, "Menyiapkan permukiman dan sekolah", &VillageWorld::BuildSettlements},
        {0.83f, "Menyiapkan pemain dan kendaraan", &VillageWorld::PlaceActors},
        {0.92f, "Kota siap", nullptr},
    };
    return stages;
}

Sequence VillageWorld::BuildIncrementally(Reporter report) {
    for (const Stage& stage : Stages()) {
        if (report) report(stage.progress, stage.text);
        co_yield Pause::Slice;
        if (stage.build) co_await (this->*stage.build)();
    }
}

Sequence VillageWorld::LoadAssetsAndLight() {
    site_.kit.LoadArt();

    auto& environment = Root().GetScene().System<engine::Environment>();
    environment.ambient = {.sky = DaySky, .equator = Color::Hex("87918D"), .ground = Color::Hex("4B514B")};
    environment.fog = {.enabled = true, .color = Color::Hex("BAC6C0"), .density = 0.0018f};

    engine::Node& sun = Root().CreateChild("Matahari pagi", Vec3(0), Euler(42, -32, 0));
    sun_ = sun.Add<engine::Light>(engine::LightType::Directional, Color::Hex("FFF1D6"), 1.18f);
    sun_->shadows = true;
    co_return;
}

Sequence VillageWorld::BuildLandscape() {
    return BuildLandscapeIncrementally(site_, streetBuilder_);
}

Sequence VillageWorld::BuildSettlements() {
    SettlementBuilders builders;
    co_await BuildSettlementsIncrementally(site_, streetBuilder_, builders);
}

Sequence VillageWorld::PlaceActors() {
    CreatePlayer();
    CreateCamera();
    co_return;
}

void VillageWorld::CreatePlayer() {
    engine::Node& player = Root().CreateChild("Pemain • pengelola RULO", FacilityLayout::PlayerSpawn);
    site_.actors.player = player;

    const float footHeight = 0;
    const float figureHeight = 1.72f;
    auto& controller = player.Add<engine::CharacterController>();
    controller.SetRadius(PositionResolver::WalkingRadius);
    controller.SetHeight(std::max(2 * controller.Radius() + 0.02f, figureHeight - 2 * controller.skinWidth));
    controller.SetCenter({0, footHeight + figureHeight / 2, 0});
    controller.slopeLimit = 50;
    controller.stepOffset = 0.35f;
    site_.actors.controller = controller;
}

void VillageWorld::CreateCamera() {
    engine::Node& node = Root().CreateChild("Kamera desa", {0, 43, -33}, Euler(52, 0, 0));
    auto& camera = node.Add<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 28;
    camera.nearPlane = 0.1f;
    camera.farPlane = 9500;
    camera.background = DaySky;
    camera.SetEnabled(!suppressCameraDuringBuild_);
    node.Add<engine::AudioListener>();
    site_.actors.camera = camera;
}

}  // namespace lumora
