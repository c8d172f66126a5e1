/*
 * Collects what the player reads while playing: the header and clock, the state of the kitchen,
 * action prompts with their captions, and the progress of today's deliveries. Fixed texts are
 * constants; those with live values are functions defined in the matching source file. Functions
 * returning const char* choose between literals, so their result needs no owner, while the others
 * return a new std::string. The separate namespaces follow the panels, and callers select a text
 * by the state they already hold.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

// What the HUD says during play. `touch` is true on a phone and while the on-screen controls are on.

namespace lumora::PlayerText::HudCopy {

// The header and the clock
inline constexpr auto DailyMoney = "Uang harian";
// The order matters: Day uses the entries as a seven-day cycle in which day 1 is the first, so
// reordering them shifts the whole calendar.
inline constexpr std::array Days{"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};

// Levels below 1 are shown as 1.
std::string Level(int level);
/// "Senin · Hari 01".
std::string Day(int day);
// The text of Day with " · Layanan" added, so it follows the same clamping and weekday cycle.
std::string ServiceDay(int day);
std::string TrustScore(int value);
std::string SkyPreview(std::string_view clock);
/// `phase` may be empty.
std::string DayChange(std::string_view phase, std::string_view clock);
const char* PauseBanner(bool mobile);

// How the kitchen stands
inline constexpr std::array EnvironmentRows{"Kebersihan", "Keamanan", "Rating / Kepercayaan"};
inline constexpr auto ViralPoints = "Viral point  ›";

std::string EnvironmentScore(int score);
// Takes 0 for calm to 3 for critical; other values are clamped to that range.
const char* DangerName(int level);
// Puts the name from DangerName in front of the litter count, so the two cannot disagree about a
// level.
std::string EnvironmentDanger(int level, std::size_t litter);
std::string ViralScore(int points);
std::string RiskScore(int value);
std::string SpoiledFood(int portions);

// Stirring
inline constexpr auto Stirred = "Sudah diaduk · tunggu masakan siap.";
// This and the next four phrases cover the reasons stirring is refused: carrying goods, cleaning,
// a baton swing, the pause and distance from the stove. Each one tells the player how to get past
// it.
inline constexpr auto StirAfterCarrying = "Letakkan bahan dahulu untuk mengaduk.";
inline constexpr auto StirAfterCleaning = "Selesaikan bersih-bersih dahulu.";
inline constexpr auto StirAfterSwing = "Tunggu ayunan tongkat selesai.";
inline constexpr auto StirAfterPause = "Jeda · lanjutkan untuk mengaduk.";
inline constexpr auto StirAtStove = "Dekati meja masak untuk mengaduk.";

// True selects the wording for the on-screen stir icon, false the one for the space bar.
const char* StirNow(bool screenControls);

// What the action buttons offer
inline constexpr auto LoadParcel = "Muat paket ke mobil";
inline constexpr auto StoreParcel = "Simpan bahan di gudang";
inline constexpr auto PutBack = "Taruh kembali";
inline constexpr auto Talk = "Bicara dengan orang tua";
inline constexpr auto Shop = "Belanja di Kopdes";
// The price is part of the literal, so a change to the washing cost has to be repeated here.
inline constexpr auto Wash = "Cuci & sanitasi · Rp10.000";
inline constexpr auto AlreadyClean = "Dapur sudah bersih";
inline constexpr auto Office = "Buka tablet RULO";
inline constexpr auto Guards = "Kelola satpam";
inline constexpr auto Warehouse = "Lihat stok gudang";
// Also what WorkAction returns for ids that begin with "school", so rewording it changes both
// prompts.
inline constexpr auto OpenSchool = "Buka layanan sekolah";
inline constexpr auto LockedSchool = "Lihat syarat wilayah";
inline constexpr auto PackFood = "Kemas makanan";
inline constexpr auto EnoughCooked = "Produksi sudah cukup";
inline constexpr auto GetIn = "Naik mobil";
inline constexpr auto GetOut = "Turun dari mobil";
inline constexpr auto ExitBlocked = "Jalur turun terhalang";
inline constexpr auto StopFirst = "Berhenti untuk turun";
inline constexpr auto TakeBaton = "Pakai tongkat";
inline constexpr auto StowBaton = "Simpan tongkat";
inline constexpr auto SwingBaton = "Ayun tongkat";

std::string Cleaning(int percent);
// The name is put in lower case, so it can be passed as it appears in a title.
std::string CleanLitter(std::string_view name);
std::string LoadPortions(int portions);
/// For a point that has no prompt of its own.
const char* WorkAction(std::string_view id);

// The captions under them
inline constexpr auto BackCaption = "Kembali";
inline constexpr auto LoadCaption = "Muat";
inline constexpr auto StoreCaption = "Simpan";
inline constexpr auto WashCaption = "Cuci";
inline constexpr auto PackCaption = "Kemas";
inline constexpr auto SchoolCaption = "Sekolah";
inline constexpr auto RegionCaption = "Wilayah";

// A paid delivery
inline constexpr auto PaymentReceived = "PEMBAYARAN DITERIMA";

/// Any `school` that is none stands for several.
std::string PaidPortions(int portions, int school);

}  // namespace lumora::PlayerText::HudCopy

namespace lumora::PlayerText::KitchenProgression {

// The portion counts in this namespace are formatted by Count, while the HUD prompts print theirs
// as plain integers.
std::string Cooking(int portions);
std::string CookingProgress(int portions, int seconds);
std::string Pack(int portions);
std::string PackingProgress(int portions, int seconds);

}  // namespace lumora::PlayerText::KitchenProgression

namespace lumora::PlayerText::SuppliesCopy {

inline constexpr auto Carrying = "PAKET SEDANG DIBAWA";

// Expects the number of parcels waiting at the cooperative, then the number in the van.
std::string HudStatus(int coop, int van);

}  // namespace lumora::PlayerText::SuppliesCopy

/// Today's goal, and the table of schools behind it.
namespace lumora::PlayerText::DistributionCopy {

inline constexpr auto Heading = "PENYALURAN MBG";
inline constexpr auto Goal = "Tujuan hari ini";
// Invites a click, so the panel has to stay clickable after the service has closed.
inline constexpr auto DayClosed = "Layanan hari ini ditutup.\nKlik untuk melihat hasil penyaluran.";
inline constexpr auto AllReceived = "Semua sekolah sudah menerima MBG.\nTarget hari ini terpenuhi.";

std::string Received(int served, int target);
// Complete and active form the fraction: 3, 5 and 40 give "Sekolah tuntas 3/5 · Sisa 40 porsi".
std::string Schools(int complete, int active, int missing);
// The minute is a service clock value that gets formatted as a time, not a number of minutes left
// as in Warning.
std::string NextDeadline(std::string_view school, int minute);
/// `severity` is 1 (due soon) to 3 (late).
std::string Warning(int schools, int missing, int minutes, int severity);

inline constexpr auto Title = "Statistik penyaluran MBG";
inline constexpr auto ReceivedCard = "PORSI DITERIMA";
inline constexpr auto CompleteCard = "SEKOLAH TUNTAS";
inline constexpr auto MissingCard = "BELUM DISALURKAN";
// The headings are matched to cells by position, so a row has to supply its five values in this
// order.
inline constexpr std::array Columns{"SEKOLAH", "DITERIMA", "KEKURANGAN", "BATAS", "STATUS JADWAL"};
// Explains why the totals lag behind the couriers: food counts once the school has received it.
// SchoolTransit words the part still on the road.
inline constexpr auto TransitNote =
    "Makanan dalam perjalanan belum dihitung sebagai diterima. Jadwal mengikuti jam layanan di kanan atas.";

std::string Subtitle(int day, int minute);
std::string CompleteSchools(int complete, int active);
// A negative shortfall is shown as 0.
std::string Missing(int portions);
std::string SchoolTransit(int portions);

}  // namespace lumora::PlayerText::DistributionCopy
