/*
 * Builds the cooperative from tables of boxes, each given by centre and size, in the frame of one
 * node under the lot: x = 0 runs through the doorways, the shop front is near z = -7 and the
 * loading door near z = 7. Repeated pieces go through a shifted parts builder, so their tables
 * count from their own middle. Walls that stand on the floor also go into the site's
 * cooperativePlan. The tables depend on each other's numbers: whoever moves a wall has to move its
 * frames, panes and signs too.
 */
#include "facilities/Cooperative.h"

#include "core/Reach.h"
#include "engine/render/Light.h"
#include "facilities/FacilitySigns.h"
#include "facilities/cooperative/CoopFittings.h"
#include "facilities/cooperative/CoopRoof.h"
#include "facilities/cooperative/CoopStyle.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace coop;
using namespace parts;

constexpr std::string_view Concrete = "D5D2C7";
constexpr float FacingRear = 180;
const PartTraits Wall = Plaster | Blocking;
// Top of the floor slab in Base, which is centred at 0.15 and 0.1 thick: 0.15 + 0.05.
constexpr float FloorTop = 0.2f;

/// A wall that stands on the floor, which a walker has to go round: it goes into the cooperative's plan by the line
/// along its middle.
void FloorWall(const FacilityParts& shop, const Part& wall) {
    shop.Add(wall);
    // The middle line follows the longer horizontal side, and the shorter one is the thickness. A
    // wall of 6.85 by 0.25 gives half = (3.425, 0, 0), so its ends lie 3.425 to either side of the
    // centre.
    const Vec3 half = wall.size.x > wall.size.z ? Vec3(wall.size.x / 2, 0, 0) : Vec3(0, 0, wall.size.z / 2);
    // The builder's own offset comes first, then the parent's transform. The height is replaced
    // because a wall's centre lies halfway up.
    const auto onFloor = [&](Vec3 point) { return shop.Parent().ToWorldPoint(shop.Local(WithY(point, FloorTop))); };
    shop.Site().cooperativePlan.AddWall(onFloor(wall.center - half), onFloor(wall.center + half),
                                        std::min(wall.size.x, wall.size.z));
}

engine::MaterialPtr CooperativeGlass(WorldMaterials& materials) {
    // The changes below go to a copy, so that whatever else uses the plain 77A5A3 material keeps
    // its look.
    const engine::MaterialPtr glass = materials.Mat("77A5A3")->Copy("Kaca jernih koperasi");
    glass->color = {0.45f, 0.68f, 0.68f, 0.17f};
    glass->smoothness = 0.7f;
    glass->queue = engine::RenderQueue::Transparent;
    glass->twoSided = true;
    glass->castsShadows = false;
    return glass;
}

void CoopGlass(const FacilityParts& shop, const engine::MaterialPtr& glass, std::string_view name, Vec3 center,
               Vec3 size) {
    auto& pane = *shop.Add({name, center, size, "77A5A3", Blocking}).Get<engine::MeshRenderer>();
    pane.SetMaterial(glass);
    pane.SetCastsShadows(false);
}

// Layers on the slab differ by millimetres, as faces at one height would flicker: the slab ends at
// 0.2, the store room's floor at 0.2055 and the joints at 0.211. The terrace, centred at 0.13 and
// 0.14 thick, also ends at 0.2, but it lies beyond the slab's front edge at z = -7, so there is no
// step at the door.
void Base(const FacilityParts& shop) {
    shop.Add({
        {"Fondasi koperasi", {0, 0.055, 0}, {18.3, 0.15, 14.3}, "A89E8A"},
        {"Lantai koperasi", {0, 0.15, 0}, {18, 0.1, 14}, "EEF0ED", Blocking},
        {"Lantai gudang koperasi", {0, 0.203, 5.15}, {17.55, 0.005, 3.55}, "CBC7B9"},
        {"Teras koperasi", {0, 0.13, -8.05}, {18.3, 0.14, 2.1}, Concrete, Blocking},
        {"Akses bongkar barang koperasi", {0, 0.13, 8}, {5.5, 0.14, 2.2}, Concrete, Blocking},
        {"Nat lantai koperasi", {-8, 0.207, -1.95}, {0.018, 0.008, 10.05}, "D5DBC8", Row(9, {2, 0, 0})},
        {"Nat lantai koperasi", {0, 0.207, -5.95}, {17.5, 0.008, 0.018}, "D5DBC8", Row(5, {0, 0, 2})},
    });
}

