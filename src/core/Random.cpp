/*
 * Draws repeatable numbers from a seeded state that each call to NextBits advances; NewGuid
 * instead takes its bits from the system's random device.
 */
#include "core/Random.h"

#include <random>

#include <fmt/format.h>
#include <stb_perlin.h>

#include "core/Math.h"

namespace lumora {
namespace {

std::uint64_t Entropy() {
    std::random_device device;
    const std::uint64_t high = device();
    return high << 32 | device();
}

}  // namespace

std::uint64_t Random::NextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double Random::NextDouble() {
    // A double holds 53 bits exactly, so the largest result stays just below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::NextFloat() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int Random::Next(int bound) {
    // A bound below 1 still uses up a draw.
    return static_cast<int>(NextDouble() * std::max(bound, 0));
}

std::string NewGuid() {
    const std::uint64_t high = Entropy(), low = Entropy();
    // The fixed 4 and the 0x8000 bit mark a version 4 identifier, whose fourth group begins with
    // 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFFFFFFFFFF);
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

}  // namespace lumora
