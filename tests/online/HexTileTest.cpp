#include <gmock/gmock.h>

#include "online/HexPuzzlePanel.h"
#include "support/engine/CanvasRig.h"

namespace lumora::test {
namespace {

using engine::MouseButton;
using testing::ElementsAre;
using testing::IsEmpty;
using Request = std::pair<int, int>;

/// One tile of 100 x 100 units, centred at (200, 200) on the screen.
class HexTile : public testing::Test, public CanvasRig {
protected:
    HexTile() {
        tile.CellIndex = 4;
        tile.RotateRequested = [this](int cell, int steps) { requests.emplace_back(cell, steps); };
        tile.SetState(0b000101, 0b000001, true, false, true);
    }

    HexPuzzleGraphic& tile = Add<HexPuzzleGraphic>(canvas, {150, 470, 100, 100});
    std::vector<Request> requests;
};

TEST_F(HexTile, ALeftClickTurnsClockwiseARightClickBackAndOnlyInsideTheHexagon) {
    const Vec2 center = tile.ScreenCenter();
    ASSERT_EQ(center, Vec2(200, 200));
    Click(center);
    Click(center + Vec2(0, 40), MouseButton::Right);
    Click(center, MouseButton::Middle);
    EXPECT_THAT(requests, ElementsAre(Request{4, -1}, Request{4, +1}));

    // The flat sides stand 47.5 × cos 30° = 41.1 from the centre, inside the rectangle's 50.
    requests.clear();
    Click(center + Vec2(43, 0));
    Click(center + Vec2(-43, 0));
    EXPECT_THAT(requests, IsEmpty());
    Click(center + Vec2(41, 0));
    EXPECT_THAT(requests, ElementsAre(Request{4, -1}));

    requests.clear();
    tile.SetState(0b000101, 0b000001, true, false, false);
    Click(center);
    Click(center, MouseButton::Right);
    EXPECT_THAT(requests, IsEmpty()) << "not interactable";
}

TEST_F(HexTile, ItsMeshFollowsThePortsAndVanishesWhenTooSmall) {
    const std::size_t twoPorts = tile.TileMesh().indices.size();
    tile.SetState(0b100101 | 0b1000000, 0, false, true, true);
    EXPECT_EQ(tile.PortMask(), 0b100101) << "cut to six sides";
    EXPECT_GT(tile.TileMesh().indices.size(), twoPorts);

    // Two ports: six fill triangles, six ring quads, two bars, two tips and two discs of 18.
    tile.SetState(0b000101, 0, false, false, true);
    EXPECT_EQ(tile.TileMesh().indices.size(), 3u * (6 + 12 + 4 + 2 + 36));
    // A corner on top, R = 47.5 from the centre, and flat sides left and right.
    const auto& vertices = tile.TileMesh().vertices;
    const Vec2 center = tile.Frame().rect.Center();
    const auto highest = [](const auto& v) { return v.position.y; };
    const auto rightmost = [](const auto& v) { return v.position.x; };
    EXPECT_NEAR(std::ranges::max(vertices, {}, highest).position.y - center.y, 47.5f, 0.01f);
    EXPECT_NEAR(std::ranges::max(vertices, {}, rightmost).position.x - center.x, 47.5f * 0.8660254f, 0.01f);

    tile.size = Vec2(9);
    EXPECT_THAT(tile.TileMesh().indices, IsEmpty());
    tile.size = Vec2(10);
    EXPECT_THAT(tile.TileMesh().indices, testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace lumora::test