/// One display window with its half-open shutter, measured from its middle.
void CoopFrontWall(const FacilityParts& wall, const engine::MaterialPtr& glass) {
    // The pane reaches from 1.05 to 2.77, between the lower wall's top at 1.02 and the upper
    // wall's bottom at 2.79. The rails 0.89 above and below its middle cover the gaps that remain.
    CoopGlass(wall, glass, "Kaca etalase koperasi", {0, 1.91, -6.88}, {6.65, 1.72, 0.06});
    FloorWall(wall, {"Dinding bawah etalase", {0, 0.61, -6.875}, {6.85, 0.82, 0.25}, White, Wall});
    wall.Add({
        {"Dinding atas etalase", {0, 3.32, -6.875}, {6.85, 1.06, 0.25}, White, Wall},
        {"Bingkai aluminium etalase koperasi",
         {-3.335, 1.91, -6.96},
         {0.065, 1.79, 0.12},
         Frame,
         Row(3, {3.335, 0, 0})},
        {"Bingkai aluminium etalase koperasi", {0, 1.91, -6.96}, {6.85, 0.065, 0.12}, Frame, PairY(0.89)},
        {"Ambang etalase koperasi", {0, 1.055, -7.01}, {6.85, 0.1, 0.28}, Concrete},
        {"Lis bawah etalase merah koperasi", {0, 0.48, -7.02}, {6.84, 0.35, 0.07}, Red},
        {"Shutter etalase setengah terbuka", {0, 2.4, -7.045}, {6.6, 0.72, 0.055}, Frame, Metal},
        {"Bilah shutter etalase koperasi", {0, 2.085, -7.08}, {6.58, 0.024, 0.027}, Frame, Row(8, {0, 0.09, 0})},
        {"Rumah gulungan shutter etalase", {0, 2.89, -7.04}, {6.7, 0.19, 0.23}, Frame, Metal},
    });
}

/// One side wall, measured from its middle. The store room behind z = 2.55 has no windows.
void CoopWallWithWindows(const FacilityParts& wall, const engine::MaterialPtr& glass) {
    // This one line in the plan serves the whole side: the wall runs 13.5 long beneath the
    // windows, so the pillars and walls above it need none. It starts at z = -6.75, the inner face
    // of the front wall.
    FloorWall(wall, {"Dinding samping bawah koperasi", {0, 0.61, 0}, {0.25, 0.82, 13.5}, White, Wall});
    wall.Add({
        {"Dinding samping atas koperasi", {0, 3.31, 0}, {0.25, 1.08, 13.5}, White, Wall},
        {"Dinding samping gudang koperasi", {0, 1.91, 4.65}, {0.25, 1.82, 4.2}, White, Wall},
        {"Pilar sudut depan koperasi", {0, 1.91, -6.64}, {0.25, 1.82, 0.3}, White, Wall},
    });
    // Windows come every 2.4 with panes 2.1 wide, and each brings the pillar in front of it. For z
    // = -2.85, the pane before ends at -4.2 and this one starts at -3.9; the pillar fills -4.18 to
    // -3.9.
    for (const float z : {-5.25f, -2.85f, -0.45f, 1.95f}) {
        CoopGlass(wall, glass, "Jendela samping koperasi", {0, 1.91, z}, {0.06, 1.72, 2.1});
        wall.Add({
            {"Pilar jendela koperasi", {0, 1.91, z - 1.19f}, {0.25, 1.82, 0.28}, White, Wall},
            {"Bingkai aluminium jendela koperasi", {0, 1.91, z}, {0.11, 1.79, 0.065}, Frame, PairZ(1.06)},
            {"Bingkai aluminium jendela koperasi", {0, 1.91, z}, {0.11, 0.065, 2.18}, Frame, PairY(0.89)},
            {"Pembagi kaca jendela koperasi", {0, 1.91, z}, {0.11, 1.76, 0.045}, Frame},
            {"Ambang jendela koperasi", {0, 1.055, z}, {0.37, 0.1, 2.2}, Concrete},
        });
    }
}

