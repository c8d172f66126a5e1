/*
 * Builds houses, shops and street props from whichever source is at hand: a catalogue model, a set
 * of 4 m modules, or plain coloured boxes. The two asset-based builders report false before adding
 * a sign or terrace, so a caller can go on to another builder for the same lot. Parts are placed
 * in the lot's own space with the front towards -z, but catalogue art is placed by world position.
 */
#include "world/BuildingPieces.h"

#include <fmt/format.h>

#include "core/Text.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/Solidity.h"

namespace lumora {
namespace {

using engine::Node;
using engine::Primitive;

constexpr std::string_view SignColor = "233E37";
constexpr std::string_view TerraceColor = "E4D8BA";
constexpr std::string_view DoorColor = "476E61";

constexpr float Module = 4;
constexpr std::string_view StraightWall = "SM_Wall_Straight_4m";
constexpr std::string_view WindowWall = "SM_Wall_Window_4m";

std::string TerraceName(std::string_view title) {
    return fmt::format("Teras {}", title);
}

engine::ModelPtr ArchitectureModel(WorldKit& kit, std::string_view asset) {
    return kit.Assets().LoadModel(fmt::format("Architecture/{}", asset));
}

/// One architecture model in a single colour; a missing one is left out.
void ArchitecturePart(WorldKit& kit, Node& parent, std::string_view asset, const char* name, Vec3 position, float yaw,
                      std::string_view color) {
    const engine::ModelPtr model = ArchitectureModel(kit, asset);
    if (!model) return;
    Node& part = model->Instantiate(parent, position, Yaw(yaw));
    part.SetName(name);
    part.ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& renderer) {
        // Fills as many material slots as the renderer already has, so every submesh of the model
        // takes the one colour.
        renderer.SetMaterials(std::vector(renderer.Materials().size(), kit.Mat(color)));
    });
}

void AssembleModules(WorldKit& kit, Node& group, const BuildingStyle& style, Vec2i modules, std::string_view roof) {
    const Vec2 half = Vec2(modules) * Module / 2.f;
    // Centres the grid on the group's origin: three modules have their middles at -4, 0 and 4, two
    // at -2 and 2.
    const auto middle = [&](int axis, int module) { return (module + 0.5f) * Module - half[axis]; };
    const auto piece = std::bind_front(ArchitecturePart, std::ref(kit), std::ref(group));

    for (int column = 0; column < modules.x; ++column) {
        for (int row = 0; row < modules.y; ++row) {
            piece("SM_Floor_4m", "Lantai 4m", Vec3(middle(0, column), 0.1f, middle(1, row)), 0, "D8CEB5");
            piece(roof, "Atap 4m", Vec3(middle(0, column), 3.2f, middle(1, row)), 0, style.roof);
        }
    }
    // Integer division puts the door in the exact middle of three columns, but in the +x one of
    // two.
    const int doorColumn = modules.x / 2;
    for (int column = 0; column < modules.x; ++column) {
        const std::string_view front = column == doorColumn ? "SM_Wall_Doorway_4m" : WindowWall;
        piece(front, "Fasad depan", Vec3(middle(0, column), 0.2f, -half.y), 0, style.wall);
        piece(StraightWall, "Dinding belakang", Vec3(-middle(0, column), 0.2f, half.y), 180, style.wall);
    }
    for (int row = 0; row < modules.y; ++row) {
        // Row 0 holds the window on both sides, but the left wall is laid from the back. With two
        // rows its window is at z = 2 and the right wall's at z = -2.
        const std::string_view side = row == 0 ? WindowWall : StraightWall;
        piece(side, "Dinding kiri", Vec3(-half.x, 0.2f, -middle(1, row)), 90, style.wall);
        piece(side, "Dinding kanan", Vec3(half.x, 0.2f, middle(1, row)), -90, style.wall);
    }
    // Stands 0.08 in front of the facade line, in the column that got the doorway wall.
    piece("SM_Door_Panel", "Pintu skala manusia", Vec3(middle(0, doorColumn), 0.2f, -half.y - 0.08f), 0, DoorColor);
}

}  // namespace

bool CityBuilding(WorldKit& kit, Node& lot, const engine::ModelPtr& model, std::string_view title) {
    // A failed placement has to end here, because the model is dereferenced on the next line.
    if (!kit.PlaceArt(model, title, lot.Position(), lot)) return false;
    const engine::ModelCollider* body = model->RootBox();
    // The front is half the box's depth before the lot's origin; a model without a root box gets
    // fixed sizes instead. The sign and terrace are both placed from this value.
    const float front = body ? -body->size.z / 2 : -2.75f;
    const float terraceWidth = body ? body->size.x + 0.8f : 10.8f;
    kit.Label(title, {0, 4.3f, front - 0.12f}, 0.34f, SignColor, lot);
    kit.Box(TerraceName(title), {0, 0.08f, front - 0.8f}, {terraceWidth, 0.16f, 1.6f}, "D5D2C7", lot);
    return true;
}

