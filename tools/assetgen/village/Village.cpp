/*
 * Writes the village's models and the JSON catalogues that list them. A shape goes through
 * `Layered`, which splits it by viewing distance into a node with children; `WriteProp` and
 * `WriteBuilding` add collider boxes and hand the node to the `Pack`, which answers a path. The
 * list functions gather those paths in the order of their tables, and a catalogue is written once
 * its models are. The modules go into no catalogue. What `Residents` holds about characters, van
 * and traffic is passed on as it is.
 */
#include "village/Village.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <tuple>

#include <nlohmann/json.hpp>

#include "core/Reach.h"

#include "modelling/Model.h"
#include "village/Blocks.h"
#include "village/Houses.h"
#include "village/Modules.h"
#include "village/Plants.h"
#include "village/Props.h"
#include "village/Workplaces.h"

namespace lumora::assetgen {
namespace {

using namespace Paints;
using Json = nlohmann::ordered_json;

// A list of pairs and not a map, so that the order of the tables below is the order in the
// catalogues.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

constexpr Paint Flame{0xF2683C};

// Fields left out keep the defaults of `Roofing`: these tiles are terracotta with white trim, and
// the zinc sheets have white trim too.
constexpr Roofing RedTiles{};
constexpr Roofing OrangeTiles{.paint = Clay};
constexpr Roofing OldTiles{.paint = OldTile.Shaded(0.15f), .trim = DarkWood};
constexpr Roofing GreenTiles{.paint = Green};
constexpr Roofing ZincSheets{Roofing::Kind::Sheets, Zinc};
constexpr Roofing RustySheets{Roofing::Kind::Sheets, Rust, Cream};
constexpr Roofing PalmThatch{Roofing::Kind::Thatch, Thatch, DarkWood};

/// A node with the shape, whose fine work goes to children that are drawn only from near by.
ModelNode Layered(const std::string& name, const Shape& shape) {
    // The parts of a shape carry a range, and each of the three ranges goes to its own node. The
    // root holds what is drawn from any distance, which can be nothing for a small prop; the
    // children are drawn up to 128 and 64.
    ModelNode node{.name = name, .shape = shape.Only(Range::Any)};
    const ModelNode layers[] = {{.name = "Trim", .shape = shape.Only(Range::Street), .drawDistance = 128},
                                {.name = "Detail", .shape = shape.Only(Range::Yard), .drawDistance = 64}};
    for (const ModelNode& layer : layers) {
        // A layer without triangles is left out, so a model can't be counted on to have both
        // children.
        if (!layer.shape.Empty()) node.children.push_back(layer);
    }
    return node;
}

/// Whether a prop stands in the way of the owner and the van, or gives way like low plants and a washing line.
enum class Body { Solid, Soft };

/// Up to the headroom, as high as anyone reaches who walks or drives into it: a box for each band of height, so that
/// a crown or an eave hanging over the owner's head stops only the van.
std::vector<BoxCollider> BodyOf(const Shape& shape) {
    reach::BandedBody bands;
    for (const Triangle& triangle : shape.Triangles()) {
        const std::array<glm::vec3, 3> corners{triangle[0].position, triangle[1].position, triangle[2].position};
        // The heights go in apart from the corners. Models stand on y = 0, so here they are simply
        // the corners' own y.
        bands.Include(corners, {corners[0].y, corners[1].y, corners[2].y});
    }
    std::vector<BoxCollider> boxes;
    for (const Bounds& band : bands.Boxes().boxes) boxes.push_back(BoxCollider::Around({band.min, band.max}));
    return boxes;
}

/// Each of these writes a model and answers its path.
std::string WriteProp(Pack& pack, const std::string& folder, const std::string& name, const Shape& shape,
                      Body body = Body::Solid) {
    ModelNode root = Layered(name, shape);
    // The colliders come from the whole shape, fine layers included, so they don't depend on which
    // layers are drawn. A soft prop gets none at all.
    if (body == Body::Solid) root.colliders = BodyOf(shape);
    return pack.WriteModel(folder, {root});
}

std::string WriteBuilding(Pack& pack, const std::string& folder, const std::string& name, const Building& building) {
    // The garden is left out of this height and of the colliders, so trees that rise over the roof
    // or stand beside the house change neither.
    const float height = building.shape.Bounds().max.y;
    ModelNode root = Layered(name, building.shape);
    // Apart from the building, so that what is drawn of the building alone can be told.
    for (const Shape& plant : building.garden) root.children.push_back(Layered("Kebun", plant));
    // The first box is the footprint the lots place it by, around all it draws, eaves and roof, but only above the
    // headroom, where nothing that moves meets it; below, its body stands by height bands.
    const glm::vec2 ground = building.Ground();
    // Otherwise the box below would have no height, or a negative one. It runs from the headroom
    // to the top: a building that rises 3 m above the headroom gets a box 3 m high, with its
    // middle 1.5 m above the headroom.
    if (height <= reach::Headroom) throw std::invalid_argument("A building is lower than the headroom: " + name + ".");
    root.colliders = {{{0, (reach::Headroom + height) / 2, 0}, {ground.x, height - reach::Headroom, ground.y}}};
    // Appended, since the footprint box has to stay first.
    std::ranges::copy(BodyOf(building.shape), std::back_inserter(root.colliders));
    return pack.WriteModel(folder, {root, Palette::BuildingMaterial});
}

/// These stand between the beds and pots of their yards, which leave them 6.4 by 7 m.
Json WriteGardenHouses(Pack& pack) {
    const Named<Building> houses{
        {"VerandaMint", Fitted(VerandaHouse, {6.4f, Mint, Green, RedTiles})},
        {"GabledButter", Fitted(GabledHouse, {6.4f, Butter, Brick, RedTiles})},
        {"JogloTeak", Fitted(JogloHouse, {6.4f, Teak.Shaded(0.2f), Green, OrangeTiles})},
        {"WarungSky", Fitted(WarungHouse, {6.4f, Sky, Blue, RedTiles})},
        {"VerandaPeach", Fitted(VerandaHouse, {6.4f, Peach, Teak, OldTiles})},
        {"StiltBamboo", Fitted(StiltHouse, {6.4f, Bamboo, Teak, PalmThatch})},
        {"GabledWhite", Fitted(GabledHouse, {6.4f, White, Teal, OrangeTiles})},
    };
    Json paths;
    for (const auto& [name, house] : houses) paths.push_back(WriteBuilding(pack, "CityArt/Houses/", name, house));
    return paths;
}

Json WriteTrees(Pack& pack) {
    // One palm function gives two of these trees, leaning 0.35 and 0.9. They are all solid by
    // default, but only what hangs below the headroom gets a box.
    const Named<Shape> trees{
        {"CoconutPalm", CoconutPalm(0.35f)}, {"Mango", MangoTree()}, {"RainTree", RainTree(Leaf)},
        {"LeaningPalm", CoconutPalm(0.9f)},  {"Kapok", KapokTree()}, {"FlameTree", FlameTree(Flame)},
        {"Bamboo", BambooClump()},
    };
    Json paths;
    for (const auto& [name, tree] : trees) paths.push_back(WriteProp(pack, "CityArt/Trees/", name, tree));
    return paths;
}

Json WriteDressing(Pack& pack) {
    using enum Body;
    // The bench is turned here to face +z, while `WriteWorldArt` writes it unturned, so a change
    // to `Bench` shows in two models that face opposite ways.
    const std::tuple<std::string, Shape, Body> props[] = {
        {"tree_small", BananaClump(), Solid},
        {"tree_wide", RainTree(Leaf).Scaled(1.1f), Solid},
        {"bench", Bench().Turned(180), Solid},
        {"bin", Bin(), Solid},
        {"planter", Planter(1.2f), Solid},
        {"planter_long", Planter(2), Solid},
        {"pot", Pot(), Solid},
        {"pot_large", LargePot(), Solid},
        {"fence", BambooFence(), Solid},
        {"table", ParasolTable(), Solid},
        {"pallet", Pallet(), Solid},
        {"box_stack", BoxStack(), Solid},
        {"washing_line", WashingLine(), Soft},
        {"rock", Rocks(), Solid},
        {"bus_stop", BusStop(), Solid},
        {"road_sign", RoadSign().Turned(90), Solid},
        {"grass_clump", GrassClump(), Soft},
        {"shrub", Shrub(), Soft},
        {"flower", Flowers(), Soft},
    };
    Json rows;
    for (const auto& [id, prop, body] : props) {
        const glm::vec3 size = prop.Bounds().Size();
        // The height decides from how far a prop is drawn. The box stack, about 0.9 high, is under
        // 1.5 and goes to the layer drawn up to 64; the parasol table, 2.4 high, goes to the one
        // drawn up to 128; from 2.8 up there is no limit. A height of exactly 1.5 already counts
        // as `Street`.
        const Range range = size.y < 1.5f ? Range::Yard : size.y < 2.8f ? Range::Street : Range::Any;
        rows.push_back({{"id", id},
                        {"model", WriteProp(pack, "CityArt/Dressing/", id, prop.Within(range), body)},
                        {"size", {{"x", size.x}, {"y", size.y}, {"z", size.z}}}});
    }
    return rows;
}

void WriteWorldArt(Pack& pack, const Residents& residents) {
    // An explicit array, since a `Json` to which nothing is pushed stays null and would be written
    // as `null` instead of `[]`.
    Json characters = Json::array();
    for (const auto& [id, title, model, height] : residents.characters) {
        characters.push_back(
            {{"id", id}, {"title", title}, {"source", "Lumora"}, {"model", model}, {"height", height}});
    }
    // The entries are evaluated in the order they stand and before the call itself, so the models
    // are written first, from the garden houses to the dressing, and the catalogue that names them
    // comes last.
    pack.WriteJson("CityArt/WorldArt",
                   {{"houses", WriteGardenHouses(pack)},
                    {"trees", WriteTrees(pack)},
                    {"shop", WriteBuilding(pack, "CityArt/Public/", "Shop", Shop())},
                    {"warehouse", WriteBuilding(pack, "CityArt/Public/", "Warehouse", Warehouse())},
                    {"securityPost", WriteBuilding(pack, "CityArt/Public/", "SecurityPost", SecurityPost())},
                    {"bench", WriteProp(pack, "CityArt/Props/", "Bench", Bench())},
                    {"streetlight", WriteProp(pack, "CityArt/Props/", "StreetLight", StreetLight())},
                    {"van", residents.van},
                    {"crate", WriteProp(pack, "CityArt/Props/", "Crate", Crate())},
                    {"characters", characters},
                    {"dressing", WriteDressing(pack)}});
}

/// Houses along the roads get no garden from the game, so each brings the trees behind it along.
void WriteBuildingDensity(Pack& pack) {
    // The scales make these trees taller than those of the landscape: a palm of about 5.5 m
    // becomes 9.6 m at 1.75 and 12.1 m at 2.2.
    const Shape palm = CoconutPalm(0.35f).Scaled({1.4f, 1.75f, 1.4f});
    const Shape tallPalm = CoconutPalm(0.9f).Scaled({1.55f, 2.2f, 1.55f});
    const Shape mango = MangoTree().Scaled(1.6f);
    const Shape rainTree = RainTree(Leaf).Scaled(1.65f);
    const Shape kapok = KapokTree().Scaled(1.9f);
    const Shape flameTree = FlameTree(Flame).Scaled(1.5f);
    // The last two arguments of `UnderTrees` are the trees; `{}` is an empty shape and leaves that
    // place bare.
    const Named<Building> houses{
        {"VerandaCream", UnderTrees(Fitted(VerandaHouse, {8, Cream, Teal, RedTiles}), mango, tallPalm)},
        {"GabledRose", UnderTrees(Fitted(GabledHouse, {6.6f, Rose, Brick, OldTiles}), palm, tallPalm)},
        {"JogloCream", UnderTrees(Fitted(JogloHouse, {8.4f, Cream, Teal, RedTiles}), rainTree, {})},
        {"WarungLime", UnderTrees(Fitted(WarungHouse, {6.6f, Lime, Green, ZincSheets}), {}, mango)},
        {"VerandaSky", UnderTrees(Fitted(VerandaHouse, {7, Sky, Blue, OrangeTiles}), tallPalm, rainTree)},
        {"StiltTeak", UnderTrees(Fitted(StiltHouse, {6.6f, Teak.Shaded(0.25f), Teal, RustySheets}), tallPalm, palm)},
        {"BalconyPeach", UnderTrees(Fitted(BalconyHouse, {6.8f, Peach, Brick, RedTiles}), {}, tallPalm)},
        {"GabledMint", UnderTrees(Fitted(GabledHouse, {7.2f, Mint, Teal, OrangeTiles}), mango, {})},
        {"PrayerHouse", UnderTrees(Fitted(PrayerHouse, {7, White, Green, GreenTiles}), palm, palm)},
        {"VerandaButter", UnderTrees(Fitted(VerandaHouse, {6.6f, Butter, Green, OldTiles}), kapok, palm)},
        {"JogloPine", UnderTrees(Fitted(JogloHouse, {7.2f, Pine, Brick, OldTiles}), palm, mango)},
        {"GabledSky", UnderTrees(Fitted(GabledHouse, {6.2f, Sky, Navy, RedTiles}), {}, rainTree)},
        {"VerandaRose", UnderTrees(Fitted(VerandaHouse, {7.4f, Rose, Teak, RedTiles}), rainTree, tallPalm)},
        {"StiltSky", UnderTrees(Fitted(StiltHouse, {6.4f, Sky, Blue, RedTiles}), palm, kapok)},
        {"BalconyWhite", UnderTrees(Fitted(BalconyHouse, {6.4f, White, Teal, OrangeTiles}), tallPalm, {})},
        {"VerandaLime", UnderTrees(Fitted(VerandaHouse, {6.4f, Lime, Brick, ZincSheets}), flameTree, palm)},
    };
    const Named<Building> farms{
        {"RiceBarns", UnderTrees(RiceBarns(), palm, tallPalm)},
        {"BuffaloShed", UnderTrees(BuffaloShed(), {}, rainTree)},
        {"RiceMill", UnderTrees(RiceMill(), kapok, {})},
    };
    Json rows;
    // One list holds both kinds, told apart by the `farm` flag: first the 16 houses, then the 3
    // farms.
    for (const bool farm : {false, true}) {
        for (const auto& [id, building] : farm ? farms : houses) {
            // The footprint's `y` is the depth along z. The height is that of the building without
            // its trees, the same height at which its first collider ends.
            rows.push_back({{"id", id},
                            {"model", WriteBuilding(pack, "BuildingDensity/", id, building)},
                            {"footprint", {{"x", building.Ground().x}, {"y", building.Ground().y}}},
                            {"height", building.shape.Bounds().max.y},
                            {"farm", farm}});
        }
    }
    pack.WriteJson("BuildingDensity/BuildingDensity", {{"buildings", rows}});
}

void WriteUrbanArt(Pack& pack, const Residents& residents) {
    const Named<Shape> blocks{
        {"ApartmentsPeach", ApartmentBlock(5, Peach, Brick)},
        {"OfficesTeal", OfficeTower(8, Teal)},
        {"ShopHouses", ShopHouses()},
        {"ApartmentsMint", ApartmentBlock(7, Mint, Teal)},
        {"OfficesOrange", OfficeTower(5, Orange)},
        {"Hotel", Hotel()},
    };
    Json paths;
    for (const auto& [name, block] : blocks) {
        // Written without `WriteBuilding`, so the blocks carry no colliders and aren't checked
        // against the headroom.
        paths.push_back(pack.WriteModel("CityArt/Blocks/", {Layered(name, block), Palette::BuildingMaterial}));
    }
    pack.WriteJson("CityArt/UrbanArt", {{"buildings", paths},
                                        {"trafficVehicles", residents.trafficVehicles},
                                        {"source", "Lumora"},
                                        {"sourceUrl", ""}});
}

void WriteModules(Pack& pack) {
    const Named<Shape> modules{
        {"SM_Wall_Straight_4m", StraightWallModule()},
        {"SM_Wall_Window_4m", WindowWallModule()},
        {"SM_Wall_Doorway_4m", DoorwayWallModule()},
        {"SM_Floor_4m", FloorModule()},
        {"SM_Roof_Flat_4m", FlatRoofModule()},
        {"SM_Roof_Pitched_4m", PitchedRoofModule()},
        {"SM_Door_Panel", DoorModule()},
    };
    // A building put together from them has one body around it all.
    for (const auto& [name, module] : modules) pack.WriteModel("Architecture/", {Layered(name, module)});
}

}  // namespace

void WriteVillage(Pack& pack, const Residents& residents) {
    // The four parts share only the pack and the residents; none of them uses a path that another
    // has answered.
    WriteWorldArt(pack, residents);
    WriteBuildingDensity(pack);
    WriteUrbanArt(pack, residents);
    WriteModules(pack);
}

}  // namespace lumora::assetgen
