/*
 * Furnishes the kitchen room by room: stove, worktops, meal trays, sinks, racks, refrigerators and
 * the office. Positions are in the building's coordinates, with the floor's surface at y = 0.2 and
 * the tops of the work tables at 1.1, so whatever rests on them depends on those heights. Where a
 * group is placed with `At({x, 0, 0})`, only x is relative and the y and z in its list are still
 * the building's. Most parts are built and then left alone; the steam is listed with the site, and
 * the ready meals are built hidden and handed back to the caller.
 */
#include "facilities/kitchen/KitchenRooms.h"

#include "facilities/FacilitySigns.h"
#include "region/FacilityLayout.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace parts;

// The kitchen's finish and the kit's bevelled box both go by these three colours.
constexpr std::string_view Steel = "BDC8CD";
constexpr std::string_view BrightSteel = "DCE3E6";
constexpr std::string_view DarkSteel = "87979F";

// `Closed` is a solid cabinet down to the floor; `Open` shows legs and a low shelf around an
// invisible volume of the same size.
enum class TableBase { Open, Closed };

// The top spans y = 1.03 to 1.1 and overhangs the base by 0.05 m on each side. `center` and `size`
// are x and z, and `size` is that of the top, so the base and legs shrink with it.
void KitchenWorkTable(const FacilityParts& building, const std::string& name, Vec2 center, Vec2 size, TableBase base) {
    const FacilityParts table = building.At(FromXZ(center));
    const bool closed = base == TableBase::Closed;
    table.Add({
        {name, {0, 1.065, 0}, FromXZ(size, 0.07), Steel},
        {name + " ruang kerja",
         {0, 0.645, 0},
         FromXZ(size - 0.1f, 0.88),
         closed ? DarkSteel : "829393",
         closed ? Blocking : Invisible},
    });
    if (closed) return;
    // The two pairs combine into four legs. For the 4 by 1.25 m preparation table they stand at x
    // = ±1.85 and z = ±0.485 from its middle, inside the edge of the top.
    const PartTraits corners = PairX(size.x / 2 - 0.15f) | PairZ(size.y / 2 - 0.14f);
    table.Add({
        {"Rak bawah meja", {0, 0.43, 0}, {size.x - 0.15f, 0.06, size.y - 0.14f}, DarkSteel},
        {"Kaki meja tubular", {0, 0.64, 0}, {0.075, 0.83, 0.075}, Steel, corners},
    });
}

// `center` is the middle of the tray's underside, so a tray placed at y = 1.1 rests on a work
// table. Everything hangs under one new node, which is returned so that the caller can hide or
// show the tray together with its food.
engine::Node& KitchenMealTray(const FacilityParts& parent, Vec3 center, bool filled) {
    const FacilityParts tray = parent.Group(filled ? "Porsi makanan siap" : "Wadah makan bersih", center);
    tray.Add({
        {"Wadah makan", {0, 0.015, 0}, {0.82, 0.03, 0.47}, Steel},
        {"Bibir tray panjang", {0, 0.054, 0}, {0.82, 0.065, 0.025}, BrightSteel, PairZ(0.222)},
        {"Bibir tray pendek", {0, 0.054, 0}, {0.025, 0.065, 0.43}, BrightSteel, PairX(0.398)},
        {"Sekat tray", {0.02, 0.045, 0}, {0.025, 0.05, 0.43}, DarkSteel},
        {"Sekat tray", {0.21, 0.045, 0.04}, {0.36, 0.05, 0.02}, DarkSteel},
    });
    // The dividers leave three compartments: rice fills the left half, the side dish lies at the
    // front right and the vegetables at the back right, with the orange piece between the two
    // green ones.
    if (filled) {
        tray.Add({
            {"Nasi berbentuk gundukan", {-0.19, 0.03, 0}, {0.175, 0.1, 0.17}, "F5F1DF", Mound},
            {"Potongan lauk", {0.21, 0.068, -0.1}, {0.25, 0.056, 0.13}, "BE8450", Turned(0, 11, 0)},
            {"Sayuran dalam tray", {0.21, 0.034, 0.13}, {0.053, 0.037, 0.058}, "729A57", Mound | PairX(0.09)},
            {"Sayuran dalam tray", {0.21, 0.034, 0.13}, {0.053, 0.037, 0.058}, "D9A05B", Mound},
        });
    }
    return tray.Parent();
}

