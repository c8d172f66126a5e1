/*
 * Builds the village's houses from a style that gives their size, paints and roofing. The house
 * kinds follow one pattern: a storey is reduced from the footprint, walls, windows and doors are
 * placed on it, a porch and a roof are added, and the result stands on a plinth, or on posts in
 * the case of the stilt house. Houses are centred on the origin with their front toward -z, and
 * rooms behind a porch are moved back by half its depth. `Fitted` and `UnderTrees` work on top of
 * any kind, the first choosing a size that fits a plot and the second adding a garden to a
 * finished building.
 */
#include "village/Houses.h"

#include "village/Plants.h"
#include "village/Props.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;

constexpr float Floor = 0.3f;        ///< Height of the plinth.
constexpr float WallHeight = 2.9f;   ///< From the floor to the top of the wall.
constexpr float WindowLevel = 1.5f;  ///< A window's centre above the floor.
constexpr float Eaves = 2.7f;        ///< Above the floor.
constexpr float Overhang = 1;        ///< What a roof is wider than its footprint, both sides together.

/// Stands a house on its plinth, which leaves room for a step at the front.
Building OnPlinth(const HouseStyle& style, const Shape& house, float doorX = 0) {
    // The step projects .275 beyond the plinth and overlaps it by .075, so no gap shows. `doorX`
    // has to be the door's own x, or the step ends up beside it.
    const Shape step =
        Block({1.4f, Floor * 0.7f, 0.35f}, Concrete).Within(Range::Yard).At(doorX, 0, -style.depth / 2 - 0.1f);
    // The footprint is that of the plinth, without the eaves or the step.
    return {Plinth({style.width, Floor, style.depth}, Clay.Shaded(0.3f)) + step + house.At(0, Floor, 0),
            {style.width, style.depth}};
}

/// The rooms behind a porch of that depth.
Storey Rooms(const HouseStyle& style, float porch) {
    // Leaves .15 of plinth free around the walls. Callers move the rooms back by porch / 2, which
    // puts the back wall at depth / 2 - .15 and the front wall at .15 + porch behind the front
    // edge.
    return {{style.width - 0.3f, WallHeight, style.depth - 0.3f - porch}};
}

Shape SideAndBackWindows(const Storey& rooms, const Paint& frame) {
    const Shape window = Window(0.95f, 1.1f, 2, frame).At(0, WindowLevel, 0);
    return rooms.Sides(Row(window, 2, rooms.size.z * 0.46f)) + rooms.Back(Row(window, 2, rooms.size.x * 0.5f));
}

/// A door between two shuttered windows.
Shape SymmetricFront(const HouseStyle& style, const Paint& frame) {
    const Shape window = ShutteredWindow(0.9f, 1.2f, frame, style.accent);
    return Door(1, frame, style.accent) + window.At(style.width * 0.29f, WindowLevel, 0).BothSides();
}

Shape Column(const Paint& shaft, const Paint& base) {
    return Post(0.17f, WallHeight, shaft).Within(Range::Street) +
           Block({0.32f, 0.75f, 0.32f}, base).Within(Range::Yard);
}

/// Four columns across the front with railings between the outer pairs.
Shape Colonnade(float width, const Shape& column, const Paint& railing) {
    // The width must exceed 2.3, or the outer column would not be outside the inner one and the
    // railing would have no length. The inner pair leaves an opening 1.8 wide between column
    // centres, for the door and the step.
    const float outer = width / 2 - 0.25f;
    constexpr float Inner = 0.9f;
    return (column.At(outer, 0, 0) + column.At(Inner, 0, 0) +
            Railing(outer - Inner, railing).At((outer + Inner) / 2, 0, 0))
        .BothSides()
        .Within(Range::Street);
}