bool ModularBuilding(WorldKit& kit, Node& lot, const BuildingStyle& style) {
    // The straight wall stands for the whole set. If it loads but another piece does not, that
    // piece alone is left out and the building still counts as made.
    if (!ArchitectureModel(kit, StraightWall)) return false;
    const bool store = Contains(style.title, "KOPDES") || Contains(style.title, "GUDANG");
    const bool booth = Contains(style.title, "POS KEAMANAN");
    // The title picks the plan: a booth is 4 by 4 m, a store 12 by 8 m and anything else 8 by 8 m.
    const Vec2i modules = booth ? Vec2i(1, 1) : Vec2i(store ? 3 : 2, 2);
    const Vec2 size = Vec2(modules) * Module;

    Node& group = lot.CreateChild(fmt::format("{} • modular 4m", style.title));
    AssembleModules(kit, group, style, modules, store ? "SM_Roof_Flat_4m" : "SM_Roof_Pitched_4m");
    // One box covers the whole block from the ground up to 3.3 m, doorway included; the modules
    // get no colliders here.
    group.Add<engine::BoxCollider>(Vec3(0, 1.65f, 0), FromXZ(size, 3.3f));

    const float front = -size.y / 2;
    kit.Box(TerraceName(style.title), {0, 0.06f, front - 0.8f}, {size.x + 1, 0.12f, 2.2f}, TerraceColor, lot);
    kit.Label(style.title, {0, 4.25f, front - 0.28f}, 0.37f, SignColor, lot);
    // On a booth the planters would stand at x = -1.3 and 1.3, and being 2 m wide would leave only
    // 0.6 m between them in front of the door.
    if (!booth) {
        for (const float side : {-1, 1}) Planter(kit, lot, {side * (size.x / 2 - 0.7f), 0, front - 1.7f});
    }
    return true;
}

void PrimitiveHouse(WorldKit& kit, Node& lot, const BuildingStyle& style) {
    kit.Box(TerraceName(style.title), {0, 0.05f, -1}, {13, 0.15f, 8}, TerraceColor, lot);
    // The one part of the house that is asked to be solid. Its front face lies at z = -2.75, which
    // the door and window depths below are set against.
    kit.Box(style.title, {0, 1.5f, 0}, {11, 3, 5.5f}, style.wall, lot, Solid::Yes);
    Roof(kit, lot, {0, 3.1f, 0}, 12.2f, 6.5f, style.roof);
    kit.Box("Pintu", {0, 1.15f, -2.8f}, {1.5f, 2.3f, 0.12f}, DoorColor, lot);
    kit.Box("Kanopi teras", {0, 2.65f, -3.4f}, {12, 0.16f, 2}, style.roof, lot);
    kit.Label(style.title, {0, 4.9f, -1}, 0.42f, SignColor, lot);
    for (const float side : {-1, 1}) {
        // Frame, glass and bar have their front faces at z = -2.85, -2.91 and -2.96, each proud of
        // the last, so that no two surfaces coincide and flicker.
        kit.Box("Bingkai jendela", {side * 3.6f, 1.7f, -2.79f}, {2, 1.65f, 0.12f}, "FCF1D8", lot);
        kit.Box("Kaca jendela", {side * 3.6f, 1.7f, -2.87f}, {1.7f, 1.35f, 0.08f}, "77A5A3", lot);
        kit.Box("Palang jendela", {side * 3.6f, 1.7f, -2.94f}, {0.08f, 1.4f, 0.04f}, "F6EBD3", lot);
        kit.Box("Pilar", {side * 5.5f, 1.3f, -4.15f}, {0.18f, 2.6f, 0.18f}, "F6E9CC", lot);
        Planter(kit, lot, {side * 4, 0, -5});
    }
}