/// An oven, and a burner with a steaming pot on it.
void BurnerStation(const FacilityParts& station, std::string_view broth) {
    station.Add({
        {"Pintu oven", {0, 0.56, -0.75}, {1.9, 0.55, 0.09}, Steel},
        {"Jendela oven", {0, 0.52, -0.81}, {1.4, 0.28, 0.035}, "30494B"},
        {"Handle oven", {0, 0.76, -0.92}, {1.35, 0.06, 0.06}, BrightSteel},
        {"Dudukan tungku", {0, 1.17, 0}, {1.13, 0.045, 1.13}, "2C3737", Cylinder},
        {"Kisi tungku", {-0.33, 1.21, 0}, {0.042, 0.038, 1.08}, "5D6F72", Row(3, {0.33, 0, 0})},
        {"Panci berdinding ganda", {0, 1.22, 0}, {1, 1, 1}, Steel, Stockpot},
        {"Isi panci", {0, 1.67, 0}, {0.825, 0.023, 0.825}, broth, Cylinder},
        {"Dudukan gagang panci", {0, 1.56, 0}, {0.08, 0.11, 0.16}, DarkSteel, PairX(0.46)},
        {"Gagang panci", {0, 1.56, 0}, {0.12, 0.075, 0.29}, "2C3737", PairX(0.56)},
    });
    // Steps of 2.4 radians, about 138 degrees, scatter the seven pieces around a circle without
    // any two landing on the same spot. They float at y = 1.7, just above the broth at 1.67; even
    // ones are orange and odd ones green.
    for (int i = 0; i < 7; ++i) {
        const Vec3 afloat{0.25f * std::cos(2.4f * i), 1.7, 0.25f * std::sin(2.4f * i)};
        station.Add({"Potongan bahan dalam panci", afloat, {0.11, 0.035, 0.075}, i % 2 ? "729A57" : "D89D57"});
    }
    // Each puff is added on its own because its node is needed for the site's list. Two puffs a
    // station make four for the whole stove.
    for (const Vec3 puff : {Vec3(0, 2.05, 0), Vec3(0.12, 2.37, 0)}) {
        station.Site().steam.emplace_back(
            station.Add({"Uap masakan", puff, {0.15, 0.35, 0.15}, "E9EDE4", Mound | Steam}));
    }
}

void Trolley(const FacilityParts& trolley) {
    // Shared by the posts and the wheels, so that each wheel sits under its post. The wheels are
    // cylinders tipped by 90 degrees, which lays their axles along x.
    const PartTraits corners = PairX(0.4) | PairZ(0.55);
    trolley.Add({
        {"Troli pengiriman", {0, 0.85, 0}, {0.95, 0.08, 1.25}, Steel},
        {"Rak bawah troli", {0, 0.43, 0}, {0.95, 0.06, 1.25}, DarkSteel},
        {"Tiang troli", {0, 0.73, 0}, {0.05, 0.96, 0.05}, Steel, corners},
        {"Roda troli", {0, 0.31, 0}, {0.14, 0.035, 0.14}, "42534C", corners | Cylinder | Turned(0, 0, 90)},
    });
}

// Returns the node it was given, so that a part can be built, hidden and stored in one expression.
engine::Node& Hidden(engine::Node& node) {
    node.SetActive(false);
    return node;
}

}  // namespace

