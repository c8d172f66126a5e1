/*
 * Holds the current hour and carries its computed look into the scene's lights, sky, camera and
 * lamps. Hour changes pass through SetHour, which wraps the value and calls Apply once Initialize
 * has finished. During a preview the clock's hour is kept aside: Tick stands still, SyncHour
 * updates the kept hour, and ClearPreview returns to it. OnDestroy gives the sky and sun back.
 */
#include "ambient/DayNightEnvironment.h"

#include "ambient/VillageNightLights.h"
#include "ambient/VillageSky.h"
#include "core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace lumora {
namespace {

constexpr Color MoonColor = Color::Hex("AAC9FF");
constexpr float StreetLightIntensity = 2.6f;
constexpr float FaintestLight = 0.001f;

void Shine(engine::Light& light, Vec3 along, float intensity) {
    light.Owner().SetRotation(LookRotation(along));
    light.intensity = intensity;
    // Apply reads this enabled state to choose the environment's main light.
    light.SetEnabled(intensity > FaintestLight);
}

void PaintSky(const DayLook& look, engine::SkyParameters& sky) {
    sky.daylight = look.daylight;
    sky.sunset = look.sunset;
    sky.night = 1 - look.daylight;
    sky.sunDirection = look.toSun;
    sky.moonDirection = -look.toSun;
    sky.zenithColor = look.zenithColor;
    sky.horizonColor = look.horizonColor;
    sky.groundColor = look.groundColor;
}

}  // namespace

void DayNightEnvironment::Initialize(const DayNightSettings& settings, DayNightStage stage) {
    settings_ = settings;
    stage_ = std::move(stage);
    // Saved before the first Apply replaces it, so that OnDestroy can restore it.
    originalSun_ = GetScene().System<engine::Environment>().sun;

    if (VillageNightLights* pool = stage_.nightLighting.Get()) {
        pool->SetCamera(stage_.camera.Get());
        for (const auto& light : stage_.streetLights) pool->AddExisting(light.Get(), 0, StreetLightIntensity);
    }
    moon_ = Owner().CreateChild("Cahaya bulan").Add<engine::Light>(engine::LightType::Directional, MoonColor);
    moon_->SetEnabled(false);
    if (Sun()) moon_->shadowStrength = Sun()->shadowStrength;
    CreateSky();

    // Set only once the moon exists, because Apply uses it without a null check.
    initialized_ = true;
    SetHour(settings_.startHour);
    // Apply reports only changes between day and night, so the vehicles need their starting state
    // here.
    if (stage_.vehicleLights) stage_.vehicleLights(IsNight());
}

void DayNightEnvironment::SyncHour(float hour) {
    // Wrapping comes before the comparison, so 31 matches a current hour of 7 and triggers no new
    // Apply.
    hour = NormalizedHour(hour);
    if (Previewing()) {
        hourBeforePreview_ = hour;
    } else if (hour != currentHour_) {
        SetHour(hour);
    }
}

void DayNightEnvironment::SetPreviewHour(float hour) {
    // The clock's hour is read first because SetHour overwrites currentHour_.
    hourBeforePreview_ = ClockHour();
    SetHour(hour);
}

void DayNightEnvironment::ClearPreview() {
    if (const auto hour = std::exchange(hourBeforePreview_, std::nullopt)) SetHour(*hour);
}

void DayNightEnvironment::Tick(float deltaSeconds, bool running, int speed) {
    if (!initialized_ || !Running() || Previewing()) return;
    // A pause or an unusable time step adds 0 hours, but the look is still applied again.
    const bool advances = running && deltaSeconds > 0 && std::isfinite(deltaSeconds);
    SetHour(currentHour_ + (advances ? HoursIn(deltaSeconds, speed, settings_) : 0));
}

void DayNightEnvironment::OnDestroy() {
    auto& environment = GetScene().System<engine::Environment>();
    // Restores only while this object's own sky is installed, so a sky set later by other code
    // stays.
    if (!skyMaterial_ || environment.sky != skyMaterial_) return;
    environment.sky = stage_.sourceSky;
    environment.sun = originalSun_;
}

void DayNightEnvironment::CreateSky() {
    const engine::MaterialPtr base =
        GetScene().System<engine::Resources>().LoadMaterial("Environment/Sky/VillageDayNight");
    // On this exit skyMaterial_ stays null; Apply then skips the sky but still drives lights and
    // lamps.
    if (!base || base->shader != engine::Shader::Sky) {
        Log::Warning("Shader siang malam tidak tersedia; pencahayaan tetap mengikuti jam lingkungan.");
        return;
    }

    // Works on a copy because PaintSky rewrites the parameters at each Apply, which would
    // otherwise alter the shared material.
    skyMaterial_ = (stage_.sourceSky ? stage_.sourceSky : base)->Copy("Langit siang malam (runtime)");
    skyMaterial_->shader = engine::Shader::Sky;
    if (!stage_.sourceSky) skyMaterial_->sky.exposure = 0.8f;
    GetScene().System<engine::Environment>().sky = skyMaterial_;
    if (stage_.camera) {
        stage_.camera->sky = skyMaterial_;
        stage_.camera->clearToSky = true;
    }
}

void DayNightEnvironment::SetHour(float hour) {
    currentHour_ = NormalizedHour(hour);
    if (initialized_) Apply();
}

void DayNightEnvironment::Apply() {
    // Must be read before look_ is replaced, or the switch between day and night would go
    // unnoticed.
    const bool wasNight = IsNight();
    look_ = LookAtHour(currentHour_, settings_);

    engine::Light* sun = Sun();
    if (sun) {
        sun->color = look_.sunColor;
        // A light points the way it shines, hence the minus; the moon stands opposite the sun and
        // so shines along toSun.
        Shine(*sun, -look_.toSun, look_.sunIntensity);
    }
    Shine(*moon_, look_.toSun, look_.moonIntensity);
    if (stage_.sunDirectionChanged) stage_.sunDirectionChanged(look_.toSun);

    auto& environment = GetScene().System<engine::Environment>();
    // Once the sun is too faint to stay enabled, the moon takes over as main light, however weak
    // it is.
    environment.sun = sun && sun->Enabled() ? stage_.sun : moon_;
    ApplyAir(look_, environment);
    if (stage_.camera) stage_.camera->background = look_.fogColor;
    if (skyMaterial_) PaintSky(look_, skyMaterial_->sky);

    ApplyLamps();
    if (IsNight() != wasNight && stage_.vehicleLights) stage_.vehicleLights(IsNight());
}

void DayNightEnvironment::ApplyLamps() {
    // With a pool, the street lights registered in Initialize are left to it; otherwise each
    // surviving light is set directly and switched off at power 0.01 or less.
    if (stage_.nightLighting) {
        stage_.nightLighting->SetNightPower(LampPower());
        return;
    }
    for (const auto& light : stage_.streetLights) {
        if (!light) continue;
        light->intensity = LampPower() * StreetLightIntensity;
        light->SetEnabled(LampPower() > 0.01f);
    }
}

}  // namespace lumora