/// A roof with its ridge running back from the street, closed by a gable at either end of the walls.
Shape StreetGable(const glm::vec2& walls, float rise, const HouseStyle& style, const Paint& gable) {
    const glm::vec2 plan = walls + Overhang + 0.2f;
    // The height at which the roof's slope passes over the side walls, less .05 so that the gable
    // stays under the tiles. For walls 6 wide and a rise of 2.3 the plan is 7.2 wide, and the foot
    // is 2.3 / 6 - .05, about .33.
    const float foot = rise * (1 - walls.x / plan.x) - 0.05f;
    // Closes the strip between the walls and the gable: it runs from .05 below the roof's base up
    // to `foot`, where the gable begins.
    const Shape frieze = Panel(walls.x, foot + 0.05f, gable.Shaded(-0.15f)).At(0, foot / 2 - 0.025f, 0);
    const Shape end = Gable(walls.x, rise - foot - 0.05f, gable, style.accent).At(0, foot, 0) + frieze;
    // The roof is built with its ridge along x, so its plan is passed with the sides swapped and
    // then turned by 90 degrees. The ends sit .02 in front of the walls, and the half turn
    // supplies the rear one.
    return GableRoof({plan.y, plan.x}, rise, style.roofing).Turned(90) + end.At(0, 0, -walls.y / 2 - 0.02f).Around(2);
}

/// A serving hatch with jars on its counter and strings of sachets above.
Shape ShopCounter(float width, const Paint& paint) {
    const Paint wares[] = {Red, Yellow, Blue, Orange, Green, Magenta};
    Shape shape = Inlay(width, 1.2f, Glass.Shaded(-0.9f)).At(0, 1.55f, 0) +
                  Ledge(width, 0.9f, 0.55f, paint).At(0, 0.45f, 0) +
                  Ledge(width + 0.15f, 0.07f, 0.65f, Pine).At(0, 0.93f, 0);
    for (int i = 0; i < 6; ++i) {
        // The middle of slot i out of six equal ones: on a counter 3 wide the first is at -1.25
        // and the last at 1.25.
        const float x = width * ((i + 0.5f) / 6 - 0.5f);
        // The strings differ in length, but the centre drops by half of what is added, so they
        // hang from one line: .4 about 1.92 and .64 about 1.8 both end at 2.12.
        shape += Inlay(0.2f, 0.4f + 0.12f * (i % 3), wares[i], 3).At(x, 1.92f - 0.06f * (i % 3), 0);
        // Jars stand in slots 0, 2, 3 and 5. Counting the paints from the other end gives a jar
        // another colour than the string above it, since i and 5 - i are never equal.
        if (i % 3 != 1) shape += Block({0.24f, 0.3f, 0.24f}, wares[5 - i].Shaded(0.3f)).At(x, 0.96f, -0.4f);
    }
    return shape.Within(Range::Street);
}

Shape ArchedOpening(float width, float height, const Paint& frame) {
    const auto arch = [](float x, float y, const Paint& paint) {
        return Cutout(
            {{-x, 0}, {-x, y * 0.68f}, {-x * 0.7f, y * 0.86f}, {0, y}, {x * 0.7f, y * 0.86f}, {x, y * 0.68f}, {x, 0}},
            paint);
    };
    // The frame is the same arch, .12 wider on either side, and lies behind the glass, so that
    // just its rim shows. -z points outward, hence glass at -.06 in front of the frame at -.03.
    return arch(width / 2 + 0.12f, height + 0.24f, frame).At(0, -0.1f, -0.03f) +
           arch(width / 2, height, Glass).Shaded(-0.4f, 0.5f).At(0, 0, -0.06f) +
           Inlay(0.06f, height, frame, 4).At(0, height / 2, 0);
}

}  // namespace

Building VerandaHouse(const HouseStyle& style) {
    constexpr float Porch = 1.7f;
    const Storey rooms = Rooms(style, Porch);
    const Shape body = rooms.Plastered(style.wall, style.accent) + rooms.Front(SymmetricFront(style, White)) +
                       SideAndBackWindows(rooms, White);
    // The columns stand .25 behind the plinth's front edge, at the outer side of the porch.
    const Shape veranda = Colonnade(style.width, Column(White, style.accent), White) + Pot().At(-1.3f, 0, 0.5f);
    const Shape roof = HipRoof(glm::vec2(style.width, style.depth) + Overhang, style.width - 4.2f, 2.5f, style.roofing);
    return OnPlinth(style, body.At(0, 0, Porch / 2) + veranda.At(0, 0, 0.25f - style.depth / 2) + roof.At(0, Eaves, 0));
}