void KitchenCooking(const FacilityParts& building) {
    KitchenWorkTable(building, "Kompor industri stainless", {-17.6, 18.4}, {4.7, 1.4}, TableBase::Closed);
    // Shared by the knobs and their pointers to keep them paired. Four steps of 1.03 from x =
    // -19.15 end at -16.06, centred on the stove's middle at -17.6.
    const PartTraits knobs = Row(4, {1.03, 0, 0});
    building.Add({
        {"Meja kompor", {-17.6, 1.105, 18.4}, {4.82, 0.09, 1.48}, Steel},
        {"Pelindung percikan kompor", {-17.6, 1.46, 19.05}, {4.7, 0.7, 0.07}, DarkSteel},
        {"Panel kendali", {-17.6, 0.93, 17.665}, {4.45, 0.22, 0.08}, "46646A"},
        {"Kenop kompor", {-19.15, 0.93, 17.58}, {0.14, 0.045, 0.14}, "28383B", knobs | Cylinder | Turned(90, 0, 0)},
        {"Penunjuk kenop", {-19.15, 0.97, 17.53}, {0.018, 0.055, 0.017}, BrightSteel, knobs},
        {"Hood ekstraksi", {-17.6, 2.94, 18.48}, {5.1, 0.43, 1.85}, Steel},
        {"Bibir hood", {-17.6, 2.71, 18.48}, {5.15, 0.09, 1.9}, DarkSteel},
        {"Filter hood", {-19.8, 2.675, 18.48}, {0.23, 0.035, 1.55}, "5A7277", Row(11, {0.44, 0, 0})},
        {"Saluran ekstraksi", {-17.6, 3.68, 18.48}, {0.82, 1.08, 0.7}, DarkSteel},
    });
    // The stations stand 1.2 m to either side of the stove's middle. Their oven doors are 1.9 m
    // wide, which leaves 0.5 m between them.
    BurnerStation(building.At({-18.8, 0, 18.4}), "DECB82");
    BurnerStation(building.At({-16.4, 0, 18.4}), "CAAA65");
}

void KitchenPreparation(const FacilityParts& building) {
    KitchenWorkTable(building, "Meja persiapan bahan", {-7.4, 14.8}, {4, 1.25}, TableBase::Open);
    for (const float x : {-8.5f, -6.4f}) {
        building.At({x, 0, 0}).Add({
            {"Talenan", {0, 1.145, 14.53}, {0.94, 0.04, 0.58}, "C8AD77"},
            {"Bilah pisau", {0.08, 1.181, 14.5}, {0.31, 0.018, 0.057}, BrightSteel, Turned(0, 22, 0)},
            {"Gagang pisau", {-0.145, 1.18, 14.59}, {0.19, 0.04, 0.065}, "4D625C", Turned(0, 22, 0)},
            {"Potongan wortel", {0.13, 1.184, 14.7}, {0.05, 0.024, 0.055}, "DF9A4B", Row(5, {0.065, 0, 0})},
        });
    }
    // One row for jars, lids and labels, so they stay lined up at x = -9.18, -8.95 and -8.72.
    const PartTraits jars = Row(3, {0.23, 0, 0});
    building.Add({
        {"Wadah sayur persiapan", {-7.38, 1.19, 15.17}, {1.23, 0.15, 0.43}, BrightSteel},
        {"Rak bumbu stainless", {-8.95, 1.5, 15.26}, {0.78, 0.04, 0.25}, Steel},
        {"Wadah bahan kering", {-9.18, 1.28, 15.22}, {0.16, 0.28, 0.16}, "E8DFBA", jars},
        {"Tutup wadah", {-9.18, 1.43, 15.22}, {0.18, 0.04, 0.18}, "55736A", jars},
        {"Label bahan", {-9.18, 1.29, 15.13}, {0.12, 0.07, 0.015}, "F6F2DE", jars},
    });
    // The leaves run from x = -7.9 to -6.86, within the container's 1.23 m, and lie just above its
    // rim at y = 1.265. Alternating depth and colour and a growing turn keep the row from looking
    // regular.
    for (int i = 0; i < 9; ++i) {
        const Vec3 leaf{-7.9f + 0.13f * i, 1.28, i % 2 ? 15.21 : 15.16};
        const char* green = i % 2 ? "7FAC60" : "5F9156";
        building.Add({"Sayur segar", leaf, {0.13, 0.065, 0.075}, green, Mound | Turned(0, 37.f * i, 0)});
    }
}

