#pragma once

#include <filesystem>
#include <string_view>

#include "engine/assets/Model.h"
#include "engine/render/MaterialFile.h"

namespace lumora::engine {

/// Reads the bytes of the .glb file at the asset path `path` (see docs/assets.md).
/// Throws an exception derived from `std::exception` when they are damaged, which includes a model out of all
/// proportion: a transform that is not finite, a part more than 2 km from the origin, a box or capsule collider that
/// stands out from the meshes by more than their own size and a metre, or more than 256 colliders. `flaw` tells of
/// the first flaw that the model survives, such as a picture inside it that is not PNG.
Model ReadGltfModel(std::string_view bytes, const std::filesystem::path& path, const TextureSource& textures,
                    std::string& flaw);

}  // namespace lumora::engine
