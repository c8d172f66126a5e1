#pragma once

#include <cstdint>
#include <string>

namespace lumora {

/// A seeded generator (SplitMix64) that gives the same numbers on every platform.
/// Draw in statements of their own: the order in which sibling arguments are evaluated is the compiler's choice.
class Random {
public:
    explicit Random(std::int64_t seed) : state_(static_cast<std::uint64_t>(seed)) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    float NextFloat();
    /// In [0, bound); 0 for a bound below 1.
    int Next(int bound);
    /// In [low, high).
    int Next(int low, int high) { return low + Next(high - low); }
    float Range(float low, float high) { return low + (high - low) * NextFloat(); }

private:
    std::uint64_t state_;
};

/// A random identifier in the form 8-4-4-4-12, lower case.
std::string NewGuid();

/// Smooth noise in 0..1 around 0.5, with features about one unit wide.
float PerlinNoise(float x, float y);

}  // namespace lumora
