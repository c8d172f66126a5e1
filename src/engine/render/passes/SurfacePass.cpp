/*
 * Sorts draw items, picks for each the shader variant that its material, skin, detail and light
 * call for, and draws it. `Sort` comes first, since the split between opaque and transparent items
 * rests on its order. `DrawDepthOfCostly` may then lay down depth without colour, so that `Draw`
 * shades fewer hidden pixels. Both go through `VariantFor`, which also makes the lamps choose for
 * the item; programs are built on first use and kept.
 */
#include "engine/render/passes/SurfacePass.h"

#include <GLES3/gl3.h>

#include "engine/render/batching/Piece.h"
#include "engine/render/passes/Placement.h"

namespace lumora::engine {
namespace {

/// Further away a mesh covers too few pixels for its hidden ones to matter, metres.
constexpr float DepthFirstDistance = 6;

// Each map has a unit of its own, so that binding one never displaces another in the same draw.
enum TextureUnit { BaseUnit, NormalUnit, MaskUnit, EmissionUnit, SoilUnit, ShadowUnit };

/// Near things first, so that what they hide is never shaded; the ground, which hides nothing, after what lies on it.
/// Transparent things from the back.
auto DrawingOrder(const DrawItem& item) {
    const Material& material = *item.material;
    // The negated distance puts the farthest first: -10 sorts before -2. A material's queue still
    // outranks distance.
    if (material.IsTransparent()) return std::tuple(true, material.queue, 0, -item.distance, item.matrix);
    // Ground is 2, a raised layer 1 and everything else 0. The matrix only settles ties in
    // distance.
    const int stratum = material.shader == Shader::Ground ? 2 : material.depthLayer > 0;
    return std::tuple(false, material.queue, stratum, item.distance, item.matrix);
}

// Alpha is set to 1 before comparing, so that black counts as black whatever its own alpha.
bool Glows(const Material& material) {
    return material.emissive && material.emission.WithAlpha(1) != Colors::Black;
}

/// In broad daylight, lamps show only on what is near and may be indoors. Leaving them out of the ground saves the
/// most.
bool ShowsLamps(const Frame& frame, const DrawItem& item) {
    // A frame without a sun is not bright, so there the lamps show on everything.
    constexpr float BroadDaylight = 0.6f;
    const bool bright = frame.sun && frame.sun->intensity > BroadDaylight;
    return !bright || (item.detail <= 1 && !LiesFlat(*item.material));
}

// Transparent surfaces are tested against depth but do not write it, so they cannot hide one
// another. The negative offset pulls a layer toward the eye, -0.1 and -4 for layer 2, so that it
// wins over the surface it lies on. It takes effect only while `GL_POLYGON_OFFSET_FILL` is
// enabled, as it is in `Draw`.
void SetDepthAndBlending(const Material& material) {
    const bool blended = material.IsTransparent();
    (blended ? glEnable : glDisable)(GL_BLEND);
    (material.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(!blended);
    const auto layer = static_cast<float>(material.depthLayer);
    glPolygonOffset(-0.05f * layer, -2 * layer);
}

void SetGround(const Material& material, GpuTextures& textures, Program& program) {
    const GroundParameters& ground = material.ground;
    // Dividing by a map's mean brings its average to 1, so that it adds detail without shifting
    // the overall colour: a mean of 0.25 gives a gain of 4. The floor holds the gain for a black
    // map to 100.
    const auto evenOut = [&](const TexturePtr& map) { return 1.f / glm::max(Vec3(textures.Mean(map)), 0.01f); };
    program.SetTexture("uSoilMap", SoilUnit, textures.Name(ground.soilMap));
    program.Set("uGround",
                Vec4(1 / std::max(ground.tileSize, 0.01f), ground.detailStrength, ground.vertexTint, ground.soilBlend));
    program.Set("uSoilColor", Vec3(ground.soilColor.Linear()));
    program.Set("uGrassGain", evenOut(material.baseMap));
    program.Set("uSoilGain", evenOut(ground.soilMap));
}

}  // namespace

std::size_t SurfacePass::Sort(std::span<DrawItem> items) {
    std::ranges::sort(items, {}, DrawingOrder);
    // The transparency flag leads the sort key, so this count is also the index of the first
    // transparent item.
    return std::ranges::count_if(items, [](const DrawItem& item) { return !item.material->IsTransparent(); });
}

// Transparency is not checked here, so the span should hold only the opaque items that `Sort`
// counted.
void SurfacePass::DrawDepthOfCostly(const Frame& frame, std::span<const DrawItem> items, const Lighting& lighting) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    depthOnly_.Use();
    depthOnly_.Set("uEyeToClip", frame.eyeToClip);
    for (const DrawItem& item : items) {
        // `depthOnly_` is built without `SKINNED`, so it could not pose a skinned mesh.
        if (item.distance > DepthFirstDistance || item.skin || LiesFlat(*item.material)) continue;
        // Only the capacity is of use here; `Draw` has the lamps choose again for each item.
        if (VariantFor(frame, item, lighting).lightCapacity == 0) continue;
        Place(item, frame.eye, depthOnly_);
        SetDepthAndBlending(*item.material);
        item.mesh->Draw(item.mesh->TriangleCount());
        frame.stats.CountDraw(item.mesh->TriangleCount());
    }
    // Without this, later draws and clears would leave the colour untouched.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SurfacePass::Draw(const Frame& frame, std::span<const DrawItem> items, const Lighting& lighting) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The target's alpha is how much a pixel blooms, which glass dims.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawItem& item : items) {
        // Has to stay in the loop, ahead of `Apply`: it leaves this item's lamps in
        // `lighting.lamps`, and the next item replaces them.
        const Variant variant = VariantFor(frame, item, lighting);
        Program& program = ProgramFor(variant);
        program.Use();
        Place(item, frame.eye, program);
        SetMaterial(item, variant, frame.textures, program);
        if (variant.shadowed) program.SetTexture("uShadowMap", ShadowUnit, lighting.shadowMap);
        if (variant.lightCapacity > 0) lighting.lamps.Apply(program);
        SetDepthAndBlending(*item.material);
        item.mesh->Draw(item.mesh->TriangleCount());
        frame.stats.CountDraw(item.mesh->TriangleCount());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
}

// Besides returning the variant, this changes `lighting.lamps` whenever the item may show lamps.
SurfacePass::Variant SurfacePass::VariantFor(const Frame& frame, const DrawItem& item, const Lighting& lighting) {
    const Material& material = *item.material;
    Variant variant{.shader = material.shader, .skinned = item.skin != nullptr, .baseMap = material.baseMap != nullptr};
    // The other shaders take neither lamps, shadows nor relief, so those fields keep their
    // defaults and fewer programs are built.
    if (material.shader != Shader::Lit && material.shader != Shader::Ground) return variant;

    if (ShowsLamps(frame, item)) variant.lightCapacity = LocalLights::Capacities[lighting.lamps.Choose(item.bounds)];
    // Variants with lamps are slow to compile, so they do not come both with and without shadows.
    variant.shadowed =
        lighting.shadowedSpace && (variant.lightCapacity > 0 || lighting.shadowedSpace->Meets(item.bounds));
    if (material.shader == Shader::Ground) {
        // Ground counts as having a base map whatever its material says, which saves a second
        // program.
        variant.baseMap = true;
    } else {
        // Normal and mask maps are read only at the finest detail, and having either one turns
        // both on.
        variant.relief = item.detail == 0 && (material.normalMap || material.maskMap);
        variant.emissionMap = material.emissionMap && Glows(material);
    }
    return variant;
}

// A field that alters the shader must appear here as well as in the struct, or two map keys would
// build the same program. A lit item with a base map, shadows and lamps gets `LIGHTS 24`, `SPOTS
// 2`, `LIT`, `BASE_MAP` and `SHADOWED`.
std::string SurfacePass::Variant::Defines() const {
    const std::pair<const char*, bool> switches[] = {
        {"LIT", shader == Shader::Lit},
        {"GROUND", shader == Shader::Ground},
        {"TEXT", shader == Shader::Text},
        {"SKINNED", skinned},
        {"BASE_MAP", baseMap},
        {"RELIEF", relief},
        {"EMISSION_MAP", emissionMap},
        {"SHADOWED", shadowed},
    };
    std::string defines = fmt::format("#define LIGHTS {}\n#define SPOTS {}\n", lightCapacity, LocalLights::MaxSpots);
    for (const auto& [name, on] : switches) {
        if (on) defines += fmt::format("#define {}\n", name);
    }
    return defines;
}

// The reference stays valid as more variants are added, since a `std::map` does not move its
// elements.
Program& SurfacePass::ProgramFor(const Variant& variant) {
    const auto known = programs_.find(variant);
    if (known != programs_.end()) return known->second;
    return programs_.try_emplace(variant, "surface.vert", "surface.frag", variant.Defines()).first->second;
}

void SurfacePass::SetMaterial(const DrawItem& item, const Variant& variant, GpuTextures& textures, Program& program) {
    const Material& material = *item.material;
    // From afar the mask's mean stands in for the mask.
    const Vec4 mask = variant.relief ? Vec4(1) : textures.Mean(material.maskMap);
    program.Set("uColor", item.finish.color);
    // Only the first two components are scaled, by the mask's red and alpha.
    program.Set("uSurface", item.finish.surface * Vec4(mask.r, mask.a, 1, 1));
    program.Set("uTiling", item.finish.tiling);
    program.Set("uEmission", Vec4(Glows(material) ? Vec3(material.emission.Linear()) : Vec3(0),  //
                                  material.IsTransparent()));

    if (variant.baseMap) program.SetTexture("uBaseMap", BaseUnit, textures.Name(material.baseMap));
    if (variant.emissionMap) program.SetTexture("uEmissionMap", EmissionUnit, textures.Name(material.emissionMap));
    if (variant.relief) {
        program.SetTexture("uNormalMap", NormalUnit, textures.Name(material.normalMap));
        program.SetTexture("uMaskMap", MaskUnit, textures.Name(material.maskMap));
    }
    if (variant.shader == Shader::Ground) SetGround(material, textures, program);
}

}  // namespace lumora::engine
