/*
 * Turns a screen's raw title into the one shown: an exact match in the table first, then two
 * titles that carry a number, and otherwise the title unchanged.
 */
#include "text/PlayerTextCommon.h"

#include <utility>

#include <fmt/format.h>

namespace lumora::PlayerText::Common {
namespace {

constexpr std::pair<std::string_view, std::string_view> RenamedTitles[] = {
    {"Pos Keamanan", "Keamanan"},
    {"Menu hari ini", "Menu masakan"},
    {"Belanja Kopdes", "Koperasi"},
    {"Keamanan pangan", "Keamanan makanan"},
    {"Atlas layanan RULO", "Peta wilayah"},
    {"Buku saku pengelola", "Panduan bermain"},
    {"Tutup pelayanan hari ini?", "Selesaikan hari ini?"},
};

// Must equal the text RegionCopy::Title puts before the level, or the rename stops matching.
constexpr std::string_view RegionsPrefix = "Wilayah layanan • RULO level ";
constexpr std::string_view ReportPrefix = "Selesai sudah, hari ";

}  // namespace

std::string DisplayTitle(std::string_view id) {
    for (const auto& [raw, shown] : RenamedTitles) {
        if (id == raw) return std::string(shown);
    }
    if (id.starts_with(RegionsPrefix)) return fmt::format("Wilayah • RULO level {}", id.substr(RegionsPrefix.size()));
    if (!id.starts_with(ReportPrefix)) return std::string(id);

    // ReportCopy::Title ends in a full stop, so "Selesai sudah, hari 3." becomes "Hasil hari 3".
    std::string_view day = id.substr(ReportPrefix.size());
    while (day.ends_with('.')) day.remove_suffix(1);
    return fmt::format("Hasil hari {}", day);
}

}  // namespace lumora::PlayerText::Common