/// The doorways of the shop, with the frames in them. Those in the outer walls let the owner through but not the van,
/// whose box rises above anyone's head.
struct CoopDoorway {
    std::string_view name;
    float z;
    // Clear width between the jambs; the frame adds 0.09 on each side.
    float width;
    bool outer;
};

constexpr CoopDoorway Doorways[] = {
    {"Pintu masuk koperasi", -6.96f, 3.6f, true},
    {"Pintu gudang koperasi", 3.2f, 3.4f, false},
    {"Pintu bongkar koperasi", 6.96f, 3.4f, true},
};

// A doorway 3.6 wide gets jambs centred 1.845 from the middle, with their inner faces at 1.8, and
// a head 3.78 wide that ends flush with their outer faces at 1.89.
void CoopDoorFrame(const FacilityParts& shop, const CoopDoorway& doorway) {
    constexpr float Floor = 0.2f, Height = 2.8f;
    const std::string name(doorway.name);
    const float z = doorway.z, width = doorway.width + 0.18f, top = Floor + Height;
    shop.Add({
        {name + " • kusen", {0, Floor + Height / 2, z}, {0.09, Height, 0.19}, Frame, PairX(doorway.width / 2 + 0.045f)},
        {name + " • kusen atas", {0, top, z}, {width, 0.1, 0.19}, Frame},
    });
    if (!doorway.outer) return;
    // The box hangs between the owner's head room and the frame's top at 3. reach::OverTheOwner
    // has to stay below the 2.8 of Height, or nothing would be left of it.
    const float bottom = Floor + reach::OverTheOwner;
    shop.Add({"Batas mobil " + name, {0, (bottom + top) / 2, z}, {width, top - bottom, 0.25}, White, Invisible});
}

void Walls(const FacilityParts& shop, const engine::MaterialPtr& glass) {
    // Both sides use the same tables, moved but not mirrored, so these have to be symmetric in x.
    for (const float side : Sides) {
        CoopFrontWall(shop.At({5.375f * side, 0, 0}), glass);
        CoopWallWithWindows(shop.At({8.875f * side, 0, 0}), glass);
        const FacilityParts store = shop.At({5.3f * side, 0, 0});
        FloorWall(store, {"Dinding belakang koperasi", {0, 2.025, 6.875}, {7.05, 3.65, 0.25}, White, Wall});
        FloorWall(store, {"Sekat gudang koperasi", {0, 1.8, 3.2}, {7.05, 3.2, 0.16}, White, Wall});
    }
    // The lintels don't go through FloorWall: they hang above the doorways, and lines for them
    // would close these in the plan. At the front the plan stays open from x = -1.95 to 1.95,
    // which is just the lintel's width of 3.9.
    shop.Add({
        {"Ambang atas pintu koperasi", {0, 3.38, -6.875}, {3.9, 0.95, 0.25}, White, Wall},
        {"Pelindung dinding gudang", {0, 0.63, 3.1}, {7.05, 0.5, 0.04}, "AFBDB6", PairX(5.3)},
        {"Ambang atas pintu gudang", {0, 3.2, 3.2}, {3.65, 0.4, 0.16}, White, Wall},
        {"Ambang atas pintu bongkar", {0, 3.45, 6.875}, {3.65, 0.8, 0.25}, White, Wall},
    });
    for (const CoopDoorway& doorway : Doorways) CoopDoorFrame(shop, doorway);
}

