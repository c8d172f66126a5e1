/*
 * Words towns, places and distances for the map screens and for guidance on the way. The small
 * functions build on each other: `TownTitle` takes its name from `TownName` and its frame from
 * `PageTitle`, and short distances end in `HudCopy::Meters`. No state is kept, so the caller
 * decides whether a town is open and which level to show.
 */
#include "text/PlayerTextMap.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "text/PlayerTextDaily.h"
#include "text/PlayerTextWorld.h"

namespace lumora::PlayerText {

std::string HudCopy::Meters(int meters) {
    return fmt::format("{} m", meters);
}

namespace MapCopy {
namespace {

constexpr float Kilometer = 1000;

}  // namespace

const char* TownName(int town) {
    // Town 1 reads index 0 and town 2 index 1; a number below 1 has no entry.
    return WorldCopy::RegionNames.at(town - 1);
}

std::string PageTitle(std::string_view page) {
    return fmt::format("{} · {}", RegionCopy::AtlasTitle, page);
}

std::string TownTitle(int town) {
    return PageTitle(TownName(town));
}

std::string TownStatus(bool open, int level) {
    return open ? fmt::format("Layanan kota aktif · RULO level {}", level) : ServiceLocked(level);
}

std::string TownTabStatus(bool open, int level) {
    return fmt::format("{} · RULO level {}", open ? "Aktif" : "Butuh", level);
}

std::string TownCardStatus(bool open, int level) {
    return fmt::format("{} · level {}", open ? "Aktif" : "Butuh RULO", level);
}

std::string CurrentTown(int town) {
    return fmt::format("{}: {}", Player, TownName(town));
}

std::string LocationShortStatus(bool open, bool school, int level) {
    // Tested first, so a locked school shows the level it needs rather than its kind.
    if (!open) return fmt::format("Layanan RULO level {}", level);
    return school ? "Sekolah · layanan aktif" : "Lihat lokasi";
}

std::string LocationTown(int town) {
    return fmt::format("Lokasi: {}", TownName(town));
}

std::string ServiceLocked(int level) {
    return fmt::format("Layanan terkunci · membutuhkan RULO level {}", level);
}

std::string Distance(float meters) {
    // 1500 m is divided to 1.5 and written with one decimal; 340.4 m stays in metres as "340 m".
    return meters >= Kilometer ? DecimalNumber(meters / Kilometer, 1) + " km" : HudCopy::Meters(RoundToInt(meters));
}

std::string DistanceFromPlayer(float meters) {
    return Distance(meters) + " dari posisimu";
}

std::string SchoolProgress(int delivered, int target) {
    return fmt::format("Makanan diterima: {} / {} porsi hari ini", delivered, target);
}

std::string DistanceLeft(float meters) {
    // Rounding up keeps a remaining 0.3 m at "1 m", where `Distance` would say "0 m".
    return meters >= Kilometer ? Distance(meters) : HudCopy::Meters(CeilToInt(meters));
}

std::string Arrived(std::string_view place) {
    return fmt::format("Tiba di {}.", place);
}

}  // namespace MapCopy
}  // namespace lumora::PlayerText
