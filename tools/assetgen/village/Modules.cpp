/*
 * Builds the wall, floor, roof and door pieces from plain white solids that share one set of
 * measures. `PiercedWall` makes both walls with openings, and the door leaf takes its size from
 * the same `DoorSize` as the doorway, so a change there keeps the two matched.
 */
#include "village/Modules.h"

#include "village/Joinery.h"
#include "village/Roofs.h"

namespace lumora::assetgen {
namespace {

using Paints::White;

constexpr float Module = 4;
constexpr float WallHeight = 3;
constexpr float WallThickness = 0.2f;
constexpr glm::vec2 DoorSize{1.1f, 2.2f};

/// A wall around a centred opening between two heights, with a raised lintel.
Shape PiercedWall(float width, float sill, float head) {
    // The piers fill what the opening leaves of the module: a width of 1.8 gives two of 1.1,
    // centred at 1.45 on either side.
    const float pier = (Module - width) / 2;
    Shape wall = Block({pier, WallHeight, WallThickness}, White).At((width + pier) / 2, 0, 0).BothSides() +
                 Box({width, WallHeight - head, WallThickness}, White).At(0, (WallHeight + head) / 2, 0) +
                 Box({width + 0.4f, 0.12f, 0.4f}, White).At(0, head + 0.08f, 0);
    // A doorway passes 0 and so gets neither wall nor ledge across its foot.
    if (sill > 0)
        wall += Block({width, sill, WallThickness}, White) + Box({width + 0.3f, 0.08f, 0.36f}, White).At(0, sill, 0);
    return wall;
}

}  // namespace

Shape StraightWallModule() {
    return Block({Module, WallHeight, WallThickness}, White) + Block({Module, 0.3f, WallThickness + 0.08f}, White);
}

Shape WindowWallModule() {
    // The bars are 1.3 high to fill the opening from 0.9 to 2.2, and split its width into three
    // panes of 0.6. A new sill or head height needs new bars.
    return PiercedWall(1.8f, 0.9f, 2.2f) + Row(Post(0.06f, 1.3f, White), 2, 0.6f).At(0, 0.9f, 0) +
           Box({1.8f, 0.06f, 0.05f}, White).At(0, 1.85f, 0);
}

Shape DoorwayWallModule() {
    return PiercedWall(DoorSize.x, 0, DoorSize.y);
}

Shape FloorModule() {
    return Box({Module, 0.2f, Module}, White);
}

Shape FlatRoofModule() {
    // Raised by half its thickness so that its underside rests at 0.
    return BevelledBox({Module + 0.4f, 0.24f, Module + 0.4f}, 0.06f, White).At(0, 0.12f, 0);
}

Shape PitchedRoofModule() {
    return HipRoof(glm::vec2(Module + 0.6f), 0, 1.4f, {.paint = White});
}

Shape DoorModule() {
    // Panels and handle are thicker than the 0.06 leaf and run through it, so one box shows on
    // both faces.
    const Shape panels = Row(Box({0.34f, 0.78f, 0.1f}, White), 2, 0.48f).Repeated(2, {0, 1, 0}).At(0, 0.6f, 0);
    return Block({DoorSize.x, DoorSize.y, 0.06f}, White) + panels + Box({0.05f, 0.05f, 0.2f}, White).At(0.46f, 1.1f, 0);
}

}  // namespace lumora::assetgen
