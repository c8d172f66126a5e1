/*
 * Dresses the outside of the kitchen with canopies, signs, louvers, planters and a wash basin.
 * Three functions can be called separately, yet their parts line up through coordinates written
 * out in each. The front looks toward -z, so whatever must show on a board there has a slightly
 * smaller z than the board. Some parts go into the building's group and others into the roof's, as
 * each table's receiver shows.
 */
#include "facilities/kitchen/KitchenExterior.h"

#include "facilities/FacilitySigns.h"
#include "facilities/kitchen/KitchenWalls.h"

namespace lumora {
namespace {

using namespace parts;

void CanopyFraming(const FacilityParts& roof, float x, float width) {
    // Takes the middle and width of a canopy that KitchenExterior lays, so the calls must repeat
    // its numbers. Seven purlins at a sixth of the width reach from edge to edge: for 6.2 m they
    // run from -3.1 to 3.1 in steps of 1.03.
    roof.At({x, 0, 0}).Add({
        {"Balok depan kanopi RULO", {0, 3.025, 2.82}, {width, 0.14, 0.12}, "688089"},
        {"Balok belakang kanopi RULO", {0, 3.025, 4.92}, {width, 0.14, 0.12}, "688089"},
        {"Gording kanopi RULO", {-width / 2, 3.005, 3.94}, {0.045, 0.075, 2.15}, "BDC8CD", Row(7, {width / 6, 0, 0})},
        {"Lampu area masuk RULO", {0, 2.955, 4.45}, {1.2, 0.055, 0.17}, "F7FBF3"},
    });
}

void RuloLouver(const FacilityParts& building, WallLine line, Vec2 center, float width, float height) {
    // Five blades spread evenly about the middle, from -0.39 to 0.39 of the height. They tilt
    // about the axis along which the wall runs: x for a front wall, z for a side wall. A height of
    // 0.53 puts them about 0.10 apart.
    const PartTraits blades = Row(5, {0, 0.195f * height, 0}) | (line.alongX ? Turned(20, 0, 0) : Turned(0, 0, 20));
    building.At(line.Point(center.x, center.y))
        .Add({
            {"Bukaan louver RULO", {0, 0, 0}, line.Size(width, height, 0.055), "314F59"},
            {"Daun louver RULO", {0, -0.39f * height, 0}, line.Size(width - 0.11f, 0.035, 0.085), "BDC8CD", blades},
            {"Bingkai louver RULO", {0, 0, 0}, line.Size(width + 0.08f, 0.055, 0.09), "688089", PairY(height / 2)},
            {"Bingkai louver RULO",
             {0, 0, 0},
             line.Size(0.055, height, 0.09),
             "688089",
             Pair(line.Size(width / 2, 0, 0))},
        });
}

void InformationBoard(const FacilityParts& building) {
    building.Add({
        {"Papan informasi pelayanan RULO", {-21.04, 1.93, 4.79}, {1.38, 1.03, 0.085}, "226A7A"},
        {"Lembar informasi RULO", {-21.04, 1.87, 4.735}, {1.19, 0.69, 0.025}, "F4F7F2"},
    });
    // Each text lies just before its own backing: the heading at 4.728 before the board's face at
    // 4.7475, and the list at 4.715 before the sheet's face at 4.7225.
    KitchenSigns(
        building,
        {
            {"PELAYANAN MBG", {-21.04, 2.33, 4.728}, 0.034, "FFFFFF", {1.16, 0.16}},
            {"GIZI SEIMBANG\nAIR BERSIH\nSANITASI DAPUR", {-21.04, 1.87, 4.715}, 0.026, "226A7A", {0.97, 0.51}},
        });
}

void ReceivingDoor(const FacilityParts& building, const FacilityParts& roof) {
    // The board stands clear above the rain shield, which would hide it from anyone walking up to the door.
    constexpr float BoardHeight = 3.75f;
    building.Add({"Papan luar penerimaan bahan", {-22.18, BoardHeight, 25.7}, {0.065, 0.4, 2.45}, "246880"});
    // Turned by 90 degrees for the west wall, so here x is what sets the text before its board,
    // whose face is at -22.2125.
    KitchenSigns(building, {{"PENERIMAAN BAHAN", {-22.225, BoardHeight, 25.7}, 0.045, "FFFFFF", {2.15, 0.25}, 90}});
    const PartTraits braces = PairZ(1.5) | Turned(0, 0, 32);
    roof.Add({
        {"Pelindung hujan pintu bahan", {-22.7, 3.04, 25.7}, {1.45, 0.12, 3.35}, "688089"},
        {"Penyangga kanopi penerimaan", {-22.45, 2.88, 25.7}, {0.75, 0.055, 0.055}, "BDC8CD", braces},
    });
}

void RuloPlanter(const FacilityParts& building, float x, float z, float width) {
    const FacilityParts planter = building.At({x, 0, z});
    planter.Add({"Bak tanaman fasad RULO", {0, 0.28, 0}, {width, 0.45, 0.52}, "DAE3DE"});
    planter.AddSoil({"Tanah tanaman fasad RULO", {0, 0.51, 0}, {width - 0.13f, 0.035, 0.39}, "667553"}, "74644E");
    // A plant for each 0.38 m or part of it: 2.15 m gives 6, and 1.75 m gives 5.
    const int plants = static_cast<int>(std::ceil(width / 0.38f));
    for (int i = 0; i < plants; ++i) {
        // Spreads the plants over the middle 80 % of the box, from -0.4 to 0.4 of its width; at
        // 2.15 m that is 0.344 m apart. The max keeps a single plant from dividing by zero, and
        // that plant then stands at -0.4.
        const float along = width * (0.8f * i / std::max(plants - 1, 1) - 0.4f);
        const char* green = i % 2 ? "77A579" : "4D896B";
        planter.Add({"Tanaman daun fasad RULO", {along, 0.52, 0}, {0.23, 0.39, 0.19}, green, Mound | Leaves});
    }
}

}  // namespace

void KitchenExterior(const FacilityParts& building, const FacilityParts& roof) {
    // The facade is symmetrical about x = -10: the pillars and green panels stand 11.75 to either
    // side of it, at -21.75 and 1.75. The two entrances have their middles at -13 and -4.7, which
    // their paving, posts, boards and canopies share.
    building.Add({
        {"Pelataran masuk RULO", {-13, 0.055, 4.28}, {6.4, 0.13, 1.44}, "C9CEC4", Blocking},
        {"Pelataran muat RULO", {-4.7, 0.055, 4.12}, {6.1, 0.13, 1.76}, "C9CEC4", Blocking},
        {"Tiang kanopi RULO", {-13, 1.59, 3.48}, {0.095, 2.94, 0.095}, "55736A", Blocking | PairX(2.95)},
        {"Tiang kanopi RULO", {-4.7, 1.59, 3.48}, {0.095, 2.94, 0.095}, "55736A", Blocking | PairX(2.7)},
        {"Papan nama RULO", {-10, 4.63, 4.3}, {10, 1, 0.12}, "226A7A"},
        {"Dudukan papan nama RULO", {-10, 4.63, 4.44}, {0.13, 0.65, 0.27}, "688089", PairX(4.7)},
        {"Papan akses bersih", {-13, 2.88, 2.8}, {6.2, 0.3, 0.055}, "267D85"},
        {"Papan area muat", {-4.7, 2.88, 2.8}, {5.7, 0.3, 0.055}, "246880"},
        {"Pilar fasad RULO", {-10, 2.21, 4.86}, {0.42, 4.02, 0.37}, "DBDCCE", PairX(11.75)},
        {"Panel fasad hijau", {-10, 2.21, 4.65}, {0.3, 3.25, 0.075}, "267D85", PairX(11.75)},
        {"Pipa talang RULO barat", {-22.62, 2.18, 5.05}, {0.11, 4, 0.11}, "829A97"},
        {"Pipa talang RULO timur", {2.62, 2.18, 30.95}, {0.11, 4, 0.11}, "829A97"},
    });
    roof.Add({
        {"Kanopi pintu utama", {-13, 3.06, 3.94}, {6.2, 0.13, 2.2}, "688089"},
        {"Kanopi area muat", {-4.7, 3.06, 3.94}, {5.7, 0.13, 2.2}, "688089"},
        {"Talang tepi atap RULO", {-10, 4.19, 18}, {0.18, 0.16, 27.2}, "829A97", PairX(12.58)},
    });
    // The name and its subtitle share one board, whose face is at z = 4.24, and the two lower
    // signs hang before boards with their faces at 2.7725.
    const SignTable signs = {
        {"RULO SUKARASA", {-10, 4.8, 4.225}, 0.125, "FFFFFF", {9.4, 0.44}},
        {"RUMAH USAHA LAUK OLAHAN", {-10, 4.38, 4.224}, 0.042, "D4EBE7", {9.4, 0.2}},
        {"MASUK  •  AREA BERSIH", {-13, 2.88, 2.755}, 0.062, "FFFFFF", {5.8, 0.19}},
        {"AREA MUAT  •  MBG", {-4.7, 2.88, 2.755}, 0.061, "FFFFFF", {5.3, 0.19}},
    };
    KitchenSigns(building, signs);
}

void RuloFacadeDetails(const FacilityParts& building, const FacilityParts& roof) {
    // The strips leave out the two entrances: they cover x from -22 to -15.3, -10.7 to -7 and -2.4
    // to 2. The gaps are 4.6 m wide and centred on -13 and -4.7.
    for (const auto& [x, length] : {std::pair{-18.65f, 6.7f}, {-8.85f, 3.7f}, {-0.2f, 4.4f}}) {
        building.Add({
            {"Plint fasad bersih RULO", {x, 0.48, 4.84}, {length, 0.36, 0.055}, "D7E4E3"},
            {"Lis identitas RULO", {x, 0.7, 4.8}, {length, 0.055, 0.045}, "267D85"},
        });
    }
    CanopyFraming(roof, -13, 6.2);
    CanopyFraming(roof, -4.7, 5.7);
    // The first number of a louver's centre runs along its wall, so it is an x on this front wall
    // and a z on the two side walls below.
    RuloLouver(building, AtZ(4.8), {-20.1, 3.33}, 2.25, 0.53);
    RuloLouver(building, AtX(2.15), {9, 3.25}, 2.4, 0.65);
    RuloLouver(building, AtX(-22.15), {15.4, 3.25}, 2.3, 0.65);
    InformationBoard(building);
    ReceivingDoor(building, roof);
    RuloPlanter(building, -19.6, 4.26, 2.15);
    RuloPlanter(building, 0.57, 4.26, 1.75);
}

void RuloHandwash(const FacilityParts& building) {
    // Stands on the stretch of wall between the two entrances. The parts share x = -8.9 apart from
    // the soap dispenser, so moving the basin means changing each row and the sign below.
    building.Add({
        {"Wastafel luar RULO", {-8.9, 1.05, 4.54}, {1.28, 0.12, 0.54}, "BDC8CD"},
        {"Cekungan wastafel luar", {-8.9, 1.12, 4.52}, {0.93, 0.015, 0.34}, "597A84"},
        {"Kabinet wastafel luar", {-8.9, 0.7, 4.65}, {1.1, 0.56, 0.3}, "F2F5F1"},
        {"Leher kran wastafel luar", {-8.9, 1.23, 4.77}, {0.045, 0.37, 0.045}, "DCE3E6"},
        {"Kran wastafel luar", {-8.9, 1.395, 4.67}, {0.045, 0.045, 0.23}, "BDC8CD"},
        {"Dispenser sabun luar", {-8.45, 1.57, 4.74}, {0.2, 0.3, 0.13}, "F7FBF3"},
        {"Papan cuci tangan RULO", {-8.9, 2.14, 4.76}, {1.75, 0.56, 0.06}, "267D85"},
        {"Pedal wastafel luar", {-8.9, 0.27, 4.3}, {0.17, 0.045, 0.22}, "87979F"},
        {"Saluran wastafel luar", {-8.9, 0.67, 4.78}, {0.075, 0.66, 0.075}, "DCE3E6"},
    });
    KitchenSigns(building, {{"CUCI TANGAN\nSEBELUM MASUK", {-8.9, 2.14, 4.716}, 0.044, "FFFFFF", {1.52, 0.4}}});
}

}  // namespace lumora
