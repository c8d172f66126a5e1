#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace lumora {

/// Converts to an integer type, stopping at its limits. Fractions are cut toward zero and NaN gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
    constexpr To lowest = std::numeric_limits<To>::min(), highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;
        if (value <= static_cast<From>(lowest)) return lowest;
        if (value >= static_cast<From>(highest)) return highest;
    } else {
        if (std::cmp_less(value, lowest)) return lowest;
        if (std::cmp_greater(value, highest)) return highest;
    }
    return static_cast<To>(value);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);
std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b);

inline float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}
inline int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

/// A whole number the Indonesian way: 1200 reads "1.200".
std::string GroupedNumber(std::int64_t value);

/// A fraction with a decimal comma and between `minDecimals` and `maxDecimals` places: 2.5 reads "2,5".
std::string DecimalNumber(double value, int minDecimals, int maxDecimals);
inline std::string DecimalNumber(double value, int decimals) {
    return DecimalNumber(value, decimals, decimals);
}

/// An amount of money: "Rp70.000", "Rp-5.000".
std::string Rupiah(std::int64_t amount);

}  // namespace lumora
