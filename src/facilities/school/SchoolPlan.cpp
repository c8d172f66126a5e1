/*
 * Picks a school's wording, colours and depths from its title and the width of its lot, as the one
 * source of measures for the builders.
 */
#include "facilities/school/SchoolPlan.h"

#include "world/Lots.h"

namespace lumora {
namespace {

constexpr SchoolKind Madrasah{"66895F", "51784D", "MADRASAH IBTIDAIYAH", {"KELAS 1", "KELAS 2", "KELAS 3"}};
constexpr SchoolKind Secondary{
    "668980", "52796D", "SEKOLAH MENENGAH PERTAMA", {"KELAS VII A", "KELAS VII B", "KELAS VII C"}};
constexpr SchoolKind Elementary{"77936B", "6C885C", "SEKOLAH DASAR", {"KELAS 1", "KELAS 2", "KELAS 3"}};

constexpr float NarrowestWideLot = 20;

}  // namespace

SchoolPlan SchoolPlan::For(std::string_view title) {
    // The space ends the prefix at a whole word; titles matching neither prefix become elementary
    // schools.
    const SchoolKind& kind = title.starts_with("MI ") ? Madrasah : title.starts_with("SMP ") ? Secondary : Elementary;
    const float width = SchoolSize(title).x;
    if (width < NarrowestWideLot) return {kind, width, true, 2, -1, -2.55f};
    return {kind, width, false, 5.1f, -2, -5.1f};
}

}  // namespace lumora
