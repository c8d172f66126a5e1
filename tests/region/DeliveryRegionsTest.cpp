/*
 * Pins the tables of distance, round trip and range for the five schools, and what an index or
 * level beyond them yields.
 */
#include "region/DeliveryRegions.h"

#include <gtest/gtest.h>

namespace lumora::DeliveryRegions {
namespace {

TEST(DeliveryRegions, EverySchoolLiesWithinRangeOfItsLevel) {
    constexpr std::array Metres{128, 148, 1049, 1775, 2609};
    constexpr std::array RoundTrips{24, 24, 218, 363, 530};
    for (int school = 0; school < SchoolCount; ++school) {
        EXPECT_EQ(RoadDistance(school), Metres[school]);
        EXPECT_EQ(RoundTripSeconds(school), RoundTrips[school]);
        EXPECT_LE(RoadDistance(school), ServiceRange(RequiredLevel(school)));
    }
}

TEST(DeliveryRegions, ToleratesIndicesOutsideItsTables) {
    EXPECT_EQ(RoadDistance(5), 0);
    // School -1 gets 24 seconds, the time of schools 0 and 1, while the distance of school 5 is 0.
    EXPECT_EQ(RoundTripSeconds(-1), 24);
    EXPECT_EQ(ServiceRange(0), 230);
    EXPECT_EQ(ServiceRange(9), 3100);
}

}  // namespace
}  // namespace lumora::DeliveryRegions
