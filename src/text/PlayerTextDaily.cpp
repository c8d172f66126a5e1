/*
 * Formats the texts of a service day that depend on numbers or on a delivery status. The functions
 * keep no state and work only from their arguments and constant tables, so the caller must pass
 * figures that belong together. Some build on others: StatusAndTiming joins Status and Timing, and
 * NextToSpoil uses Countdown.
 */
#include "text/PlayerTextDaily.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "text/PlayerTextOwner.h"
#include "text/PlayerTextWorld.h"

namespace lumora::PlayerText::MenuCopy {

std::string Number(int menu) {
    return fmt::format("{:02}", menu + 1);
}

}  // namespace lumora::PlayerText::MenuCopy

namespace lumora::PlayerText::SchoolCopy {

std::string Served(int served, int target) {
    return fmt::format("{} / {} porsi diterima", served, target);
}

std::string Cargo(int portions, int trays, std::string_view deadline) {
    return fmt::format("Di mobil: {} porsi\nWadah yang perlu diambil: {}\nAntar sebelum {} agar tepat waktu.", portions,
                       trays, deadline);
}

std::string Illness(int reports) {
    if (reports <= 0) return "Belum ada laporan keracunan di sekolah ini.";
    return fmt::format("{} laporan keracunan di sekolah ini · periksa demo orang tua di RULO.", reports);
}

}  // namespace lumora::PlayerText::SchoolCopy

namespace lumora::PlayerText::DistributionCopy {

// DueSoon, Urgent and Complete ignore `received`. For the other states it tells a school that has
// nothing yet from one that is partly served.
const char* Status(SchoolDeliveryStatus status, int received) {
    switch (status) {
        case SchoolDeliveryStatus::Complete: return "Target terpenuhi";
        case SchoolDeliveryStatus::DueSoon: return "Mendekati batas";
        case SchoolDeliveryStatus::Urgent: return "Segera antar MBG";
        case SchoolDeliveryStatus::Overdue: return received <= 0 ? "Belum menerima MBG" : "Pengantaran belum tuntas";
        // These two share the return below the switch. Leaving out a default lets compilers that
        // check enum switches point to a newly added status.
        case SchoolDeliveryStatus::Locked:
        case SchoolDeliveryStatus::Waiting: break;
    }
    return received <= 0 ? "Menunggu MBG" : "Diterima sebagian";
}

// Complete is tested first, so its minutes do not matter. An overdue delivery drops the sign, so
// -12 reads "Terlambat 12 menit", while the remaining states stop at 0.
std::string Timing(SchoolDeliveryStatus status, int minutes) {
    if (status == SchoolDeliveryStatus::Complete) return "Penyaluran selesai";
    if (status == SchoolDeliveryStatus::Overdue) return fmt::format("Terlambat {} menit", std::abs(minutes));
    return fmt::format("Sisa {} menit", std::max(0, minutes));
}

std::string StatusAndTiming(SchoolDeliveryStatus status, int received, int minutes) {
    return fmt::format("{} · {}", Status(status, received), Timing(status, minutes));
}

std::string CourierOutbound(std::string_view school, int seconds) {
    return fmt::format("Kurir menuju {} · tiba dalam {} detik. Tutup tablet agar perjalanan berlanjut.", school,
                       seconds);
}

std::string CourierReturn(int seconds) {
    return fmt::format("Kurir kembali ke RULO · {} detik lagi. Tutup tablet agar perjalanan berlanjut.", seconds);
}

}  // namespace lumora::PlayerText::DistributionCopy

namespace lumora::PlayerText::RegionCopy {

// The words before the level are also matched by RegionsPrefix in PlayerTextCommon.cpp, so both
// must change together.
std::string Title(int level) {
    return fmt::format("{} • RULO level {}", TitleStart, level);
}

std::string Intro(int range) {
    return fmt::format("Peta 4 × 4 km • Rute hingga {} m. Tingkatkan RULO agar bisa melayani sekolah lebih jauh.",
                       range);
}

// `school` indexes both tables unchecked and must be a valid position in each; Districts has five,
// 0 to 4.
std::string SchoolPlace(int school) {
    return fmt::format("{}\n{}", Districts[school], WorldCopy::SchoolNames[school]);
}

// A closed school shows the locked text instead of its progress, but keeps distance and travel
// time.
std::string SchoolRoute(bool open, int served, int target, int metres, int seconds) {
    return fmt::format("{}\n{} m • {} detik pulang-pergi",
                       open ? Owner::PortionsProgress(served, target) : Owner::Locked, metres, seconds);
}

// `days` is the number required and `currentDays` the number reached. Both are plain ints, so a
// swapped call would still compile.
std::string Need(int days, int currentDays, int trust, std::int64_t cost) {
    return fmt::format(
        "Untuk level berikutnya: {} hari berhasil (terkumpul {}) • kepercayaan warga {}\n"
        "Butuh pendingin dan dana upgrade {}. Wilayah terbuka besok.",
        days, currentDays, trust, Rupiah(cost));
}

std::string Pending(int level) {
    return fmt::format("Level {} dibuka besok", level);
}

}  // namespace lumora::PlayerText::RegionCopy

namespace lumora::PlayerText::FoodCopy {

std::string Countdown(float seconds) {
    // Rounding up keeps "00:01" on screen until the time is really over: 0.2 seconds still reads
    // "00:01" and -3 reads "00:00". Minutes are not split into hours, so 3600 seconds gives
    // "60:00".
    const int whole = std::max(0, CeilToInt(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string AllSpoiled(int spoiled) {
    return fmt::format("Basi {} porsi · Semua makanan sudah basi.", spoiled);
}

std::string NextToSpoil(int spoiled, std::string_view clock, float seconds) {
    return fmt::format("Basi {} porsi · Batas {} · {} lagi", spoiled, clock, Countdown(seconds));
}

std::string PlaceStock(int portions, int spoiled) {
    return fmt::format("{} porsi · {} basi", portions, spoiled);
}

// Rounded for display, so 64.6 reads "65/100".
std::string BatchRisk(float risk) {
    return fmt::format("Risiko {}/100", RoundToInt(risk));
}

std::string AllBatches(std::size_t batches, int portions) {
    return fmt::format("{} batch matang · Total {} porsi. Batas paling awal ditampilkan lebih dahulu.", batches,
                       portions);
}

std::string FurtherBatches(std::size_t batches, int portions, int spoiled) {
    return fmt::format("{} batch lain · {} porsi ({} basi). Semua tetap dihitung pada ringkasan.", batches, portions,
                       spoiled);
}

}  // namespace lumora::PlayerText::FoodCopy

namespace lumora::PlayerText::ReportCopy {

// `remaining` is printed as given and not worked out from `target` and `served`.
std::string EndSummary(int served, int target, int remaining) {
    return fmt::format(
        "{} dari {} porsi diterima sekolah.\nBelum diterima: {} porsi di dapur, mobil, atau kurir.\n"
        "Makanan dan masakan yang belum selesai tidak dibawa ke hari berikutnya.",
        served, target, remaining);
}

// DisplayTitle recognises this wording by its start and cuts the closing full stop before it shows
// the day.
std::string Title(int day) {
    return fmt::format("Selesai sudah, hari {}.", day);
}

std::string Served(int served, int target) {
    return fmt::format("{} / {}", served, target);
}

std::string NextDay(int day) {
    return fmt::format("Mulai hari {}", day);
}

}  // namespace lumora::PlayerText::ReportCopy
