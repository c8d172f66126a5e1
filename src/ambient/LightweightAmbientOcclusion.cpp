/*
 * Reads and sets the ambient occlusion flag that lives in the scene's environment; loading the
 * preference goes through the same setter and overwrites whatever was set before, and nothing here
 * saves a change.
 */
#include "ambient/LightweightAmbientOcclusion.h"

#include "engine/app/Preferences.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"

namespace lumora::LightweightAmbientOcclusion {

bool UserEnabled(engine::Scene& scene) {
    return scene.System<engine::Environment>().ambientOcclusion;
}

void SetUserEnabled(engine::Scene& scene, bool enabled) {
    scene.System<engine::Environment>().ambientOcclusion = enabled;
}

void LoadPreference(engine::Scene& scene, const engine::Preferences& preferences) {
    SetUserEnabled(scene, preferences.GetInt(PreferenceKey, 1) == 1);
}

}  // namespace lumora::LightweightAmbientOcclusion