ReadyMealDisplay KitchenPacking(const FacilityParts& building, const FacilityParts& meals) {
    KitchenWorkTable(building, "Permukaan meja stainless", {-4.7, 8.8}, {5.8, 1.2}, TableBase::Open);
    building.Add({"Rak kemasan bersih", {-1.2, 0.75, 9.7}, {1.2, 1.1, 1.1}, "D7DED8", Blocking});
    // Fifteen clean trays in three bundles. Trays nest 6 mm apart within a bundle, and the next
    // bundle starts 34 mm above the last tray of the one before: 1.374, then 1.408. They belong to
    // the building and aren't part of the display that is returned.
    for (int bundle = 0; bundle < 3; ++bundle) {
        for (int i = 0; i < 5; ++i) KitchenMealTray(building, {-1.2, 1.35 + 0.058 * bundle + 0.006 * i, 9.7}, false);
    }
    Trolley(building.At({0.8, 0, 7.3}));

    // Collects what the caller needs to change the display later: the root, the trays, the caption
    // and the boxes. The board behind the caption is left out, since it only goes with the root.
    ReadyMealDisplay display{.readyMealRoot = meals.Parent()};
    // Ten filled trays, listed front row first and by rising x within a row, from -6.77 to -2.77.
    // All start hidden. Whoever shows them by count fills the table in this order, so changing the
    // loops changes which trays appear first.
    for (const float z : {8.48f, 9.07f}) {
        for (int i = 0; i < 5; ++i) {
            display.readyMealTrays.emplace_back(Hidden(KitchenMealTray(meals, {-6.77 + i, 1.1, z}, true)));
        }
    }
    meals.Add({"Papan makanan siap", {-4.7, 1.58, 9.41}, {3.5, 0.28, 0.035}, "2F7869"});
    display.readyMealCaption =
        SupplySign(meals.Site().kit, "", meals.Local({-4.7, 1.58, 9.385}), 0.027, "FFFCEB", meals.Parent());
    // The boxes stand on the trolley placed above, whose deck ends at y = 0.89, and share its x
    // and z. The lower one comes first in the list, so showing them in order never leaves the
    // upper one floating.
    for (const float y : {0.98f, 1.18f}) {
        engine::Node& box = meals.Add({"Kotak makanan siap kirim", {0.8, y, 7.3}, {0.76, 0.19, 1}, "E6DBC0"});
        display.readyMealBoxes.emplace_back(Hidden(box));
    }
    return display;
}

void KitchenWashing(const FacilityParts& building) {
    KitchenWorkTable(building, "Bak cuci", {-18.95, 9.7}, {4.8, 1.3}, TableBase::Closed);
    // Nothing is cut out of the worktop. Each basin is a thin dark plate on it, with the water's
    // surface 3 mm higher at 1.116 and the rims standing up to 1.19, which gives the look of
    // depth. Keep these heights apart, or the surfaces will flicker.
    for (const float x : {-20.17f, -17.74f}) {
        building.At({x, 0, 0}).Add({
            {"Cekungan bak", {0, 1.105, 9.7}, {1.55, 0.016, 0.93}, "536E73"},
            {"Air dalam bak", {0, 1.112, 9.7}, {1.34, 0.008, 0.73}, "86BEC5"},
            {"Bibir bak cuci", {0, 1.15, 9.7}, {0.05, 0.08, 1}, BrightSteel, PairX(0.76)},
            {"Bibir bak cuci", {0, 1.15, 9.7}, {1.55, 0.08, 0.05}, BrightSteel, PairZ(0.48)},
            {"Leher kran", {0, 1.38, 10.19}, {0.06, 0.53, 0.06}, Steel},
            {"Kran", {0, 1.63, 10.03}, {0.06, 0.06, 0.34}, BrightSteel},
            {"Ujung kran", {0, 1.58, 9.87}, {0.06, 0.14, 0.06}, Steel},
            {"Tuas kran", {0.14, 1.21, 10.18}, {0.23, 0.045, 0.045}, DarkSteel},
        });
    }
    // The drain lies on the floor, with its channel starting at y = 0.2. Its 24 bars run from x =
    // -21.1 to -16.73, inside the channel's 4.7 m.
    building.Add({
        {"Rak pengering alat", {-20.9, 1.21, 9.7}, {0.6, 0.15, 0.91}, DarkSteel},
        {"Pembagi rak pengering", {-21.1, 1.29, 9.7}, {0.035, 0.24, 0.84}, Steel, Row(4, {0.12, 0, 0})},
        {"Dispenser sabun", {-16.95, 1.38, 11.61}, {0.27, 0.4, 0.18}, "F5F1DF"},
        {"Label sanitasi", {-18.65, 1.9, 11.6}, {1.7, 0.38, 0.025}, "5E9C92"},
        {"Saluran lantai cuci", {-18.9, 0.208, 8.65}, {4.7, 0.016, 0.12}, "748785"},
        {"Kisi drainase", {-21.1, 0.218, 8.65}, {0.025, 0.013, 0.1}, "CFDAD5", Row(24, {0.19, 0, 0})},
    });
    KitchenSigns(building, {{"CUCI & SANITASI", {-18.65, 1.9, 11.57}, 0.044, "FFFCEB"}});
}

