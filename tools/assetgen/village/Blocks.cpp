/*
 * Builds the district's tall buildings by stacking storeys on a tall ground floor. Walls, windows,
 * ledges and roofs are modelled from y 0 and raised together by the lobby's height, so the upper
 * part need not know what it stands on. A `Storey` supplies the wall size and places shapes on its
 * front, back and sides, where -z points outward. Window grids and whatever stands between them
 * share one spacing, so those numbers have to change together.
 */
#include "village/Blocks.h"

#include "core/Random.h"
#include "village/Joinery.h"
#include "village/Plants.h"
#include "village/Props.h"
#include "village/Roofs.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;

constexpr float FloorHeight = 3.1f;
constexpr float LobbyHeight = 3.8f;

/// Looks like glass by day and stays dark at night.
constexpr Paint UnlitGlass{Glass.rgb};

/// A grid of panes from y = 0 up, on a pale surround; a third of the rooms keep their light off.
Shape WindowGrid(int columns, int floors, float spacing, const glm::vec2& pane) {
    // The seed depends on the grid's size alone, so grids with as many columns and floors have the
    // same dark rooms whatever their spacing, and a rebuild does not change them. Five columns on
    // four floors give seed 159. One number is drawn per window, so the order of the loops is part
    // of the pattern.
    Random random(columns * 31 + floors);
    Shape shape;
    for (int floor = 0; floor < floors; ++floor) {
        for (int column = 0; column < columns; ++column) {
            const Paint glass = random.Next(3) == 0 ? UnlitGlass : Glass;
            const Shape window = Inlay(pane.x + 0.26f, pane.y + 0.26f, White, 2).Within(Range::Street) +
                                 Inlay(pane.x, pane.y, glass, 4).Shaded(-0.35f, 0.6f);
            // Centres the columns on x 0. Dividing by 2.0f keeps the half for even counts: four
            // columns at 2.6 start at -1.5 * 2.6 = -3.9.
            shape += window.At((column - (columns - 1) / 2.0f) * spacing, floor * FloorHeight + 1.7f, 0);
        }
    }
    return shape;
}

/// A ledge around the walls at every floor.
Shape Cornices(const Storey& walls, int count, float reach, const Paint& paint) {
    // The first ledge is centred on the foot of the walls and the last lies at the foot of the top
    // floor; the upper edge is left to the roof.
    return Box({walls.size.x + 2 * reach, 0.25f, walls.size.z + 2 * reach}, paint).Repeated(count, {0, FloorHeight, 0});
}

Shape FlatRoof(const Storey& walls, const Paint& parapet) {
    const glm::vec2 plan(walls.size.x, walls.size.z);
    // The rings trace the parapet's section: out by .2 on either side, up to .7, inward across the
    // top and down to .2 on the inner face. There it meets the roof deck, which spans the full
    // plan and is flipped to face up.
    const std::vector<Points> rings{Rectangle(plan, 0), Rectangle(plan + 0.4f, 0.1f), Rectangle(plan + 0.4f, 0.7f),
                                    Rectangle(plan - 0.3f, 0.7f), Rectangle(plan - 0.3f, 0.2f)};
    return (Loft(rings, parapet, Ends::Open) + Face(Rectangle(plan, 0.2f), Concrete).Flipped()).At(0, walls.size.y, 0);
}

/// A glazed ground floor with a canopy over its doors.
Shape Lobby(const glm::vec2& plan, const Paint& wall, const Paint& accent) {
    const Storey lobby{{plan.x, LobbyHeight, plan.y}};
    const Shape glazing = Window(2.6f, 2, 3, White).At(0, 1.8f, 0);
    const Shape entrance = Window(2.4f, 2.6f, 2, Slate).At(0, 1.3f, 0) +
                           Ledge(4.2f, 0.3f, 0.9f, accent).At(0, 3.1f, 0) +
                           Row(LargePot().Within(Range::Yard), 2, 3.8f).At(0, 0, -0.45f);
    // Two windows flank the entrance, .62 of the width apart: on a front of 14 they are centred at
    // ±4.34 and begin at 3.04, clear of the canopy that ends at 2.1.
    return lobby.Plastered(wall, Stone) + lobby.Front(entrance + Row(glazing, 2, plan.x * 0.62f)) +
           lobby.Sides(Row(glazing, 2, plan.y * 0.45f));
}

Shape ShopHouse(int floors, const Paint& wall, const Paint& accent) {
    const Storey walls{{4.8f, LobbyHeight + floors * FloorHeight, 10}};
    const Shape shop = RollerDoor(1.7f, 2.5f, Zinc).At(-1.1f, 0, 0) + Window(1.7f, 1.7f, 2, White).At(1.1f, 1.6f, 0) +
                       Awning(4.6f, 0.9f, accent).At(0, 3.1f, 0) + Ledge(4.2f, 0.7f, 0.15f, accent).At(0, 3.6f, 0) +
                       Inlay(3, 0.22f, White, 8).At(0, 3.6f, 0);
    const Shape windows = WindowGrid(2, floors, 2.1f, {1.4f, 1.5f}).At(0, LobbyHeight, 0);
    const Shape shades =
        Ledge(4.4f, 0.14f, 0.55f, White).Repeated(floors, {0, FloorHeight, 0}).At(0, LobbyHeight + 2.75f, 0);
    // The side walls stay blank here because houses in a row hide them; `ShopHouses` puts windows
    // on the two outer ends.
    return walls.Plastered(wall, Stone) + walls.Front(shop + windows + shades) + walls.Back(windows) +
           FlatRoof(walls, accent) + WaterTower(1.2f, Orange).At(0.8f, walls.size.y, 2);
}

}  // namespace

