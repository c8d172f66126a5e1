/*
 * Converts colours between sRGB channels and linear light, passing alpha through.
 */
#include "core/Color.h"

namespace lumora {
namespace {

// Negative channels take the straight branch, so `pow` never gets a negative base.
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

}  // namespace lumora
