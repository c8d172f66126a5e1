#pragma once

#include <filesystem>

#include "engine/assets/GltfFile.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Mesh.h"

namespace lumora::engine {

/// One sub-mesh for each primitive. `skin` is null for a rigid mesh.
MeshPtr ReadGltfMesh(const GltfFile& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

/// `folder` is where the file lies in the pack, which its pictures are named from. A picture inside the file that
/// cannot be decoded is left out, and `flaw` says so unless it already holds another flaw.
MaterialPtr ReadGltfMaterial(const GltfFile& file, const tinygltf::Material& source,
                             const std::filesystem::path& folder, const TextureSource& textures, std::string& flaw);

}  // namespace lumora::engine
