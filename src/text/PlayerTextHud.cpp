/*
 * Turns the numbers of the running game into the short texts of the HUD, the kitchen and supplies
 * panels and the distribution table. State is passed in as arguments and the result is returned,
 * so nothing is remembered between calls. Functions are defined by qualified name from the
 * enclosing namespace, so a signature that no longer matches its header declaration fails to
 * compile. Clock times are left to Simulation::FormatClockMinute, and out-of-range values are
 * clamped where they would give a bad index or a senseless count.
 */
#include "text/PlayerTextHud.h"

#include <fmt/format.h>

#include "core/Text.h"
#include "region/DeliveryRegions.h"
#include "rules/Simulation.h"
#include "text/PlayerTextProgression.h"

namespace lumora::PlayerText {

std::string HudCopy::Level(int level) {
    return fmt::format("Level {}", std::max(1, level));
}

std::string HudCopy::Day(int day) {
    // Has to precede the lookup: day 0 would give -1, which turns into a huge unsigned number in
    // the modulo with size().
    day = std::max(1, day);
    // Day 1 is index 0, so day 10 gives 9 % 7 = 2 and reads "Rabu · Hari 10". The number is padded
    // to two digits.
    return fmt::format("{} · Hari {:02}", Days[(day - 1) % Days.size()], day);
}

std::string HudCopy::ServiceDay(int day) {
    return Day(day) + " · Layanan";
}

std::string HudCopy::TrustScore(int value) {
    return fmt::format("Kepercayaan\n{} / 100", value);
}

std::string HudCopy::SkyPreview(std::string_view clock) {
    return fmt::format("Preview langit {}", clock);
}

std::string HudCopy::DayChange(std::string_view phase, std::string_view clock) {
    // The separator belongs to the phase and disappears with it: an empty phase and clock "00:00"
    // give "Ganti hari 00:00 besok".
    return fmt::format("{}{}Ganti hari {} besok", phase, phase.empty() ? "" : " · ", clock);
}

const char* HudCopy::PauseBanner(bool mobile) {
    return mobile ? "Jeda · ketuk Lanjutkan" : "Jeda · ESC untuk melanjutkan";
}

std::string HudCopy::EnvironmentScore(int score) {
    return fmt::format("{} / 100", score);
}

const char* HudCopy::DangerName(int level) {
    constexpr std::array names{"AMAN", "WASPADA", "BAHAYA", "KRITIS"};
    // The upper bound 3 is the last index of names and has to move with it. The result points to a
    // string literal, so it outlives the local array.
    return names[Clamp(level, 0, 3)];
}

std::string HudCopy::EnvironmentDanger(int level, std::size_t litter) {
    return fmt::format("RULO {}  ·  {} sampah di lingkungan", DangerName(level), litter);
}

std::string HudCopy::ViralScore(int points) {
    return fmt::format("{} / 1.000", points);
}

std::string HudCopy::RiskScore(int value) {
    return fmt::format("!  Risiko makanan {} / 100 · buka tablet", value);
}

std::string HudCopy::SpoiledFood(int portions) {
    return fmt::format("BASI · {} porsi · periksa keamanan pangan", portions);
}

const char* HudCopy::StirNow(bool screenControls) {
    return screenControls ? "Ketuk ikon aduk saat penanda di zona hijau." : "Tekan Spasi saat penanda di zona hijau.";
}

std::string HudCopy::Cleaning(int percent) {
    return fmt::format("Membersihkan · {}%", percent);
}

std::string HudCopy::CleanLitter(std::string_view name) {
    // The name lands in the middle of a phrase, hence the lower case.
    return "Bersihkan " + ToLower(name);
}

std::string HudCopy::LoadPortions(int portions) {
    return fmt::format("Muat {} porsi", portions);
}

const char* HudCopy::WorkAction(std::string_view id) {
    // Matches by prefix, so any id beginning with "school" gets the school prompt and the rest get
    // the general one.
    return id.starts_with("school") ? OpenSchool : "Buka";
}

std::string HudCopy::PaidPortions(int portions, int school) {
    // IsSchool has to be asked first because the subscript does no range check of its own; a value
    // that is no school gets the collective wording.
    return fmt::format("{} porsi · {}", portions,
                       DeliveryRegions::IsSchool(school) ? WorldCopy::SchoolNames[school] : "Beberapa sekolah");
}

// The kitchen and its supplies

std::string KitchenProgression::Cooking(int portions) {
    return fmt::format("Masak {} porsi", Count(portions));
}

std::string KitchenProgression::CookingProgress(int portions, int seconds) {
    return fmt::format("Memasak {} porsi · {} detik", Count(portions), seconds);
}

std::string KitchenProgression::Pack(int portions) {
    return fmt::format("Kemas {} porsi", Count(portions));
}

std::string KitchenProgression::PackingProgress(int portions, int seconds) {
    return fmt::format("Mengemas {} porsi · {} detik lagi", Count(portions), seconds);
}

std::string SuppliesCopy::HudStatus(int coop, int van) {
    // No-break spaces within each part, so that a narrow panel breaks the line only between them.
    return fmt::format(
        "Koperasi\u00A0{}\u00A0paket  ·  Mobil\u00A0{}\u00A0paket  ·  "
        "Gudang\u00A0di\u00A0sisi\u00A0kiri\u00A0RULO",
        coop, van);
}

// Distribution

std::string DistributionCopy::Received(int served, int target) {
    return fmt::format("{} / {} porsi", served, target);
}

std::string DistributionCopy::Schools(int complete, int active, int missing) {
    return fmt::format("Sekolah tuntas {}/{} · Sisa {} porsi", complete, active, missing);
}

std::string DistributionCopy::NextDeadline(std::string_view school, int minute) {
    // The time is printed first and the school goes on the second line, the reverse of the
    // parameters.
    return fmt::format("Batas berikutnya {}\n{}", Simulation::FormatClockMinute(minute), school);
}

std::string DistributionCopy::Warning(int schools, int missing, int minutes, int severity) {
    // Past the deadline the remaining minutes mean nothing, so this branch leaves them out.
    if (severity > 2) {
        return fmt::format("{} sekolah melewati batas pengantaran\nMasih kurang {} porsi · lihat rincian", schools,
                           missing);
    }
    // Severity 2 urges delivery and lower values advise preparing it. For 2 schools, 120 portions,
    // 15 minutes and severity 2 the second line is "Segera antar · masih kurang 120 porsi".
    // Minutes below zero show as 0.
    return fmt::format("{} sekolah menunggu MBG · {} menit lagi\n{} · masih kurang {} porsi", schools,
                       std::max(0, minutes), severity == 2 ? "Segera antar" : "Siapkan pengantaran", missing);
}

std::string DistributionCopy::Subtitle(int day, int minute) {
    return fmt::format("Hari {} · Jam layanan {} · Porsi dicatat saat diterima sekolah.", day,
                       Simulation::FormatClockMinute(minute));
}

std::string DistributionCopy::CompleteSchools(int complete, int active) {
    return fmt::format("{} / {} sekolah", complete, active);
}

std::string DistributionCopy::Missing(int portions) {
    // A school that received more than its target has a negative shortfall, shown as 0.
    return fmt::format("{} porsi", std::max(0, portions));
}

std::string DistributionCopy::SchoolTransit(int portions) {
    // Zero or less means no courier is on the way, so no count is shown.
    return portions > 0 ? fmt::format("Kurir membawa {} porsi", portions) : "Belum ada kiriman kurir";
}

}  // namespace lumora::PlayerText
