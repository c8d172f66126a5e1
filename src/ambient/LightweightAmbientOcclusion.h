#pragma once

#include <string_view>

namespace lumora {

namespace engine {
class Preferences;
class Scene;
}  // namespace engine

/// The player's switch for the renderer's ambient occlusion. A change shows in the next frame.
namespace LightweightAmbientOcclusion {

/// 1, the default, is on; any other value is off.
inline constexpr std::string_view PreferenceKey = "AmbientOcclusion";

bool UserEnabled(engine::Scene& scene);
void SetUserEnabled(engine::Scene& scene, bool enabled);
void LoadPreference(engine::Scene& scene, const engine::Preferences& preferences);

}  // namespace LightweightAmbientOcclusion
}  // namespace lumora
