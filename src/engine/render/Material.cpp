/*
 * Builds shared, editable materials: from a few fields over the defaults, for text, or as a
 * renamed copy.
 */
#include "engine/render/Material.h"

namespace lumora::engine {

MaterialPtr Material::Copy(std::string copyName) const {
    // Copies the fields but not the pictures: both materials point at the same textures, so
    // editing a texture shows in both.
    auto copy = std::make_shared<Material>(*this);
    copy->name = std::move(copyName);
    return copy;
}

MaterialPtr MakeMaterial(std::string name, Color color, Shader shader) {
    return std::make_shared<Material>(Material{.name = std::move(name), .shader = shader, .color = color});
}

MaterialPtr MakeTextMaterial(std::string name, TexturePtr atlas, bool depthTested) {
    MaterialPtr material = MakeMaterial(std::move(name), Colors::White, Shader::Text);
    material->baseMap = std::move(atlas);
    material->queue = depthTested ? RenderQueue::Transparent : RenderQueue::Overlay;
    material->twoSided = true;
    material->depthTest = depthTested;
    return material;
}

}  // namespace lumora::engine