void Roof(WorldKit& kit, Node& parent, Vec3 position, float width, float depth, std::string_view color) {
    constexpr float Rise = 1.8f;
    const float x = width / 2;
    const float z = depth / 2;
    // Corners are repeated for each face, 14 in all, so that no vertex has to serve two faces with
    // different normals. The index list below depends on this order, and its winding decides which
    // side of each triangle is the outside.
    std::vector<Vec3> corners{
        {-x, 0, -z},  {x, 0, -z},    {0, Rise, -z},                // front gable
        {x, 0, z},    {-x, 0, z},    {0, Rise, z},                 // back gable
        {-x, 0, z},   {-x, 0, -z},   {0, Rise, -z}, {0, Rise, z},  // left slope
        {0, Rise, z}, {0, Rise, -z}, {x, 0, -z},    {x, 0, z},     // right slope
    };
    const engine::Triangles triangles{0, 2, 1, 3, 5, 4, 6, 8, 7, 6, 9, 8, 10, 12, 11, 10, 13, 12};
    kit.MeshPart("Atap", engine::MakeMesh("Atap genteng", std::move(corners), triangles), position, color, parent);
    // Seven ridge pieces an eighth of the depth apart: for a depth of 6.5 they run from z = -2.44
    // to 2.44. Their centres lie 0.05 above the ridge.
    for (int tile = -3; tile <= 3; ++tile) {
        kit.Box("Lis genteng", position + Vec3(0, 1.85f, tile * depth / 8), {0.18f, 0.12f, 0.3f}, "A4533A", parent);
    }
}

void Planter(WorldKit& kit, Node& parent, Vec3 position) {
    kit.Box("Bak tanaman", position + Vec3(0, 0.28f, 0), {2, 0.5f, 0.65f}, "D9CEB7", parent);
    for (int shrub = 0; shrub < 4; ++shrub) {
        // The four shrubs stand at x = -0.7, -0.25, 0.2 and 0.65, within the 2 m box, in
        // alternating greens.
        kit.Shape("Tanaman", Primitive::Sphere, position + Vec3(0.45f * shrub - 0.7f, 0.7f, 0), {0.6f, 0.7f, 0.55f},
                  shrub % 2 ? "AAC371" : "71965A", parent)
            .Add<SoftPart>(SoftKind::LowPlant);
    }
}

void Tree(WorldKit& kit, Node& parent, Vec3 position, float scale) {
    const auto part = [&](const char* name, Primitive type, Vec3 offset, Vec3 size, const char* color) {
        kit.Shape(name, type, position + offset, size, color, parent);
    };
    // The position picks the leaf colour, so a tree looks the same each time it is built. An x of
    // 5 leaves 2 and takes the first green, 4 leaves 1 and takes the second; a negative x leaves
    // no positive remainder and also takes the second.
    const char* leaves = std::fmod(position.x, 3.f) > 1 ? "7DA65C" : "538967";
    part("Batang pohon", Primitive::Cylinder, {0, scale, 0}, {0.3f, scale, 0.3f}, "86634D");
    part("Tajuk pohon", Primitive::Sphere, Vec3(0, 2.85f, 0) * scale, Vec3(2.3f, 1.65f, 2.15f) * scale, leaves);
    part("Tajuk pohon", Primitive::Sphere, Vec3(0.65f, 3.55f, -0.15f) * scale, Vec3(1.45f, 1.25f, 1.4f) * scale,
         "71965A");
    part("Petak tanah", Primitive::Cylinder, {0, 0.018f, 0}, {1.6f * scale, 0.025f, 1.6f * scale}, "82A773");
}

void Bench(WorldKit& kit, Node& parent, Vec3 position) {
    // Art is placed by world position, hence the conversion; the boxes below take the local
    // position as it is.
    if (kit.Art() && kit.PlaceArt(kit.Art()->bench, "Bangku", parent.ToWorldPoint(position), parent)) return;
    kit.Box("Bangku kayu", position + Vec3(0, 0.5f, 0), {1.7f, 0.15f, 0.55f}, "C18D61", parent);
    kit.Box("Sandaran", position + Vec3(0, 0.9f, 0.22f), {1.7f, 0.45f, 0.12f}, "C18D61", parent);
    for (const float x : {-0.6f, 0.6f}) {
        kit.Box("Kaki bangku", position + Vec3(x, 0.25f, 0), {0.12f, 0.5f, 0.4f}, "3C544C", parent);
    }
}

Node* StreetLamp(WorldKit& kit, Vec3 position, Quat facing) {
    // Only the catalogue pole is turned to `facing`. The fallback is two separate boxes with no
    // common node, so there is no pole to hand back.
    if (Node* pole = kit.Art() ? kit.PlaceArt(kit.Art()->streetlight, "Lampu jalan", position) : nullptr) {
        pole->SetRotation(facing);
        return pole;
    }
    kit.Box("Tiang lampu", position + Vec3(0, 1.8f, 0), {0.12f, 3.6f, 0.12f}, "637A64");
    kit.Box("Lampu jalan", position + Vec3(0, 3.65f, 0), {0.7f, 0.16f, 0.45f}, "EEE7C8");
    return nullptr;
}

}  // namespace lumora
