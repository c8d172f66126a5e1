/*
 * Pins down how numbers are written and rounded, how UTF-8 text is counted and cut, and which
 * Base64 is accepted, by comparing each result with a worked-out value.
 */
#include "core/Text.h"

#include <gtest/gtest.h>

#include "core/Numbers.h"

namespace lumora {
namespace {

TEST(Numbers, ReadTheIndonesianWay) {
    EXPECT_EQ(Rupiah(70000), "Rp70.000");
    EXPECT_EQ(Rupiah(-5000), "Rp-5.000");
    EXPECT_EQ(Rupiah(-500), "Rp-500");
    // This minimum has no positive twin, so taking its sign off first would overflow.
    EXPECT_EQ(GroupedNumber(std::numeric_limits<std::int64_t>::min()), "-9.223.372.036.854.775.808");
    EXPECT_EQ(DecimalNumber(2.5, 0, 2), "2,5");
    EXPECT_EQ(DecimalNumber(3, 0, 2), "3");
    EXPECT_EQ(DecimalNumber(3, 1), "3,0");
}

TEST(Numbers, RoundToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
    // The product, -2^64, lies below the smallest 64-bit value, -2^63.
    EXPECT_EQ(SaturatingMultiply(1ll << 62, -4), std::numeric_limits<std::int64_t>::min());
}

TEST(Text, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(CharacterCount("a·→🍚"), 4u);
    // The bowl lies beyond U+FFFF and takes a surrogate pair: 3 + 2 units.
    EXPECT_EQ(ToUtf16("a·→🍚").size(), 5u);
    EXPECT_EQ(FirstCharacters("a·→🍚", 3), "a·→");
    EXPECT_EQ(DecodeUtf8("a\xE2"), U"a\uFFFD");
    EXPECT_EQ(Trim("\u00A0 nasi\n"), "nasi");
}

TEST(Text, DecodesBase64AndRefusesAnythingElse) {
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_EQ(DecodeBase64("TmFzaQ=="), Bytes({'N', 'a', 's', 'i'}));
    EXPECT_EQ(DecodeBase64("TmFzaSE="), Bytes({'N', 'a', 's', 'i', '!'}));
    // 63, 63, 62 and 0 make 24 bits: FF FF 80.
    EXPECT_EQ(DecodeBase64("//+A"), Bytes({0xFF, 0xFF, 0x80}));
    EXPECT_EQ(DecodeBase64(""), Bytes());
    EXPECT_EQ(DecodeBase64("TmFzaQ="), std::nullopt);
    EXPECT_EQ(DecodeBase64("Tm-zaQ=="), std::nullopt);
    EXPECT_EQ(DecodeBase64("TmFz\nQ=="), std::nullopt);
}

}  // namespace
}  // namespace lumora