Shape ApartmentBlock(int floors, const Paint& wall, const Paint& accent) {
    const Storey flats{{14, floors * FloorHeight, 10}};
    Shape balconies;
    for (int floor = 0; floor < floors; ++floor) {
        const Shape balcony = Ledge(4.7f, 1, 0.9f, floor % 2 ? White : accent).Shaded(-0.2f, 0.1f);
        const Shape plant =
            Foliage({0.5f, 0.35f, 0.3f}, floor, Leaf).Within(Range::Street).At(floor % 2 ? 5.2f : -2.8f, 0.65f, -0.55f);
        // The balconies are centred at ±4.05, halfway between the window columns at 2.7 and 5.4,
        // so that either one serves two windows and the middle column has none. Paint and plant
        // change sides from floor to floor.
        balconies += (Row(balcony, 2, 8.1f) + plant).At(0, floor * FloorHeight + 0.45f, 0);
    }
    const Shape windows = WindowGrid(5, floors, 2.7f, {1.5f, 1.5f});
    const Shape upper = flats.Plastered(wall, wall) + Cornices(flats, floors, 0.12f, White) +
                        flats.Front(windows + balconies) + flats.Back(windows) +
                        flats.Sides(WindowGrid(3, floors, 2.9f, {1.2f, 1.4f})) +
                        HipRoof({15.4f, 11.8f}, 7, 3.2f, {}).At(0, flats.size.y - 0.2f, 0);
    return Lobby({14, 10}, wall.Shaded(-0.3f), accent) + upper.At(0, LobbyHeight, 0);
}

Shape OfficeTower(int floors, const Paint& accent) {
    const Storey offices{{13, floors * FloorHeight, 11}};
    const Shape windows = WindowGrid(5, floors, 2.45f, {2.2f, 1.9f});
    // Stands on the foot of the offices and rises 1.6 above their walls. The row below puts fins
    // at ±3.675, halfway between window columns at 2.45 and 4.9.
    const Shape fin = Ledge(0.5f, offices.size.y + 1.6f, 0.8f, accent).At(0, offices.size.y / 2 + 0.8f, 0);
    const Shape plant = Block({5, 2.4f, 4}, accent) + WaterTank(Steel).Scaled(1.5f).At(4, 0, 0) +
                        Limb({{-1, 2.4f, 0}, 0.14f}, {{-1, 5.4f, 0}, 0.03f}, 4, Red);
    const Shape upper = offices.Plastered(Steel, Steel) + Cornices(offices, floors, 0.45f, White) +
                        offices.Front(windows + Row(fin, 2, 7.35f)) + offices.Back(windows) +
                        offices.Sides(WindowGrid(4, floors, 2.45f, {2.2f, 1.9f})) + FlatRoof(offices, White) +
                        plant.At(0, offices.size.y + 0.2f, 1);
    return Lobby({13, 11}, Slate.Shaded(0.4f), accent) + upper.At(0, LobbyHeight, 0);
}

Shape ShopHouses() {
    // A storey without height that draws no walls. It merely places the end windows on the outer
    // sides of three houses 4.8 wide.
    const Storey terrace{{14.4f, 0, 10}};
    return ShopHouse(3, Butter, Red).At(-4.8f, 0, 0) + ShopHouse(4, Mint, Teal) +
           ShopHouse(3, Rose, Navy).At(4.8f, 0, 0) +
           terrace.Sides(WindowGrid(3, 3, 3, {1.2f, 1.4f}).At(0, LobbyHeight, 0));
}

Shape Hotel() {
    constexpr int Floors = 7;
    const Storey podium{{15, LobbyHeight, 12}};
    const Storey tower{{11, Floors * FloorHeight, 9}};
    // Five pilasters at the pitch of the four window columns stand at 0, ±2.6 and ±5.2, between
    // and beside windows at ±1.3 and ±3.9.
    const Shape pilasters = Row(Ledge(0.45f, tower.size.y, 0.3f, Brick), 5, 2.6f).At(0, tower.size.y / 2, 0);
    const Shape face = WindowGrid(4, Floors, 2.6f, {1.5f, 1.9f}) + pilasters;
    const Roofing tiles{.paint = OldTile.Shaded(0.2f)};
    const Shape crown = SkirtRoof({13, 11}, {6, 4.5f}, 1.7f, tiles) + HipRoof({6.3f, 4.8f}, 3, 3, tiles).At(0, 1.7f, 0);
    const Shape upper = tower.Plastered(Cream, Cream) + tower.Front(face) + tower.Back(face) +
                        tower.Sides(WindowGrid(3, Floors, 2.6f, {1.5f, 1.9f})) + crown.At(0, tower.size.y - 0.2f, 0) +
                        Foliage({0.8f, 0.8f, 0.8f}, 1, Leaf).At(6.4f, 0.9f, -5).BothSides();
    // The lobby builds the walls of the podium, so `podium` is used just to place its roof, and
    // its plan has to match the {15, 12} given here. The tower starts at the lobby's top and
    // passes through the roof deck, which lies .2 higher.
    return Lobby({15, 12}, Peach, Brick) + FlatRoof(podium, White) + upper.At(0, LobbyHeight, 0);
}

}  // namespace lumora::assetgen