Building GabledHouse(const HouseStyle& style) {
    constexpr float Porch = 1.5f;
    constexpr float PorchWidth = 2.3f;
    const Storey rooms = Rooms(style, Porch);
    // Puts the right edge of the porch .1 inside that of the rooms. With a style 7 wide the rooms
    // are 6.7, and the door is at x 2.1. Door, porch and step share this value.
    const float doorX = (rooms.size.x - PorchWidth) / 2 - 0.1f;
    const float windowX = -style.width * 0.22f;
    const Shape front = Door(1, White, Teak).At(doorX, 0, 0) +
                        Window(1.9f, 1.25f, 3, White).At(windowX, WindowLevel, 0) +
                        Pitch(2.5f, 2.5f, 0.55f, 0.25f, style.roofing).At(windowX, 2.35f, 0) +
                        Planter(1.3f).Within(Range::Yard).At(windowX, 0, -0.6f);
    const Shape body = rooms.Plastered(style.wall, style.accent) + rooms.Front(front) +
                       SideAndBackWindows(rooms, White) +
                       StreetGable({rooms.size.x, rooms.size.z}, 2.3f, style, style.wall).At(0, Eaves - 0.1f, 0);
    // The small roof is a second street gable, placed across the main front. It is set back so
    // that its rear end disappears just inside the front wall.
    const Shape porch =
        Column(style.accent, Stone).Scaled({1, 0.9f, 1}).At(PorchWidth / 2 - 0.1f, 0, -0.65f).BothSides() +
        StreetGable({PorchWidth, Porch}, 1.1f, style, White).At(0, Eaves - 0.25f, 0);
    const Shape flag =
        Flag(4.2f).Within(Range::Street).Turned(200).At(0.2f - style.width / 2, 0, 0.2f - style.depth / 2);
    return OnPlinth(style, body.At(0, 0, Porch / 2) + porch.At(doorX, 0, 0.2f + (Porch - style.depth) / 2) + flag,
                    doorX);
}

Building JogloHouse(const HouseStyle& style) {
    constexpr float Porch = 1.6f;
    const Storey rooms = Rooms(style, Porch);
    const Shape body = rooms.Boarded(style.wall, DarkWood) + rooms.Front(SymmetricFront(style, Butter)) +
                       SideAndBackWindows(rooms, Butter);
    const Shape column =
        Post(0.16f, WallHeight - 0.15f, DarkWood) + Lathe({{0.26f, 0}, {0.15f, 0.35f}}, 4, Stone, Ends::Open);
    const glm::vec2 crown(style.width * 0.5f, 3);
    // The lower roof climbs 1.15 and ends at the `crown` outline, where the upper one begins. The
    // upper plan is .2 larger, so it overlaps the opening by .1 all round and hides the seam.
    const Shape roof = SkirtRoof(glm::vec2(style.width, style.depth) + Overhang, crown, 1.15f, style.roofing) +
                       HipRoof(crown + 0.2f, crown.x - 1.7f, 2.1f, style.roofing).At(0, 1.15f, 0);
    return OnPlinth(style, body.At(0, 0, Porch / 2) +
                               Colonnade(style.width, column, Teak).At(0, 0, 0.25f - style.depth / 2) +
                               roof.At(0, Eaves, 0));
}

