/*
 * Does 64-bit arithmetic that stops at the limits instead of wrapping, and writes numbers with
 * dots between thousands and a decimal comma.
 */
#include "core/Numbers.h"

#include <fmt/format.h>

namespace lumora {
namespace {

std::int64_t Limit(bool negative) {
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    // A sum overflows only when both signs agree, so the sign of b tells which limit was passed.
    return __builtin_add_overflow(a, b, &result) ? Limit(b < 0) : result;
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    return __builtin_sub_overflow(a, b, &result) ? Limit(b > 0) : result;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    return __builtin_mul_overflow(a, b, &result) ? Limit((a < 0) != (b < 0)) : result;
}

std::string GroupedNumber(std::int64_t value) {
    std::string text = fmt::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid. Stopping at the first digit
    // keeps -123 from reading "-.123".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
    return text;
}

std::string DecimalNumber(double value, int minDecimals, int maxDecimals) {
    std::string text = fmt::format("{:.{}f}", value, maxDecimals);
    // -0.001 to two places prints as "-0.00"; a rounded zero loses its sign.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    text[point] = ',';
    while (text.size() > point + 1 + minDecimals && text.back() == '0') text.pop_back();
    if (text.back() == ',') text.pop_back();
    return text;
}

std::string Rupiah(std::int64_t amount) {
    return "Rp" + GroupedNumber(amount);
}

}  // namespace lumora
