/*
 * Pins down the conventions of the vector, rotation, angle and ray helpers with hand-worked
 * values, and samples the noise for its range and mean.
 */
#include "core/Math.h"

#include <gtest/gtest.h>

#include "core/Random.h"

namespace lumora {
namespace {

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
    if (Distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Math, RotationsAreLeftHandedAndApplyRollThenPitchThenYaw) {
    EXPECT_TRUE(Near(Yaw(90) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::Forward, Axis::Down));
    // Roll takes Right to Up, pitch takes Up to Forward, yaw takes Forward to Right. In the
    // reverse order it would end at Left.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::Right, Axis::Right));
    // Angles come back within a full turn, so a pitch of -20 reads 340.
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, 250, 10)), {340, 250, 10}));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3f);
}

TEST(Math, DegenerateDirectionsGiveUsableRotations) {
    EXPECT_EQ(Normalized(Vec3(1e-6f)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), NoRotation);
    // Looking straight up leaves no sideways axis to derive from the up direction, and opposite
    // vectors below have no single axis between them.
    EXPECT_TRUE(Near(LookRotation(Axis::Up) * Axis::Forward, Axis::Up));
    EXPECT_TRUE(Near(RotationBetween(Axis::Right, Axis::Left) * Axis::Right, Axis::Left));

    const Quat level = LookRotation({3, 0, -4});
    // Compared exactly: a level direction must give a pure yaw without the slightest tilt.
    EXPECT_EQ(level.x, 0);
    EXPECT_EQ(level.z, 0);
}

TEST(Math, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Repeat(-10, 360), 350);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // Compared by difference, so that 355 and -5 would both pass.
    EXPECT_FLOAT_EQ(DeltaAngle(MoveTowardsAngle(350, 10, 5), 355), 0);
}

TEST(Math, RaysMeetBoxesAndTrianglesAheadOfThemOnly) {
    const Bounds box{Vec3(-1), Vec3(1)};
    // Distances count in lengths of the direction: doubled, it meets the box at 2 instead of 4. A
    // start inside the box gives 0. In the last row the triangle is only 0.05 wide to either side
    // at height 0.9, so the ray at 0.9 misses it.
    const struct {
        Vec3 origin;
        Vec3 direction;
        std::optional<float> box;
        std::optional<float> triangle;  // the one across the box's middle
    } cases[] = {
        {{0, 0, -5}, Axis::Forward, 4, 5},
        {{0, 0, -5}, Axis::Forward * 2.f, 2, 2.5f},
        {{0, 0, 5}, Axis::Back, 4, 5},
        {{0, 0, -5}, Axis::Back, std::nullopt, std::nullopt},
        {{0, 0.5f, 0}, Axis::Forward, 0, 0},
        {{0, 0, 0.5f}, Axis::Forward, 0, std::nullopt},
        {{0, 2, -5}, Axis::Forward, std::nullopt, std::nullopt},
        {{0.9f, 0.9f, -5}, Axis::Forward, 4, std::nullopt},
    };
    for (const auto& [origin, direction, toBox, toTriangle] : cases) {
        SCOPED_TRACE(testing::Message() << origin.x << ", " << origin.y << ", " << origin.z);
        EXPECT_EQ(RayMeetsBox(origin, direction, box), toBox);
        EXPECT_EQ(RayMeetsTriangle(origin, direction, {-1, -1, 0}, {1, -1, 0}, {0, 1, 0}), toTriangle);
    }
    // A default Bounds is met by no ray, not even one through the origin.
    EXPECT_EQ(RayMeetsBox({0, 0, -5}, Axis::Forward, Bounds{}), std::nullopt);
}

TEST(Noise, StaysInRangeAroundAHalf) {
    double sum = 0;
    for (int i = 0; i < 4000; ++i) {
        // The first coordinate runs from -500 to about 980, so negative input is covered too.
        const float value = PerlinNoise(i * 0.37f - 500, i * 0.11f);
        ASSERT_TRUE(value >= 0 && value <= 1) << i;
        sum += value;
    }
    EXPECT_NEAR(sum / 4000, 0.5, 0.03);
}

}  // namespace
}  // namespace lumora
