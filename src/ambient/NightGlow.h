#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace lumora {

namespace engine {
class Resources;
}

/// The shared materials of windows and lenses, which glow as night falls.
class NightGlow {
public:
    /// The material of that key, made on the first request.
    engine::MaterialPtr GlowMaterial(engine::Resources& resources, std::string_view key, Color dayColor,
                                     Color glowColor, float strength);
    /// Makes a material glow. `strength` counts from 0 to 8; a second request for the material is ignored.
    void RegisterEmissionMaterial(const engine::MaterialPtr& material, Color glowColor, float strength);

    /// 0 to 1.
    void SetPower(float power);
    int Count() const { return static_cast<int>(glowMaterials_.size()); }

private:
    struct Glow {
        engine::MaterialPtr material;
        Color color;
        float strength;
    };

    /// The renderer merges a material with its neighbours only while it does not glow, so its glow is switched on only
    /// while it shows.
    void ApplyGlow(const Glow& glow) const {
        glow.material->emission = glow.color * (glow.strength * power_);
        glow.material->emissive = glow.strength * power_ > 0;
    }

    std::vector<Glow> glowMaterials_;
    std::map<std::string, engine::MaterialPtr, std::less<>> materialsByKey_;
    float power_ = 0;
};

}  // namespace lumora