Building StiltHouse(const HouseStyle& style) {
    constexpr float Deck = 1;
    constexpr float Rise = 2.7f;
    constexpr float StairRun = 0.85f;
    // The deck gives up the stairs' run at the front. The last line moves the house back by half
    // of it, so that the deck's rear edge meets the footprint's and the stairs take up the front
    // strip.
    const glm::vec2 deck(style.width - 0.2f, style.depth - StairRun);
    const Storey rooms{{deck.x - 0.3f, 2.75f, deck.y - 1.6f}};
    // Nine posts: a row of three, repeated backward from z 0. They are moved to .2 behind the
    // front edge later, which leaves the last row .2 before the back edge.
    const Shape stilts = Row(Post(0.22f, Deck, DarkWood), 3, deck.x / 2 - 0.2f).Repeated(3, {0, 0, deck.y / 2 - 0.2f});
    const Shape body = rooms.Boarded(style.wall, DarkWood) + rooms.Front(SymmetricFront(style, Cream)) +
                       SideAndBackWindows(rooms, Cream);
    // Two beams spread from the ridge in a V. They stand at deck.y / 2 + .45, which is exactly
    // where the roof ends, as `StreetGable` adds 1.2 to a plan that was reduced by .3.
    const Shape horns = Beam({0, Rise, 0}, {0.6f, Rise + 0.62f, 0}, {0.09f, 0.16f}, style.roofing.trim).BothSides();
    const Shape tieBeam = Box({deck.x, 0.2f, 0.2f}, DarkWood).At(0, 0.1f, deck.y / 2 - 0.18f);
    const Shape roof =
        StreetGable(deck - 0.3f, Rise, style, Pine) + tieBeam.Around(2) + horns.At(0, 0, deck.y / 2 + 0.45f).Around(2);
    const Shape raised = Box({deck.x, 0.18f, deck.y}, Teak).At(0, -0.09f, 0) + body.At(0, 0, 0.65f) +
                         Colonnade(deck.x, Post(0.14f, 2.6f, DarkWood), Cream).At(0, 0, 0.2f - deck.y / 2) +
                         roof.At(0, 2.4f, 0);
    const Shape house = stilts.Within(Range::Street).At(0, 0, 0.2f - deck.y / 2) + raised.At(0, Deck, 0) +
                        Stairs(1.5f, Deck * 0.75f, 3, Pine).At(0, 0, -deck.y / 2);
    return {house.At(0, 0, StairRun / 2), {style.width, style.depth}};
}

Building WarungHouse(const HouseStyle& style) {
    constexpr float Porch = 1.5f;
    const Storey rooms = Rooms(style, Porch);
    // The door keeps 1.1 from the left edge and the counter takes what remains, so the house must
    // be wider than 3.2. Centred at .8, the counter ends .8 before the right edge at whatever
    // width.
    const float doorX = 1.1f - style.width / 2;
    const float counter = style.width - 3.2f;
    const Shape shop = ShopCounter(counter, style.accent) + Awning(counter + 0.7f, 1.6f, Red).At(0, 2.62f, 0) +
                       Sack().At(counter / 2, 0, -1);
    // The ridge runs along the street here, so the gables belong on the side walls and rise from
    // their top.
    const Shape ends = Gable(rooms.size.z, 1.7f, style.wall, style.accent).At(0, WallHeight, 0);
    const Shape body = rooms.Plastered(style.wall, style.accent) + SideAndBackWindows(rooms, White) +
                       rooms.Sides(ends) +
                       rooms.Front(Door(0.95f, White, style.accent).At(doorX, 0, 0) + shop.At(0.8f, 0, 0)) +
                       GableRoof({style.width + 0.7f, rooms.size.z + 1.2f}, 2.1f, style.roofing).At(0, Eaves - 0.1f, 0);
    return OnPlinth(style, body.At(0, 0, Porch / 2) + Pot().At(doorX - 0.7f, 0, 0.4f - style.depth / 2), doorX);
}

Building BalconyHouse(const HouseStyle& style) {
    constexpr float Porch = 1.4f;
    const Storey rooms = Rooms(style, Porch);
    const float balcony = rooms.size.x - 0.4f;
    const Shape front =
        Door(1, White, Teak) + Window(1.3f, 1.25f, 2, White).At(style.width * 0.29f, WindowLevel, 0).BothSides();
    const Shape storey = rooms.Front(front) + SideAndBackWindows(rooms, White);
    // Measured from the balcony's floor, which the body lifts by one `WallHeight`. The column
    // starts that much lower and so stands on the ground floor.
    const Shape side = Railing(Porch, White).Turned(90).At(balcony / 2 - 0.05f, 0, -Porch / 2) +
                       Column(White, Stone).At(balcony / 2 - 0.2f, -WallHeight, 0.2f - Porch);
    const Shape deck =
        Ledge(balcony, 0.24f, Porch, style.accent) + side.BothSides() + Railing(balcony, White).At(0, 0, 0.05f - Porch);
    const Shape roof = HipRoof({style.width + Overhang, rooms.size.z + 1.6f}, style.width - 4, 1.9f, style.roofing);
    // The walls are plastered twice with different bases, while the openings are the same on both
    // floors and simply repeated. The upper door therefore opens onto the balcony.
    const Shape body = rooms.Plastered(style.wall, Stone) +
                       rooms.Plastered(style.wall, style.accent).At(0, WallHeight, 0) +
                       storey.Repeated(2, {0, WallHeight, 0}) + rooms.Front(deck.At(0, WallHeight, 0)) +
                       roof.At(0, WallHeight + Eaves, 0);
    return OnPlinth(style, body.At(0, 0, Porch / 2));
}

