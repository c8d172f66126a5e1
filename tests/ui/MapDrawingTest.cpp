/*
 * Checks the map drawing helpers on small inputs whose answers can be worked out by hand. The
 * raster tests paint shapes given in ground metres and read single pixels back, while the
 * placement tests feed points to the label and marker layouts and compare the boxes returned. Call
 * order matters where a layout remembers its earlier answers.
 */
#include <gtest/gtest.h>

#include "core/Numbers.h"
#include "text/PlayerTextMap.h"
#include "ui/MapPlacement.h"
#include "ui/MapRaster.h"

namespace lumora {
namespace {

constexpr Pixel Land{0, 200, 0, 255};
constexpr Pixel Sea{0, 0, 200, 255};
constexpr Pixel Ink{255, 0, 0, 255};
constexpr Pixel Rim{255, 255, 255, 255};

/// Two pixels a metre around (100, 50), with the coast 8 m east of that.
class MapRasterTest : public testing::Test {
protected:
    MapRasterTest() {
        raster_.Begin(
            {{100, 0, 50}, 2}, [](float) { return 108.f; }, Land, Sea);
    }

    // Turns ground metres into a pixel: (100, 50) gives 20, 20, the middle of 41, so the picture
    // spans 90 to 110 east and 40 to 60 north.
    Pixel At(float x, float z) const { return raster_.Picture().At(RoundToInt(2 * x - 180), RoundToInt(2 * z - 80)); }

    MapRaster raster_{41, 41};
};

TEST_F(MapRasterTest, ShapesLieWhereTheyDoOnTheGround) {
    EXPECT_EQ(At(107.5f, 50), Land);
    EXPECT_EQ(At(108.5f, 50), Sea);

    // The outline is concave: its top edge dips to (95, 54), so (95, 56) lies in the notch and
    // must stay land, which filling the convex hull would break.
    const Vec3 notched[] = {{91, 0, 52}, {99, 0, 52}, {99, 0, 59}, {95, 0, 54}, {91, 0, 59}};
    raster_.FillPolygon(notched, Ink);
    EXPECT_EQ(At(92, 56), Ink);
    EXPECT_EQ(At(95, 56), Land);
    EXPECT_EQ(At(98, 56), Ink);

    raster_.OutlinedBlock({{103, 0, 45}, {0, 1}, {8, 4}}, Ink, Rim);  // turned: its width runs north
    EXPECT_EQ(At(103, 48), Ink);
    EXPECT_EQ(At(105, 45), Rim);
    EXPECT_EQ(At(106, 45), Land);
}

TEST_F(MapRasterTest, LinesAreCutToThePictureAndNeverVanish) {
    const Bitmap blank = raster_.Picture();
    raster_.Line({-4000, 0, 70}, {4000, 0, 70}, 5, Ink);
    raster_.Line({130, 0, -4000}, {130, 0, 4000}, 5, Ink);
    raster_.Path(std::array{Vec3(100, 0, 50)}, 5, Ink);
    EXPECT_TRUE(raster_.Picture().pixels == blank.pixels);

    // The line runs through (100, 50) at 45 degrees, so it must ink one pixel at every step
    // however thin it is.
    raster_.Line({-900, 0, -950}, {1100, 0, 1050}, 0.01f, Ink);
    for (int step = -10; step <= 10; ++step) EXPECT_EQ(At(100.f + step, 50.f + step), Ink) << step;
    EXPECT_EQ(At(99, 51), Land);

    // The radius is 2.25 m: a point 2 m east is inside, one 2 m east and 2 m north is 2.83 m away
    // and outside, though a square end would cover it.
    raster_.Line({94, 0, 56}, {94, 0, 56}, 4.5f, Ink);  // a disc
    EXPECT_EQ(At(96, 56), Ink);
    EXPECT_EQ(At(96, 58), Land);
}

TEST(MapLabelRect, CardsStayOnTheMapAndOverlapTheLeastTheyCan) {
    constexpr Rect Bounds{12, 12, 842, 353};
    const auto inside = [&](const Rect& card) {
        return card.x >= Bounds.x && card.y >= Bounds.y && card.Max().x <= Bounds.Max().x &&
               card.Max().y <= Bounds.Max().y;
    };
    std::vector<Rect> occupied;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(866, 398), Vec2(860, 5), Vec2(430, 200), Vec2(430, 200)}) {
        const Rect card = MapLabelRect(corner, Bounds, occupied);
        EXPECT_TRUE(inside(card)) << corner.x << ", " << corner.y;
        for (const Rect& other : occupied) EXPECT_FALSE(card.Overlaps(other)) << corner.x << ", " << corner.y;
        occupied.push_back(card);
    }

    // With every spot taken, the card that covers one box and comes nearest its point wins: here it touches it.
    const Rect everything[] = {{0, 0, 866, 398}};
    EXPECT_EQ(MapLabelRect({430, 200}, Bounds, everything).Min(), Vec2(260, 175));
    // No spot avoids the first box, so staying off the second keeps the count of covered boxes at
    // one.
    const Rect twoSpots[] = {{0, 0, 866, 398}, {400, 150, 100, 100}};
    EXPECT_FALSE(MapLabelRect({430, 200}, Bounds, twoSpots).Overlaps(twoSpots[1]));
}

TEST(MinimapMarkerLayout, MarkersOfOneSpotKeepOffTheOwnerAndEachOther) {
    MinimapMarkerLayout layout(5);
    for (float x = -95; x < 95; x += 0.7f) {
        std::vector<Vec2> taken{{0, 0}};
        for (std::size_t i = 0; i < 5; ++i) {
            const Vec2 position = layout.Place(i, {x, 3}).value();
            for (const Vec2 other : taken) {
                // The larger of the two axis distances is compared, so squares 34 wide centred on
                // the markers may touch but not overlap.
                ASSERT_GE(std::max(std::abs(position.x - other.x), std::abs(position.y - other.y)), 34) << x;
            }
            taken.push_back(position);
        }
    }
}

TEST(MinimapMarkerLayout, AMarkerLeavesFartherOutThanItAppears) {
    MinimapMarkerLayout layout(1);
    // The same 103 is refused while the marker is hidden and accepted once 99 has shown it, which
    // stops flicker at the edge.
    EXPECT_FALSE(layout.Place(0, {103, 0}));
    EXPECT_TRUE(layout.Place(0, {99, 0}));
    EXPECT_TRUE(layout.Place(0, {103, 0}));
    EXPECT_FALSE(layout.Place(0, {105, 0}));
}

TEST(MapCopy, DistancesRoundToTheNearestButWhatIsLeftRoundsUp) {
    using namespace PlayerText;
    EXPECT_EQ(MapCopy::Distance(2.5f), "2 m");
    // The unit is chosen before rounding, so 999.6 stays in metres.
    EXPECT_EQ(MapCopy::Distance(999.6f), "1000 m");
    EXPECT_EQ(MapCopy::Distance(1234), "1,2 km");
    EXPECT_EQ(MapCopy::DistanceLeft(12.1f), "13 m");
}

}  // namespace
}  // namespace lumora