void KitchenStorage(const FacilityParts& building) {
    // The racks take their z from the facility's layout, so they follow it when it changes. Each
    // is stopped by one invisible box, and the thin posts and shelves are there to be seen; the
    // shelves stand at y = 0.43, 0.98, 1.53 and 2.08.
    for (const float x : {-20.f, -17.1f, -14.2f}) {
        building.At({x, 0, FacilityLayout::StockRackZ})
            .Add({
                {"Rak bahan • batas fisik", {0, 1.21, 0}, {2.35, 2, 0.75}, DarkSteel, Invisible},
                {"Tiang rak bahan", {0, 1.24, 0}, {0.06, 2.06, 0.06}, DarkSteel, PairX(1.115) | PairZ(0.315)},
                {"Rak bahan", {0, 0.43, 0}, {2.34, 0.055, 0.75}, Steel, Row(4, {0, 0.55, 0})},
            });
    }
    // The fronts are layered towards -z so that none hides the next: the body ends at z = 29.03,
    // the door at 28.95, the panel at 28.927, the display at 28.911 and its digits at 28.901.
    // Moving one layer means checking its neighbours.
    for (const float x : {-7.7f, -5.1f, -2.5f}) {
        building.At({x, 0, 0}).Add({
            {"Lemari pendingin", {0, 1.33, 29.62}, {1.5, 2.24, 1.18}, "AFBDB6", Blocking},
            {"Pintu pendingin", {0, 1.39, 28.993}, {1.35, 1.96, 0.085}, BrightSteel},
            {"Panel pendingin stainless", {0, 2.14, 28.941}, {1.28, 0.33, 0.028}, DarkSteel},
            {"Display suhu", {-0.3, 2.13, 28.918}, {0.27, 0.15, 0.015}, "294B4C"},
            {"Angka suhu", {-0.3, 2.13, 28.905}, {0.12, 0.025, 0.008}, "A2C98F"},
            {"Pegangan", {0.48, 1.39, 28.86}, {0.065, 0.52, 0.075}, "55736F"},
            {"Ventilasi pendingin", {-0.46, 0.4, 28.94}, {0.13, 0.045, 0.018}, "5A7277", Row(5, {0.23, 0, 0})},
        });
    }
    building.Add({"Papan penerimaan", {-20, 2.6, 24.13}, {2.7, 0.53, 0.035}, "5B857D"});
    // A sign without a yaw is read from -z. The receiving board hangs on the far side of its wall,
    // so its text lies on the +z face and is turned by 180; the {0, 0} is there only to reach that
    // last field.
    const SignTable signs = {
        {"PENYIMPANAN BAHAN", {-17.2, 2.85, 30.86}, 0.066, "2F7869"},
        {"TERIMA BAHAN", {-20, 2.6, 24.16}, 0.05, "FFFCEB", {0, 0}, 180},
    };
    KitchenSigns(building, signs);
}

