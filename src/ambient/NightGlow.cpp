/*
 * Makes or takes in materials, keeps each once in a list with its glow colour and strength, and
 * rescales the whole list whenever the power is set.
 */
#include "ambient/NightGlow.h"

#include "core/Numbers.h"
#include "engine/assets/Resources.h"

namespace lumora {
namespace {

engine::MaterialPtr GlowBase(engine::Resources& resources) {
    for (const char* path : {"Environment/Lighting/NightGlow", "VillageSurface"}) {
        if (engine::MaterialPtr base = resources.LoadMaterial(path)) return base;
    }
    return engine::MakeMaterial("");
}

}  // namespace

engine::MaterialPtr NightGlow::GlowMaterial(engine::Resources& resources, std::string_view key, Color dayColor,
                                            Color glowColor, float strength) {
    engine::MaterialPtr& material = materialsByKey_[std::string(key)];
    // For a known key, the colours and strength passed now are ignored.
    if (material) return material;

    material = GlowBase(resources)->Copy(fmt::format("Cahaya malam bersama • {}", key));
    material->baseMap = material->emissionMap = material->normalMap = nullptr;
    material->color = dayColor;
    material->smoothness = 0.2f;
    RegisterEmissionMaterial(material, glowColor, strength);
    return material;
}

void NightGlow::RegisterEmissionMaterial(const engine::MaterialPtr& material, Color glowColor, float strength) {
    if (!material || std::ranges::find(glowMaterials_, material, &Glow::material) != glowMaterials_.end()) return;
    // A strength of 12 becomes 8, and one that is not finite becomes 1.5.
    glowMaterials_.push_back({material, glowColor, Clamp(FiniteOr(strength, 1.5f), 0, 8)});
    // Uses the present power, so a material registered after dark glows at once, without waiting
    // for the next SetPower.
    ApplyGlow(glowMaterials_.back());
}

void NightGlow::SetPower(float power) {
    power_ = power;
    for (const Glow& glow : glowMaterials_) ApplyGlow(glow);
}

}  // namespace lumora