void CoopStorefront(const FacilityParts& shop, const engine::MaterialPtr& glass) {
    shop.Add({
        {"Pilar teras merah putih koperasi", {0, 1.73, -8.55}, {0.26, 3.06, 0.26}, White, Blocking | PairX(8.2)},
        {"Kaki pilar teras koperasi", {0, 0.44, -8.55}, {0.3, 0.48, 0.3}, Red, PairX(8.2)},
        {"Aksen pilar merah koperasi", {0, 2.86, -8.55}, {0.28, 0.52, 0.28}, Red, PairX(8.2)},
        {"Bingkai fasad koperasi", {0, 2.05, -7.05}, {0.3, 3.7, 0.32}, Red, PairX(8.64)},
        {"Lis merah samping gerai koperasi", {0, 3.56, 0}, {0.045, 0.18, 13.8}, Red, PairX(9.012)},

        {"Kusen daun pintu geser", {0, 1.62, -7.14}, {0.04, 2.59, 0.07}, Frame, PairX(2.45) | PairX(0.53)},
        {"Gagang pintu kaca koperasi", {0, 1.42, -7.2}, {0.035, 0.43, 0.06}, Frame, PairX(2.15)},
        {"Strip kaca keselamatan koperasi", {0, 1.37, -7.13}, {1.01, 0.035, 0.014}, White, PairX(2.45)},

        {"Papan nama koperasi merah putih", {0, 3.75, -7.84}, {17.5, 0.98, 0.18}, Red},
        {"Penyangga papan nama koperasi", {0, 3.75, -7.45}, {0.09, 0.1, 0.85}, Frame, Metal | PairX(7.6)},
        {"Garis putih papan nama koperasi", {0, 3.285, -7.94}, {17.52, 0.06, 0.026}, White},
        {"Papan layanan koperasi", {0, 2.81, -7.08}, {3.52, 0.23, 0.08}, White},
    });
    // The leaves are fixed in the open position: centred at 2.45 and 1.05 wide, they reach in to x
    // = 1.925, outside the doorway's edge at 1.8. The stiles in the table above, 0.53 to either
    // side of 2.45, have to move with them.
    for (const float side : Sides) {
        CoopGlass(shop, glass, "Daun pintu kaca geser terparkir", {2.45f * side, 1.62, -7.1}, {1.05, 2.55, 0.035});
    }
    // Lettering sits just in front of its board, or the board would hide it: the name board's face
    // is at -7.84 - 0.09 = -7.93, and its text at -7.946.
    const SignTable signs = {
        {"KOPERASI DESA MERAH PUTIH", {0, 3.9, -7.946}, 0.105, Cream, {16.92, 0.49}},
        {"SUKARASA", {0, 3.47, -7.946}, 0.057, Cream, {16.92, 0.25}},
        {"GERAI SEMBAKO & HASIL DESA", {0, 2.815, -7.128}, 0.024, Frame},
    };
    CoopSigns(shop, signs);
}

/// The loading door with its shutter rolled up, and the store room's vents.
void CoopRearShutter(const FacilityParts& shop) {
    // Shared by the vents and their slats, so that the two stay together in the middle of each
    // rear wall.
    const PartTraits vents = PairX(5.3);
    shop.Add({
        {"Rumah rolling door bongkar koperasi", {0, 3.63, 7.02}, {3.64, 0.34, 0.34}, Frame, Metal},
        {"Rolling door bongkar terbuka", {0, 3.32, 7.025}, {3.37, 0.42, 0.055}, Frame, Metal},
        {"Bilah rolling door bongkar koperasi", {0, 3.13, 7.067}, {3.37, 0.025, 0.035}, Frame, Row(5, {0, 0.084, 0})},
        {"Rel rolling door bongkar koperasi", {0, 1.66, 7.02}, {0.055, 2.88, 0.075}, Frame, Metal | PairX(1.77)},
        {"Pelindung sudut bongkar koperasi", {0, 0.69, 7.045}, {0.16, 0.95, 0.12}, Red, PairX(1.96)},
        {"Lubang ventilasi gudang koperasi", {0, 3.47, 7.024}, {1.5, 0.35, 0.055}, Frame, vents},
        {"Kisi ventilasi gudang koperasi",
         {0, 3.34, 7.059},
         {1.53, 0.043, 0.075},
         "AAB1AB",
         vents | Row(4, {0, 0.085, 0})},
    });
    CoopSigns(shop, {{"AKSES BONGKAR • JANGAN DIHALANGI", {0, 3.54, 7.215}, 0.027, Frame, {0, 0}, FacingRear}});
}

/// A framed board. The sign's position and area are the board's.
void CoopNotice(const FacilityParts& shop, FacilitySign sign, std::string_view background = White) {
    const Vec2 size = sign.area;
    // The way the sign faces: -z at yaw 0, +z at FacingRear. The offsets of frame and text follow
    // it, so one table serves either wall.
    const Vec3 outward = Yaw(sign.yaw) * Axis::Back;
    const Vec3 frame = sign.position + outward * 0.018f;
    shop.Add({
        {"Papan informasi gerai koperasi", sign.position, {size, 0.025}, background},
        {"Bingkai papan informasi koperasi", frame, {0.045, size.y + 0.04f, 0.04}, Frame, PairX(size.x / 2)},
        {"Bingkai papan informasi koperasi", frame, {size.x, 0.045, 0.04}, Frame, PairY(size.y / 2)},
    });
    // The text lies between the board's face, 0.0125 out from its middle, and the frame's front at
    // 0.038. Its area shrinks to keep it off the frame: a board of 1.55 by 0.84 leaves 1.41 by
    // 0.72.
    sign.position += outward * 0.036f;
    sign.area -= Vec2(0.14, 0.12);
    CoopSigns(shop, {sign});
}