Building PrayerHouse(const HouseStyle& style) {
    const Storey hall{{style.width - 0.8f, 3.3f, style.depth - 0.8f}};
    const Shape window = ArchedOpening(0.9f, 1.6f, style.accent).At(0, 0.9f, 0);
    const Shape dome =
        Lathe({{0.4f, 0}, {0.72f, 0.35f}, {0.66f, 0.8f}, {0.1f, 1.35f}, {0, 2.1f}}, 8, Steel, Ends::Open);
    // The tiers overlap so that no gap shows: the skirt ends at 1.4, the block over its 3 by 3
    // opening spans 1.35 to 2.05, the upper roof starts at 1.9 and the dome at 2.95, where its
    // foot is still inside the slopes.
    const Shape roof = SkirtRoof(glm::vec2(style.width, style.depth) + Overhang, {3, 3}, 1.4f, style.roofing) +
                       Post(3, 0.7f, style.wall).At(0, 1.35f, 0) +
                       HipRoof({4, 4}, 0, 1.4f, style.roofing).At(0, 1.9f, 0) +
                       dome.Smoothed().Shaded(-0.1f, 0.7f).At(0, 2.95f, 0);
    return OnPlinth(style, hall.Plastered(style.wall, style.accent) + hall.Sides(Row(window, 3, 1.8f)) +
                               hall.Front(ArchedOpening(1.5f, 2.5f, style.accent) + Row(window, 2, 4)) +
                               hall.Back(Row(window, 2, 3)) + roof.At(0, 3.1f, 0));
}

Building Fitted(Building (*kind)(const HouseStyle&), HouseStyle style) {
    const glm::vec2 ground(style.width, style.depth);
    // The eaves reach as far beyond the walls whatever their size.
    const glm::vec2 eaves = kind(style).Ground() - ground;
    style.width -= eaves.x;
    style.depth -= eaves.y;
    return kind(style);
}

Building UnderTrees(Building building, const Shape& left, const Shape& right) {
    const glm::vec2 half = building.footprint / 2.0f;
    const auto planted = [&](const Shape& tree, float yaw) {
        // The tilt comes before the turn, so `yaw` decides in which direction the tree leans.
        // Trees stand behind the house, .7 beyond its footprint.
        return tree.Rotated({0, 0, -5}).Turned(yaw).At(half.x - 0.3f, 0, half.y + 0.7f);
    };
    const Shape bush = Foliage({0.6f, 0.75f, 0.8f}, 3, Leaf).At(0, 0.4f, 0).Within(Range::Street) +
                       Shrub().Scaled(1.2f).At(0, 0, -1.1f).Within(Range::Yard);
    // Replaces whatever garden the building had. Both trees are planted at the right rear corner,
    // and the left one is then mirrored across x, its lean included.
    building.garden = {planted(left, -35).MirroredX(), planted(right, -60), bush.At(half.x + 0.4f, 0, 1.6f - half.y),
                       bush.Turned(180).At(-half.x - 0.4f, 0, 0)};
    // An empty shape passed for `left` or `right` means no tree on that side; it is dropped here
    // so that the garden holds no empty entries.
    std::erase_if(building.garden, [](const Shape& plant) { return plant.Empty(); });
    return building;
}

}  // namespace lumora::assetgen
