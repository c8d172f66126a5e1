/*
 * A table of provinces built at compile time, with a lookup by code. The pickers and the map walk
 * it in its own order, so that order sets the rows of the lists and which pin is placed first. Its
 * texts are literals and the table lasts as long as the program, so references and pointers to
 * entries can be kept in callbacks.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace lumora {

struct ProvinceDefinition {
    std::string_view id;  ///< The two-digit code that profiles, rankings and occupancy carry.
    std::string_view name;
};

namespace ProvinceCatalog {

/// The ministry that keeps the official list of regions.
inline constexpr std::string_view SourceUrl = "https://www.kemendagri.go.id";
inline constexpr std::string_view VerifiedOn = "2026-10-09";

// The size is fixed by hand. One row too many does not compile, but one too few leaves a last
// entry with an empty code and name.
inline constexpr std::array<ProvinceDefinition, 38> All{{
    {"11", "Aceh"},
    {"12", "Sumatera Utara"},
    {"13", "Sumatera Barat"},
    {"14", "Riau"},
    {"15", "Jambi"},
    {"16", "Sumatera Selatan"},
    {"17", "Bengkulu"},
    {"18", "Lampung"},
    {"19", "Kepulauan Bangka Belitung"},
    {"21", "Kepulauan Riau"},
    {"31", "DKI Jakarta"},
    {"32", "Jawa Barat"},
    {"33", "Jawa Tengah"},
    {"34", "Daerah Istimewa Yogyakarta"},
    {"35", "Jawa Timur"},
    {"36", "Banten"},
    {"51", "Bali"},
    {"52", "Nusa Tenggara Barat"},
    {"53", "Nusa Tenggara Timur"},
    {"61", "Kalimantan Barat"},
    {"62", "Kalimantan Tengah"},
    {"63", "Kalimantan Selatan"},
    {"64", "Kalimantan Timur"},
    {"65", "Kalimantan Utara"},
    {"71", "Sulawesi Utara"},
    {"72", "Sulawesi Tengah"},
    {"73", "Sulawesi Selatan"},
    {"74", "Sulawesi Tenggara"},
    {"75", "Gorontalo"},
    {"76", "Sulawesi Barat"},
    {"81", "Maluku"},
    {"82", "Maluku Utara"},
    {"91", "Papua"},
    {"92", "Papua Barat"},
    {"93", "Papua Selatan"},
    {"94", "Papua Tengah"},
    {"95", "Papua Pegunungan"},
    {"96", "Papua Barat Daya"},
}};

/// Null for an unknown code.
constexpr const ProvinceDefinition* TryGet(std::string_view id) {
    // Compares the whole code, so "7" finds nothing although "71" exists.
    const auto found = std::ranges::find(All, id, &ProvinceDefinition::id);
    return found == All.end() ? nullptr : &*found;
}

}  // namespace ProvinceCatalog
}  // namespace lumora