void KitchenOffice(const FacilityParts& building) {
    const PartTraits drawers = Row(3, {0, 0.205, 0});
    // The invisible volume also fills the knee space between the desk's cabinet and its leg, so
    // the desk stops things as one block. The laptop's screen and its image need the same tilt:
    // left upright, the image would cut through the screen near its edge.
    building.Add({
        {"Meja administrasi", {-1.4, 0.96, 16.3}, {3.2, 0.1, 1.2}, "CEAB73"},
        {"Kabinet administrasi", {-2.45, 0.59, 16.3}, {0.73, 0.69, 1.07}, "E1D2B3", Blocking},
        {"Kaki meja administrasi", {0.05, 0.6, 16.3}, {0.09, 0.69, 1.05}, "55736A", Blocking},
        {"Volume meja administrasi", {-1.4, 0.61, 16.3}, {3.17, 0.7, 1.16}, "829393", Invisible},
        {"Laci administrasi", {-2.45, 0.38, 15.75}, {0.62, 0.18, 0.035}, "CAB992", drawers},
        {"Gagang laci", {-2.45, 0.42, 15.72}, {0.22, 0.025, 0.035}, "466B68", drawers},

        {"Laptop", {-1, 1.032, 16.16}, {0.78, 0.04, 0.53}, "435C60"},
        {"Layar laptop", {-1, 1.29, 16.38}, {0.77, 0.48, 0.035}, "2C4346", Turned(-12, 0, 0)},
        {"Isi layar laptop", {-1, 1.29, 16.345}, {0.67, 0.37, 0.012}, "779F99", Turned(-12, 0, 0)},
        {"Buku catatan", {-2.11, 1.04, 16}, {0.55, 0.05, 0.39}, "F4F0DA"},
        {"Sampul buku", {-2.11, 1.012, 16}, {0.59, 0.014, 0.42}, "5B857D"},
        {"Pena", {-2.11, 1.08, 16}, {0.28, 0.02, 0.026}, "294B4C"},

        {"Kursi administrasi", {0.5, 0.67, 17.15}, {0.57, 0.1, 0.55}, "5D847D"},
        {"Sandaran kursi", {0.5, 1.05, 17.36}, {0.57, 0.64, 0.075}, "5D847D"},
        {"Kaki kursi administrasi", {0.5, 0.42, 17.15}, {0.045, 0.43, 0.045}, "55736A", PairX(0.22) | PairZ(0.2)},

        {"Kabinet dokumen", {1.22, 1, 12.9}, {0.77, 1.58, 1}, "DDCEAD", Blocking},
        {"Pintu kabinet dokumen", {0.81, 0.46, 12.9}, {0.035, 0.4, 0.85}, "C3B28D", Row(3, {0, 0.47, 0})},
        {"Papan jadwal dapur", {0.9, 2.3, 21.075}, {1.65, 0.85, 0.04}, "E3DBBF"},
        {"Catatan jadwal", {0.9, 2.35, 21.035}, {1.47, 0.018, 0.01}, "8B9B8E", Row(3, {0, -0.16, 0})},
    });
    // Sits in the upper part of the board, above the three note lines, which step down from y =
    // 2.35 to 2.03.
    KitchenSigns(building, {{"JADWAL DAPUR", {0.9, 2.55, 21.045}, 0.049, "466B68", {1.45, 0.2}}});
}

void RuloSanitaryFinishes(const FacilityParts& building) {
    // The rail spans x = -10.5 to 1.7, inside the cold room, and clears the top of the wall's trim
    // at y = 0.58. The cooked zone's label fits on the piece of front wall between the two
    // doorways, from -10.8 to -7.
    building.Add({
        {"Pelindung dinding ruang dingin", {-4.4, 0.64, 30.847}, {12.2, 0.075, 0.055}, BrightSteel},
        {"Label zona bahan mentah", {-12.65, 2.85, 30.84}, {2, 0.35, 0.028}, "246880"},
        {"Label zona siap kemas", {-8.85, 2.35, 5.15}, {2.3, 0.35, 0.028}, "267D85"},
    });
    // Each text stands a little in front of its label: towards -z on the back wall, and towards
    // +z, with a yaw of 180, on the front wall.
    const SignTable signs = {
        {"BAHAN MENTAH", {-12.65, 2.85, 30.81}, 0.048, "FFFFFF", {1.78, 0.23}},
        {"AREA MAKANAN MATANG", {-8.85, 2.35, 5.175}, 0.034, "FFFFFF", {2, 0.23}, 180},
    };
    KitchenSigns(building, signs);
}

}  // namespace lumora
