#pragma once

#include <cstdint>

namespace lumora::assetgen {

/// The colour of a corner of a face: a swatch of the palette and a place on that swatch's ramp of shades.
struct Paint {
    std::uint32_t rgb = 0xFFFFFF;  ///< sRGB, 0xRRGGBB. Every distinct value takes up one swatch.
    float shade = 0;               ///< From -1 (deep shadow) through 0 (the colour itself) to 1 (sun-bleached).
    bool glass = false;            ///< Window glass, which glows at night on buildings.

    /// The same swatch, lighter (positive) or darker. Prefer this to a new colour.
    constexpr Paint Shaded(float by) const { return {rgb, shade + by, glass}; }

    bool operator==(const Paint&) const = default;
};

/// The colours of the village.
namespace Paints {

inline constexpr Paint White{0xF7F3E8};
inline constexpr Paint Cream{0xF4E4BE};
inline constexpr Paint Butter{0xF3D27E};
inline constexpr Paint Peach{0xF2B892};
inline constexpr Paint Rose{0xE9A5A0};
inline constexpr Paint Mint{0xA9D8B4};
inline constexpr Paint Sky{0x9CCBDD};
inline constexpr Paint Lime{0xC9DB8A};

inline constexpr Paint Terracotta{0xC9623A};
inline constexpr Paint Clay{0xD9834A};
inline constexpr Paint OldTile{0x9A4F38};
inline constexpr Paint Brick{0xB9684A};
inline constexpr Paint Zinc{0x93A5AB};
inline constexpr Paint Rust{0xA8683F};
inline constexpr Paint Thatch{0xC9A45C};

inline constexpr Paint Concrete{0xBDBBAE};
inline constexpr Paint Stone{0x8B8C84};
inline constexpr Paint Slate{0x55626A};
inline constexpr Paint Charcoal{0x2E3436};
inline constexpr Paint Steel{0xC3CCD0};

inline constexpr Paint Teak{0x9A6238};
inline constexpr Paint DarkWood{0x5E3E2A};
inline constexpr Paint Pine{0xD2A66A};
inline constexpr Paint Bamboo{0xD9C27C};
inline constexpr Paint Bark{0x7D5C40};
inline constexpr Paint Soil{0x5C4632};
inline constexpr Paint Cardboard{0xC79A62};

inline constexpr Paint Leaf{0x5E9E3C};
inline constexpr Paint DeepLeaf{0x3B7F43};
inline constexpr Paint YoungLeaf{0x8DBE45};

inline constexpr Paint Red{0xD8392F};
inline constexpr Paint Orange{0xF08A2C};
inline constexpr Paint Yellow{0xF6C838};
inline constexpr Paint Green{0x2F8F62};
inline constexpr Paint Teal{0x2F8C8C};
inline constexpr Paint Blue{0x3474B8};
inline constexpr Paint Navy{0x27406B};
inline constexpr Paint Magenta{0xDB4A8C};

inline constexpr Paint Glass{0x4F8496, 0, true};

}  // namespace Paints

}  // namespace lumora::assetgen
