#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace lumora::engine {

/// Gives the picture at an asset path, or none.
using TextureSource = std::function<TexturePtr(const std::string& path)>;

/// Reads a material file (see docs/assets.md). Its pictures are set to repeat and to be mipmapped.
/// Throws `JsonError` when the text is damaged.
MaterialPtr ParseMaterial(std::string_view json, const TextureSource& textures);

}  // namespace lumora::engine
