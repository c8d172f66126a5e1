#pragma once

#include <filesystem>
#include <string_view>

#include "engine/assets/Model.h"
#include "engine/render/MaterialFile.h"

namespace lumora::engine {

/// Reads the bytes of the .glb file at the asset path `path` (see docs/assets.md).
/// Throws an exception derived from `std::exception` when they are damaged.
Model ReadGltfModel(std::string_view bytes, const std::filesystem::path& path, const TextureSource& textures);

}  // namespace lumora::engine
