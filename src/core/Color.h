#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Math.h"

namespace lumora {

/// An sRGB colour with straight alpha. Channels run from 0 to 1, and beyond for what glows.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }

    /// From "RRGGBB" or "RRGGBBAA".
    static constexpr std::optional<Color> Parse(std::string_view hex) {
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t bits = 0;
        for (const char c : hex) {
            const auto digit = std::string_view("0123456789abcdef").find(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
            if (digit == std::string_view::npos) return std::nullopt;
            bits = bits << 4 | digit;
        }
        return hex.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, (bits & 0xFF) / 255.f);
    }

    /// As `Parse`, with white for a malformed text.
    static constexpr Color Hex(std::string_view hex) { return Parse(hex).value_or(Color{1, 1, 1}); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// How light it looks, 0..1.
    constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// Brighter or darker; alpha stays.
    constexpr Color operator*(float gain) const { return {r * gain, g * gain, b * gain, a}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;

    /// The light that the colour stands for, with alpha unchanged.
    Vec4 Linear() const;
    static Color FromLinear(Vec4 linear);
};

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

constexpr Color Lerp(Color from, Color to, float weight) {
    return {Lerp(from.r, to.r, weight), Lerp(from.g, to.g, weight), Lerp(from.b, to.b, weight),
            Lerp(from.a, to.a, weight)};
}

/// A colour as pictures store it, a byte per channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

constexpr Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace lumora
