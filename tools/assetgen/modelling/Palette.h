#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "modelling/Paint.h"

namespace lumora::assetgen {

/// The one picture that all models are painted from: a grid of swatches, each a ramp from light down to dark.
/// Swatches are handed out as colours are first used. The fourth eighth of the width holds glass and nothing else.
class Palette {
public:
    static constexpr int Width = 512;
    static constexpr int Height = 256;
    static constexpr const char* PicturePath = "CityArt/Palette";

    /// Material of people, vehicles, plants and props.
    static constexpr const char* PropMaterial = "Village_Palette";
    /// Material of buildings; the game knows it by this name and lights its glass at night.
    static constexpr const char* BuildingMaterial = "Density_Palette";

    /// Where the paint lies in the picture, v running down from the top row as in glTF. Throws when full.
    glm::vec2 Uv(const Paint& paint);

    /// RGBA, top row first.
    std::vector<std::uint8_t> Pixels() const;

private:
    std::vector<std::uint32_t> colors_;
    std::vector<std::uint32_t> glasses_;
};

}  // namespace lumora::assetgen
