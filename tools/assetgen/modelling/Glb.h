#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "modelling/Model.h"

namespace lumora::assetgen {

/// The model as a binary glTF file that is to be stored under the asset path `path`, from which it finds the
/// palette's picture. Throws when a skin or a clip names a node that the model lacks.
std::vector<std::uint8_t> EncodeGlb(const Model& model, std::string_view path, Palette& palette);

}  // namespace lumora::assetgen
