/*
 * Holds the wording for menus, schools, deliveries, regions, food safety and the day's report.
 * Fixed phrases are inline constexpr constants that including files can share, while phrases with
 * numbers are functions defined in PlayerTextDaily.cpp. Several titles are also keys that
 * Common::DisplayTitle compares by their exact text, so rewording one here without its counterpart
 * there makes the raw title appear on screen. Limits quoted inside the phrases are plain text and
 * do not follow the rules of the game by themselves.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/KitchenRecords.h"

// The screens of a service day. A title is also its screen's identity; see `Common::DisplayTitle`.

namespace lumora::PlayerText::MenuCopy {

// A key in RenamedTitles; the player reads "Menu masakan".
inline constexpr auto Title = "Menu hari ini";
// Ingredients and taste values are typed into the text, so a change to the menus has to be
// repeated here. The order of the entries matters, as they carry no menu number of their own.
inline constexpr std::array Descriptions{
    "Beras + tempe + sayur\nHemat dan akrab di lidah.\nNilai rasa: 80 / 100",
    "Beras + ayam + sayur\nLebih mahal, lebih disukai.\nNilai rasa: 85 / 100",
    "Beras + tempe + sayur\nPilihan lain agar menu bervariasi.\nNilai rasa: 80 / 100",
};
inline constexpr auto Selected = "Dipilih";
inline constexpr auto Select = "Pilih menu";
inline constexpr auto ChangeHint =
    "Menu baru dipakai saat memasak berikutnya. Makanan yang sudah jadi tetap memakai menu sebelumnya.";

/// "01" for menu 0.
std::string Number(int menu);

}  // namespace lumora::PlayerText::MenuCopy

namespace lumora::PlayerText::SchoolCopy {

inline constexpr auto Intro = "Siswa menunggu makan siang. Serahkan makanan, lalu ambil kembali wadahnya.";
inline constexpr auto Deliver = "Serahkan makanan";
inline constexpr auto Collect = "Ambil wadah";
inline constexpr auto Back = "Kembali bermain";
inline constexpr auto CheckFreshness = "Periksa batas basi makanan";

std::string Served(int served, int target);
// `deadline` arrives as finished text and is inserted as it is. `trays` counts those still to be
// picked up, not those on the van.
std::string Cargo(int portions, int trays, std::string_view deadline);
// Zero or fewer reports gives the sentence that there are none yet.
std::string Illness(int reports);

inline constexpr auto RiskyTitle = "Makanan berisiko keracunan";
inline constexpr auto RiskyIntro = "Periksa batas basi sebelum memberikan makanan kepada siswa.";
// Adjacent literals join without a separator, so the space at the end of the first line is needed.
inline constexpr auto RiskyConsequences =
    "Makanan basi atau berisiko dapat membuat siswa keracunan, menurunkan rating, menambah viral point, "
    "dan memicu demo orang tua.";
inline constexpr auto SendAnyway = "Tetap salurkan makanan berisiko";
inline constexpr auto CancelSending = "Batalkan pengiriman";

}  // namespace lumora::PlayerText::SchoolCopy

/// Where a school's delivery and the courier stand.
namespace lumora::PlayerText::DistributionCopy {

// `received` is the number of portions the school already has. It changes the text only for
// Overdue, Waiting and Locked.
const char* Status(SchoolDeliveryStatus status, int received);
/// `minutes` are those left until the deadline.
std::string Timing(SchoolDeliveryStatus status, int minutes);
// For example "Menunggu MBG · Sisa 25 menit" for Waiting with nothing received and 25 minutes
// left.
std::string StatusAndTiming(SchoolDeliveryStatus status, int received, int minutes);
std::string CourierOutbound(std::string_view school, int seconds);
std::string CourierReturn(int seconds);

}  // namespace lumora::PlayerText::DistributionCopy

namespace lumora::PlayerText::RegionCopy {

// Title(level) begins with this, and DisplayTitle looks for the same words followed by the level.
inline constexpr auto TitleStart = "Wilayah layanan";
// Also a key in RenamedTitles, shown as "Peta wilayah".
inline constexpr auto AtlasTitle = "Atlas layanan RULO";
/// By school.
inline constexpr std::array Districts{"Sukarasa • pusat", "Sukarasa • pusat", "Sawah Makmur • level 2",
                                      "Danau Asri • level 3", "Bukit Harapan • level 4"};
inline constexpr auto Dispatch = "Kirim kurir";
inline constexpr auto AllOpen = "Semua wilayah sudah terbuka.";
inline constexpr auto Upgrade = "Tingkatkan RULO";
// The satisfaction limit of 65 is written out here and must be kept in step with the rule that
// counts successful days.
inline constexpr auto SuccessHint =
    "Hari berhasil: target porsi terpenuhi, kepuasan siswa minimal 65, tanpa laporan kesehatan.\n"
    "Wilayah baru mulai dilayani besok.";

// Level 2 gives "Wilayah layanan • RULO level 2", which DisplayTitle shortens to "Wilayah • RULO
// level 2".
std::string Title(int level);
std::string Intro(int range);
std::string SchoolPlace(int school);
// `served` and `target` are used only when `open` is true. `seconds` is the time for the trip
// there and back.
std::string SchoolRoute(bool open, int served, int target, int metres, int seconds);
std::string Need(int days, int currentDays, int trust, std::int64_t cost);
std::string Pending(int level);

}  // namespace lumora::PlayerText::RegionCopy

/// Food safety and freshness.
namespace lumora::PlayerText::FoodCopy {

// Renamed to "Keamanan makanan" when shown.
inline constexpr auto Title = "Keamanan pangan";
inline constexpr auto Intro =
    "Periksa makanan di dapur dan mobil sebelum dikirim. Kebersihan dan pendingin membantu menjaga kualitas.";
inline constexpr auto Cleanliness = "Kebersihan dapur";
inline constexpr auto Risk = "Risiko makanan";
inline constexpr auto Incidents = "Laporan kesehatan";
// The 240 and 480 seconds and the risk limit of 65 are literal text; changing the rules leaves
// them as they are.
inline constexpr auto Causes =
    "Bahan lama, dapur kotor, dan makanan menunggu menaikkan risiko.\n"
    "Makanan basi 240 detik setelah matang; dengan pendingin, 480 detik.\n"
    "Dapur bersih membantu masakan berikutnya; makanan berisiko tidak pulih.\n"
    "Risiko 65 memblokir pengiriman biasa. Memaksakan makanan basi pasti menyebabkan keracunan.";
inline constexpr auto RecallHint =
    "Tarik semua makanan mengosongkan stok siap, muatan mobil, dan kiriman kurir.\n"
    "Makanan yang sudah diterima sekolah serta laporan kesehatan tetap tercatat.";
inline constexpr auto Recall = "Tarik semua makanan";
inline constexpr auto SeeFreshness = "Detail batas basi setiap makanan";

// Starts like Title but is a different key. The table compares whole titles, so this one is shown
// unchanged.
inline constexpr auto FreshnessTitle = "Keamanan pangan · Masa simpan";
inline constexpr auto FreshnessIntro = "Periksa makanan matang di dapur, mobil, dan kurir sebelum dibagikan.";
inline constexpr auto InKitchen = "DI DAPUR";
inline constexpr auto InVan = "DI MOBIL";
inline constexpr auto WithCourier = "DIBAWA KURIR";
/// In the order of `GameState::FoodLists`.
inline constexpr std::array Places{"Dapur · Belum dikemas", "Dapur · Sedang dikemas", "Dapur · Siap kirim",
                                   "Mobil distribusi", "Kurir · Dalam perjalanan"};
// Headings are told apart by position, so reordering them means reordering the cells beneath as
// well.
inline constexpr std::array Columns{"MENU / LETAK", "PORSI", "BATAS BASI", "SISA WAKTU", "STATUS / RISIKO"};
inline constexpr auto UnknownMenu = "Menu makanan";
inline constexpr auto ServiceClock = "Jam layanan";
inline constexpr auto ActiveTime = "Waktu aktif";
inline constexpr auto Spoiled = "Basi";
inline constexpr auto Fresh = "Belum basi";
inline constexpr auto NoFood = "Belum ada makanan matang.";
inline constexpr auto CookFirst = "Belum ada makanan matang. Selesaikan proses memasak terlebih dahulu.";
inline constexpr auto FreshnessNote =
    "Hitung mundur memakai waktu bermain aktif; jam batas mengikuti jam layanan.\n"
    "Makanan basi dapat menyebabkan keracunan dan keluhan sekolah.";
inline constexpr auto BackToSafety = "Kembali ke keamanan pangan";

/// "01:15" for 75 seconds; rounded up, and never below zero.
std::string Countdown(float seconds);
std::string AllSpoiled(int spoiled);
// `clock` is the ready-made time of day at which the food spoils, while `seconds` is the time left
// and goes through Countdown.
std::string NextToSpoil(int spoiled, std::string_view clock, float seconds);
std::string PlaceStock(int portions, int spoiled);
std::string BatchRisk(float risk);
std::string AllBatches(std::size_t batches, int portions);
// `spoiled` is worded as a part of `portions`, not as an addition to it.
std::string FurtherBatches(std::size_t batches, int portions, int spoiled);

}  // namespace lumora::PlayerText::FoodCopy

/// Ending a day, and its report.
namespace lumora::PlayerText::ReportCopy {

// A key in RenamedTitles, shown as "Selesaikan hari ini?". SkipTitle has no entry there and
// appears as written.
inline constexpr auto EndTitle = "Tutup pelayanan hari ini?";
inline constexpr auto EndIntro = "Periksa target pengiriman dan ambil wadah sebelum selesai.";
inline constexpr auto End = "Lihat hasil hari ini";
inline constexpr auto KeepWorking = "Lanjut bekerja";
inline constexpr auto SkipTitle = "Lewati sisa hari?";
inline constexpr auto Skip = "Lewati sisa hari";
inline constexpr auto SkipIntro = "Selesaikan hari sekarang dan periksa laporan sebelum memulai hari berikutnya.";
inline constexpr auto SkipConsequences =
    "Hasil dihitung dari pekerjaan yang sudah selesai. "
    "Target yang belum terpenuhi, sisa makanan, dan gaji tetap masuk laporan.";
inline constexpr std::array Labels{"PORSI DITERIMA", "KEPUASAN SISWA", "KEPERCAYAAN WARGA"};

std::string EndSummary(int served, int target, int remaining);
// The full stop at the end belongs to the raw title. DisplayTitle removes it, so day 3 is shown as
// "Hasil hari 3".
std::string Title(int day);
std::string Served(int served, int target);
std::string NextDay(int day);

}  // namespace lumora::PlayerText::ReportCopy
