/*
 * Sets up the daytime sky and makes the scene's light agree with it. The sky material and its
 * recorded sun direction yield a day look, from which ambient light, fog, reflections and the sun
 * lamp are set. Cameras are given the sky afterwards, since their background takes the fog colour
 * chosen here.
 */
#include "ambient/VillageSky.h"

#include "core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace lumora {

void VillageSky::BuildSky(engine::Node& root) {
    auto& resources = root.GetScene().System<engine::Resources>();
    SkyMaterial = resources.LoadMaterial("Environment/Sky/VillageDaySky");
    if (const auto text = resources.LoadBytes("Environment/Sky/SkySource", ".json")) {
        SkySource = ReadJson<VillageSkySource>(*text);
    }
    // Without a usable sky the environment and the sun keep their settings.
    if (!SkyMaterial || SkyMaterial->shader != engine::Shader::Sky || !SkySource) {
        Log::Warning("Skybox belum tersedia. Jalankan Lumora/Art/Bangun skybox fotografis di editor.");
        return;
    }

    // The recorded direction is turned along with the sky material's rotation, so that light and
    // shadows match the sun in the picture.
    SkySunDirection = Yaw(-SkyMaterial->sky.rotation) * Normalized(SkySource->sunDirection);
    const DayLook look = FullDayLook(SkySunDirection);
    auto& environment = root.GetScene().System<engine::Environment>();
    environment.sky = SkyMaterial;
    environment.reflection = resources.LoadMaterial("Environment/Sky/VillageSkyReflection");
    environment.fog.enabled = true;
    ApplyAir(look, environment);

    if (engine::Light* sun = FindSun(root)) {
        // Negated because the light shines away from the sun, while `toSun` points at it.
        sun->Owner().SetRotation(LookRotation(-look.toSun));
        sun->intensity = look.sunIntensity;
        sun->color = look.sunColor;
        environment.sun = sun;
    }
}

void VillageSky::ApplySky(engine::Camera& camera) const {
    if (!SkyMaterial) return;
    camera.clearToSky = true;
    camera.sky = SkyMaterial;
    camera.background = camera.GetScene().System<engine::Environment>().fog.color;
}

engine::Light* FindSun(const engine::Node& root) {
    for (engine::Light* light : root.AllBelow<engine::Light>(engine::Search::Active)) {
        // The first active directional light counts as the sun; without one the caller gets null.
        if (light->type == engine::LightType::Directional) return light;
    }
    return nullptr;
}

void ApplyAir(const DayLook& look, engine::Environment& environment) {
    environment.ambient = {look.ambientSky, look.ambientEquator, look.ambientGround, look.ambientIntensity};
    environment.fog.color = look.fogColor;
    environment.fog.density = look.fogDensity;
    environment.reflectionIntensity = look.reflectionIntensity;
}

}  // namespace lumora