void Notices(const FacilityParts& shop) {
    constexpr std::string_view Harvest = "HASIL PANEN DESA\nBeras • Sayur segar\nDari petani Sukarasa";
    constexpr std::string_view Prices =
        "BAHAN MBG / PORSI\nBeras  Rp 1.800\nTempe  Rp 1.800\nAyam  Rp 4.100\nSayur  Rp 1.500";
    constexpr std::string_view Invitation = "BELANJA DI KOPERASI\nKebutuhan dapur\nProduk warga desa";
    constexpr std::string_view Store = "GUDANG HASIL DESA\nPenerimaan & penyimpanan pangan";
    CoopNotice(shop, {Harvest, {-4.2, 1.51, -7.12}, 0.031, Frame, {1.55, 0.84}});
    CoopNotice(shop, {Prices, {4.7, 1.51, -7.12}, 0.031, Frame, {1.85, 1.02}});
    CoopNotice(shop, {Invitation, {7.6, 1.51, -7.12}, 0.026, Cream, {1.35, 0.87}}, Red);
    CoopNotice(shop, {Store, {-5.75, 2.47, 7.024}, 0.03, Frame, {2.7, 0.58}, FacingRear});
    CoopNotice(shop, {"STOK MASUK • PUTAR STOK LAMA", {6.95, 2.87, 3.087}, 0.025, Frame, {2.28, 0.39}});
}

/// The stock board, the clock and the sign over the store room's door.
void WallFurniture(const FacilityParts& shop) {
    // Each layer lies a little nearer to the viewer, toward -z, so that none hides the next. The
    // clock's face is a flat cylinder, turned 90 degrees about x to show its round side.
    shop.Add({
        {"Papan catatan persediaan", {7.25, 2.1, 6.7}, {1.8, 1.05, 0.05}, "AD8057"},
        {"Daftar persediaan", {7.25, 2.1, 6.665}, {1.55, 0.82, 0.02}, "F8F1DD"},
        {"Baris daftar persediaan", {7.25, 2.36, 6.646}, {1.1, 0.025, 0.012}, "87979F", Row(4, {0, -0.16, 0})},
        {"Jam dinding koperasi", {-2.8, 2.83, 3.09}, {0.5, 0.5, 0.04}, "233E37"},
        {"Muka jam koperasi", {-2.8, 2.83, 3.055}, {0.43, 0.013, 0.43}, Cream, Cylinder | Turned(90, 0, 0)},
        {"Jarum jam koperasi", {-2.8, 2.9, 3.03}, {0.018, 0.16, 0.012}, "233E37"},
    });
    CoopSigns(shop, {{"Gudang", {0, 3.21, 3.06}, 0.055, "233E37"}});
}

}  // namespace

engine::Node& CooperativeBuilding(WorldSite& site, engine::Node& lot) {
    const FacilityParts shop(site, lot.CreateChild("Koperasi • ruang belanja dan gudang"));
    const engine::MaterialPtr glass = CooperativeGlass(site.kit.Materials());
    Base(shop);
    Walls(shop, glass);
    CoopStorefront(shop, glass);
    CoopRearShutter(shop);
    Notices(shop);
    CoopFittings(shop);
    WallFurniture(shop);

    // The roof has a layer of its own because site.interior lists a whole node: any part added to
    // this layer is listed along with it.
    const FacilityParts roof = shop.Layer("Atap koperasi • lepas pada tampilan wilayah");
    site.interior.emplace_back(roof.Parent());
    CoopRoof(roof);

    engine::Node& lamp = shop.Parent().CreateChild("Cahaya koperasi", {0, 3.4, -1});
    lamp.Add<engine::Light>(engine::LightType::Point, Color::Hex("F4F7FF"), 2.6f, 17.f);
    return shop.Parent();
}

}  // namespace lumora
