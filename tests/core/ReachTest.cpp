#include "core/Reach.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace lumora {
namespace {

/// A wall standing from the ground to `height`, from `from` to `to` seen from above.
void Wall(reach::BandedBody& body, Vec2 from, Vec2 to, float height) {
    const Vec3 a(from.x, 0, from.y), b(to.x, 0, to.y), up(0, height, 0);
    for (const std::array<Vec3, 3>& corners : {std::array{a, b, b + up}, std::array{a, b + up, a + up}})
        body.Include(corners, {corners[0].y, corners[1].y, corners[2].y});
}

bool Covered(const std::vector<Bounds>& boxes, Vec3 point) {
    return std::ranges::any_of(boxes, [&](const Bounds& box) { return box.Grown(1e-4f).Contains(point); });
}

// An L-shaped house is boxed wing by wing, in both bands: no box covers the yard in the crook of the L, yet every
// wall stands in a box, and the middle that is probed for a body lies in one.
TEST(BandedBody, AnLShapedHouseIsBoxedByItsWings) {
    reach::BandedBody body;
    const std::array<Vec2, 6> outline{{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}};
    for (std::size_t i = 0; i < outline.size(); ++i) Wall(body, outline[i], outline[(i + 1) % outline.size()], 3);
    const reach::BandedBody::Cut cut = body.Boxes();

    EXPECT_GT(cut.boxes.size(), 2u);
    EXPECT_LE(cut.boxes.size(), 2 * reach::MostPiecesInABand);
    for (const float height : {1.f, reach::OverTheOwner + 0.2f}) {
        EXPECT_FALSE(Covered(cut.boxes, {8, height, 8})) << height;
        for (const Vec2 corner : outline) EXPECT_TRUE(Covered(cut.boxes, {corner.x, height, corner.y})) << height;
    }
    ASSERT_TRUE(cut.middle);
    EXPECT_TRUE(Covered(cut.boxes, *cut.middle));
}

/// A block standing from the ground to `height`, from `from` to `to` seen from above: its sides and its top.
void Block(reach::BandedBody& body, Vec2 from, Vec2 to, float height) {
    const std::array<Vec2, 4> outline{{from, {to.x, from.y}, to, {from.x, to.y}}};
    for (std::size_t i = 0; i < outline.size(); ++i) Wall(body, outline[i], outline[(i + 1) % outline.size()], height);
    std::array<Vec3, 4> top;
    for (std::size_t i = 0; i < outline.size(); ++i) top[i] = {outline[i].x, height, outline[i].y};
    for (const std::array<Vec3, 3>& corners : {std::array{top[0], top[2], top[1]}, std::array{top[0], top[3], top[2]}})
        body.Include(corners, {height, height, height});
}

// A house's front step beyond its walls is boxed apart and no higher than it is drawn, so that it is stood on; the
// walls still stand in boxes from the ground, and a plinth along a wall, a few centimetres out, is neither a step nor
// does it widen the wall's box.
TEST(BandedBody, AHousesFrontStepIsStoodOnAndItsWallsStillStop) {
    reach::BandedBody body;
    const std::array<Vec2, 4> outline{{{0, 0}, {6, 0}, {6, 5}, {0, 5}}};
    for (std::size_t i = 0; i < outline.size(); ++i) Wall(body, outline[i], outline[(i + 1) % outline.size()], 3);
    Block(body, {2.4f, -0.9f}, {3.6f, 0}, 0.2f);
    Block(body, {-0.06f, 0}, {0, 5}, 0.2f);
    const reach::BandedBody::Cut cut = body.Boxes();

    EXPECT_LE(cut.boxes.size(), 2 * reach::MostPiecesInABand);
    for (const float z : {-0.8f, -0.45f, -0.1f}) {
        EXPECT_TRUE(Covered(cut.boxes, {3, 0.18f, z})) << z;
        EXPECT_FALSE(Covered(cut.boxes, {3, 0.25f, z})) << z;
    }
    for (const Vec2 corner : outline) EXPECT_TRUE(Covered(cut.boxes, {corner.x, 0.05f, corner.y}));
    for (const float height : {0.1f, 1.f}) {
        EXPECT_TRUE(Covered(cut.boxes, {0.01f, height, 2.5f})) << height;
        EXPECT_FALSE(Covered(cut.boxes, {-0.04f, height, 2.5f})) << height;
    }
    ASSERT_TRUE(cut.middle);
    EXPECT_TRUE(Covered(cut.boxes, *cut.middle));
}

// What is drawn only under the kerb, which the van rolls over, widens no box of what stands over it: a lamp's pole is
// boxed by its pole down to the ground, not by its foot, and a trunk by its bark, not by the flare of its roots. A band
// drawn wholly that low is boxed by what it draws.
TEST(BandedBody, WhatIsDrawnUnderTheKerbWidensNoBoxAboveIt) {
    struct Case {
        const char* what;
        float half;      ///< of what stands, seen from above
        float footHalf;  ///< of what it stands on
        float height;    ///< of what stands
        float footTop;   ///< of what it stands on
    };
    for (const Case& c : {Case{"lamp", 0.0525f, 0.125f, 3.9f, 0.22f}, Case{"trunk", 0.15f, 0.24f, 2.f, 0.25f}}) {
        reach::BandedBody body;
        Block(body, Vec2(-c.half), Vec2(c.half), c.height);
        Block(body, Vec2(-c.footHalf), Vec2(c.footHalf), c.footTop);
        const reach::BandedBody::Cut cut = body.Boxes();
        ASSERT_FALSE(cut.boxes.empty()) << c.what;
        const Bounds& lower = cut.boxes.front();
        EXPECT_NEAR(lower.max.x - lower.min.x, 2 * c.half, 1e-4f) << c.what;
        EXPECT_NEAR(lower.max.z - lower.min.z, 2 * c.half, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(lower.min.y, 0) << c.what;
        for (const Bounds& box : cut.boxes)
            EXPECT_FALSE(box.Grown(1e-4f).Contains({c.footHalf - 0.01f, 0.1f, 0})) << c.what;
    }
    reach::BandedBody slab;
    Block(slab, Vec2(-1), Vec2(1), 0.25f);
    const std::vector<Bounds> boxes = slab.Boxes().boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Covered(boxes, {0.95f, 0.2f, -0.95f}));
}

// What stands out before a hall's front, sacks and a stack of boxes with room between them, is boxed apart from the
// hall's walls, which on their own would let one box stand well out from the wall between the two: where the van stops
// at a box, something is drawn.
TEST(BandedBody, WhatStandsBeforeAFrontIsBoxedCloseToIt) {
    reach::BandedBody body;
    const std::array<Vec2, 4> outline{{{0, 0}, {10, 0}, {10, 6}, {0, 6}}};
    for (std::size_t i = 0; i < outline.size(); ++i) Wall(body, outline[i], outline[(i + 1) % outline.size()], 4);
    Block(body, {2, -0.6f}, {3, 0}, 1);
    Block(body, {7, -0.7f}, {8.5f, 0}, 1.2f);
    const reach::BandedBody::Cut cut = body.Boxes();

    EXPECT_LE(cut.boxes.size(), 2 * reach::MostPiecesInABand);
    for (const float x : {1.f, 5.f, 9.5f}) EXPECT_FALSE(Covered(cut.boxes, {x, 0.6f, -0.3f})) << x;
    for (const Vec3 drawn : {Vec3(2.5f, 0.6f, -0.6f), Vec3(7.5f, 0.6f, -0.7f), Vec3(5, 0.6f, 0), Vec3(5, 2.5f, 6)})
        EXPECT_TRUE(Covered(cut.boxes, drawn)) << drawn.x << ", " << drawn.z;
}

// Something round stays one box in each band: its box stands out at the corners by no more than the leeway allows.
TEST(BandedBody, ARoundTrunkIsOneBoxInEachBand) {
    for (const float radius : {0.2f, 0.5f, 1.5f}) {
        reach::BandedBody body;
        constexpr int Sides = 24;
        for (int i = 0; i < Sides; ++i) {
            const auto around = [&](int k) {
                const float angle = static_cast<float>(k) / Sides * 2 * std::numbers::pi_v<float>;
                return Vec2(std::cos(angle), std::sin(angle)) * radius;
            };
            Wall(body, around(i), around(i + 1), reach::Headroom + 1);
        }
        EXPECT_EQ(body.Boxes().boxes.size(), 2u) << radius;
    }
}

}  // namespace
}  // namespace lumora
