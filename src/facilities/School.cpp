/*
 * Builds a school from tables of named parts, each placed in a local frame along the plan's depth,
 * with the porch toward -z and the back toward +z. SchoolBuilding reads the plan from the title,
 * creates one node under the lot and hands both to every step, so all parts share the same
 * measurements and parent. The steps here make floor, ceiling, walls and porch; classrooms, roof
 * and yard come from their own builders.
 */
#include "facilities/School.h"

#include "facilities/FacilitySigns.h"
#include "facilities/school/SchoolClassrooms.h"
#include "facilities/school/SchoolRoof.h"
#include "facilities/school/SchoolYard.h"

namespace lumora {
namespace {

using namespace parts;
using namespace school;

void FloorAndCeiling(const FacilityParts& school, const SchoolPlan& plan) {
    constexpr PartTraits SmoothPlaster = Finished({"clean_plaster", "", 1, 0.25, 0, 0.18});
    const float front = plan.porch - 0.13f;
    // The slab reaches 0.13 beyond the porch line and 0.25 beyond the back wall. With the porch at
    // -6 and the back at 4 it starts at -6.13 and is 10.38 deep.
    const float depth = plan.back + 0.25f - front;
    school.At({0, 0, front})
        .Add({
            {"Lantai kelas dan beranda",
             {0, 0.1, depth / 2},
             {plan.Length() + 0.4f, 0.2, depth},
             "D6D4CC",
             Ceramic | Blocking},
            {"Anak tangga beranda", {0, 0.055, -0.18}, {4.6, 0.11, 0.42}, "C3C8BE", Concrete | Blocking},
            {"Plafon kelas dan beranda",
             {0, 3.39, depth / 2},
             {plan.Length() + 0.26f, 0.085, depth},
             "F1EEE4",
             SmoothPlaster},
        });
}

void Walls(const FacilityParts& school, const SchoolPlan& plan) {
    const float length = plan.Length();
    const float depth = plan.back - plan.front;
    const std::string_view trim = plan.kind.trim;
    const PartTraits masonry = Plaster | Blocking;
    const PartTraits downpipes = Metal() | PairX(length / 2 + 0.25f);
    // The painted band is centred 0.105 from the wall's middle and is 0.025 thick, so it stands
    // 0.0175 proud of the wall's face at 0.1 and the two surfaces do not coincide.
    school.At({0, 0, plan.back})
        .Add({
            {"Dinding belakang tiga kelas", {0, 1.85, 0}, {length, 3.3, 0.2}, WallColor, masonry},
            {"Cat hijau dinding belakang", {0, 0.62, 0.105}, {length, 0.85, 0.025}, trim, Plaster},
            {"Talang turun sekolah", {0, 1.8, 0.18}, {0.075, 3.28, 0.075}, "D5D8D2", downpipes},
            {"Sambungan talang turun", {0, 3.4, 0.38}, {0.075, 0.075, 0.475}, "D5D8D2", downpipes},
        });
    // This frame sits midway between front and back, so side walls and partitions need no z
    // offset. The partitions at half a room's width to either side leave the middle classroom
    // centred on x = 0.
    school.At({0, 0, plan.front + depth / 2})
        .Add({
            {"Dinding samping kelas", {0, 1.85, 0}, {0.2, 3.3, depth}, WallColor, masonry | PairX(length / 2)},
            {"Cat hijau dinding samping",
             {0, 0.62, 0},
             {0.025, 0.85, depth},
             trim,
             Plaster | PairX(length / 2 + 0.11f)},
            {"Sekat ruang kelas 1", {-plan.RoomWidth() / 2, 1.85, 0}, {0.16, 3.3, depth}, WallColor, masonry},
            {"Sekat ruang kelas 2", {plan.RoomWidth() / 2, 1.85, 0}, {0.16, 3.3, depth}, WallColor, masonry},
        });
}

// Heights count from the bench's own floor, so the caller has to lift it onto the slab. The legs
// spread with the width: 0.665 from the middle for a bench of 1.9.
void SchoolBench(const FacilityParts& bench, float width) {
    const PartTraits legs = Metal() | PairX(0.35f * width);
    bench.Add({
        {"Bangku tunggu beranda", {0, 0.42, 0}, {width, 0.1, 0.4}, "E6D2B0", Oak(1.5)},
        {"Sandaran bangku beranda", {0, 0.77, 0.16}, {width, 0.4, 0.07}, "E6D2B0", Oak(1.5)},
        {"Kaki bangku beranda", {0, 0.2, 0}, {0.1, 0.4, 0.34}, "7E9381", legs | Blocking},
        {"Upright sandaran bangku beranda", {0, 0.49, 0.16}, {0.06, 0.98, 0.06}, "7E9381", legs},
    });
}

void Porch(const FacilityParts& school, const SchoolPlan& plan) {
    constexpr float RafterGap = 2.1f;
    const float length = plan.Length();
    const FacilityParts edge = school.At({0, 0, plan.porch});
    for (const float x : {0.48f * length, plan.RoomWidth()}) {
        edge.Add({
            {"Tiang beranda sekolah", {0, 1.84, 0.2}, {0.19, 3.3, 0.19}, "F2EDDC", Plaster | Blocking | PairX(x)},
            {"Kaki tiang beranda", {0, 0.55, 0.2}, {0.23, 0.7, 0.23}, plan.kind.trim, Plaster | PairX(x)},
        });
    }
    const float depth = plan.front - plan.porch;
    // The row starts at the left end and the count is rounded down before one is added: a length
    // of 20 gives 9 + 1 = 10 rafters, the last 18.9 from the first.
    const PartTraits rafters = Oak(1.3) | Row(static_cast<int>(length / RafterGap) + 1, {RafterGap, 0, 0});
    edge.Add({
        {"Balok beranda teduh", {0, 3.4, 0.2}, {length + 0.6f, 0.18, 0.2}, "E8E2CD", Plaster},
        {"Kasau kayu beranda", {-length / 2, 3.35, depth / 2}, {0.08, 0.09, depth + 0.3f}, "E2DBC4", rafters},
    });
    // The 0.2 is the top of the floor slab, which is centred at 0.1 and 0.2 thick.
    for (const float side : Sides)
        SchoolBench(edge.At({side * plan.RoomWidth(), 0.2, 0.67}), plan.compact ? 1.3f : 1.9f);
    SchoolSign(edge, plan.kind.porchText, {0, 3.06, 0.075}, {length - 0.5f, 0.35}, "344A3A");
}

}  // namespace

engine::Node& SchoolBuilding(WorldSite& site, engine::Node& lot, std::string_view title) {
    const SchoolPlan plan = SchoolPlan::For(title);
    const FacilityParts school(site, lot.CreateChild(std::string("Sekolah Indonesia • ").append(title)));
    FloorAndCeiling(school, plan);
    Walls(school, plan);
    for (int room = 0; room < 3; ++room) SchoolClassroom(school, plan, room);
    Porch(school, plan);
    SchoolHipRoof(school, plan);
    SchoolYard(school, plan, title);
    return school.Parent();
}

}  // namespace lumora
