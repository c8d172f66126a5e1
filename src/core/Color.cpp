#include "core/Color.h"

namespace lumora {
namespace {

float Decode(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Encode(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

}  // namespace

Vec4 Color::Linear() const {
    return {Decode(r), Decode(g), Decode(b), a};
}

Color Color::FromLinear(Vec4 linear) {
    return {Encode(linear.r), Encode(linear.g), Encode(linear.b), linear.a};
}

Vec3 ToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    if (chroma <= 0) return {0, 0, value};
    const float sixths = value == color.r   ? (color.g - color.b) / chroma
                         : value == color.g ? (color.b - color.r) / chroma + 2
                                            : (color.r - color.g) / chroma + 4;
    return {Repeat(sixths / 6, 1), chroma / value, value};
}

Color FromHsv(Vec3 hsv, float alpha) {
    const auto channel = [&](float offset) {
        const float sixths = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sixths, 4 - sixths)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

}  // namespace lumora
