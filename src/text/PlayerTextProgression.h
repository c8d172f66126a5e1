/*
 * Offers the kitchen's progression texts in two forms: fixed sentences as inline constants, and
 * functions for sentences that need numbers. The constants are plain pointers to literals that can
 * be used without a call or an allocation, while most functions return a new string that the
 * caller owns. Figures typed inside a constant do not follow the rules of the game and must be
 * edited by hand when those change.
 */
#pragma once

#include <cstdint>
#include <string>

#include "rules/KitchenRecords.h"

namespace lumora {
// A forward declaration is enough because Simulation is only taken by reference here, which spares
// users of this header the full rules header.
class Simulation;
}

/// The kitchen's output, its equipment and its growth. Counts have thousands separators; money is whole rupiah.
namespace lumora::PlayerText::KitchenProgression {

// Public because callers may need the same grouping for numbers they place in their own text.
std::string Count(std::int64_t value);

// The day's food
inline constexpr auto TaskPack =
    "Makanan matang perlu dikemas. Bawa ke meja kemas sebelum memuat mobil atau mengirim kurir.";
// Follows TaskPack in the day's sequence: cooked food is packed, the packing is waited for, and
// only then is the car loaded or the courier sent.
inline constexpr auto TaskWaitPacking =
    "Pengemasan sedang berjalan. Tunggu hingga siap, lalu muat mobil atau kirim kurir.";
// Tells the player to pack first, so it fits when nothing is packed, whether or not cooked food is
// waiting.
inline constexpr auto NoPackedFood = "Belum ada porsi yang sudah dikemas. Gunakan meja kemas dahulu.";

/// The cooked portions at every stage between the stove and the schools.
std::string FoodLocations(const Simulation& sim);
// Gives the same five counts as FoodLocations with shorter labels and a different order.
std::string FoodLocationsCompact(const Simulation& sim);
std::string TaskCook(int portions);
// The capacity is the most portions the stove takes in one batch.
std::string MenuIntro(int capacity);

// Equipment
inline constexpr auto EquipmentIntro = "Naikkan level alat agar kapasitas, kecepatan, dan mutu produksi meningkat.";
inline constexpr auto ServiceCapacity = "KAPASITAS PORSI MAKANAN";
inline constexpr auto ManageExpansion = "Atur kapasitas";
inline constexpr auto ExpandStudents = "Tambah kapasitas";
// The stages and their separators are typed in, not generated. If the steps of growth change, this
// line has to be changed with them.
inline constexpr auto StudentStages = "Tahap porsi makanan: 10 → 20 → 50 → 100 → 200 → 500 → 1.000 → 2.000 → 5.000 → …";
// States the rule that better equipment alone does not raise the target; the owner's approval
// does. ExpansionOwnerChoice repeats it, so keep the two in agreement.
inline constexpr auto ProgressionHint =
    "Kapasitas porsi hanya bertambah dengan persetujuan pemilik. Cek alat, bahan, waktu antar, dan masa simpan.";

// Returns a literal with static lifetime, so the pointer may be kept.
const char* EquipmentName(Upgrade upgrade);
std::string Level(int level);
/// What the equipment does at its level, or at the one after.
std::string Capability(const Simulation& sim, Upgrade upgrade, bool next);
// Joins the two answers of Capability, for next=false and next=true, on separate lines.
std::string CapabilityNowAndNext(const Simulation& sim, Upgrade upgrade);
std::string RecruitCourier(std::int64_t cost);
// The level is the one being bought, printed unchanged.
std::string NextLevel(int level, std::int64_t cost);
std::string StudentTarget(int target, int capacity);
// Whether the rise counts as approved follows from next being greater than target; there is no
// separate flag.
std::string NextStudents(int target, int next);
// Compares the capacity of one batch with the next stage, and equality is enough.
std::string StageRequirement(int milestone, int capacity);

// A larger target for tomorrow
inline constexpr auto ExpansionTitle = "Tambah Kapasitas Porsi Makanan";
inline constexpr auto ExpansionIntro =
    "Rencanakan porsi makanan besok. Periksa kesiapan dapur dan pengiriman sebelum menyetujui.";
inline constexpr auto ExpansionHeroLabel = "RENCANA PRODUKSI BESOK";
// Says the same as the approved wording in NextStudents, but in capitals for use as a badge.
inline constexpr auto ExpansionPendingBadge = "DISETUJUI PEMILIK";
// This badge and ExpansionReadyBadge express the same two cases as ExpansionReadiness: a target
// above one batch, or within it.
inline constexpr auto ExpansionOvercommitBadge = "PERLU BEBERAPA BATCH";
inline constexpr auto ExpansionReadyBadge = "KAPASITAS CUKUP";
inline constexpr auto ExpansionCookingTitle = "Masak & kemas";
inline constexpr auto ExpansionDeliveryTitle = "Pengiriman";
inline constexpr auto ExpansionFreshnessTitle = "Masa simpan";
// Explains when the time from ExpansionFreshness starts to run: once the food is cooked, not once
// it is packed.
inline constexpr auto ExpansionFreshnessNote = "Waktu aktif sejak makanan matang.";
inline constexpr auto ExpansionRiskTitle = "RISIKO LAYANAN";
// The line break is part of the text and separates the risk of late or short service from the risk
// of spoiled food.
inline constexpr auto ExpansionRisks =
    "Terlambat atau porsi kurang menurunkan kepuasan dan kepercayaan, serta dapat menambah viral point.\n"
    "Makanan yang terlalu lama menunggu dapat basi, menyebabkan keracunan dan demo orang tua.";
inline constexpr auto ExpansionOwnerChoice =
    "Kamu menentukan level alat dan kapasitas porsi makanan. Kapasitas bertambah hanya setelah kamu menyetujui.";

std::string ExpansionTarget(int current, int target);
// True means one batch covers the target. False is a warning, not a refusal.
const char* ExpansionReadiness(bool enough);
// Stove and packing are capacities per batch, and a value of zero or less is treated as 1 when
// batches are counted.
std::string ExpansionProduction(int target, int stove, int packing);
std::string ExpansionTransport(int target, int vehicle);
// Takes seconds and prints minutes.
std::string ExpansionFreshness(float seconds);
std::string KeepStudents(int current);
std::string ApproveExpansion(int target);

// What the rules answer to a request for a larger target; like all their sentences, without separators
inline constexpr auto ExpansionClosed = "Pelayanan ditutup; kapasitas porsi makanan belum dapat ditambah.";
// Only tomorrow's target can be approved, and this answers a second request made on the same day.
inline constexpr auto ExpansionAlreadyApproved = "Kapasitas porsi makanan untuk besok sudah disetujui owner.";
inline constexpr auto ExpansionAtLimit = "Kapasitas porsi makanan sudah mencapai batas simulasi.";

std::string ExpansionApproved(int target);
// Pass the target that stays, since the sentence says that it remains.
std::string ExpansionCancelled(int target);

// Income and the day's report
inline constexpr auto FinanceIntro =
    "Uang langsung masuk saat sekolah menerima porsi. Bonus dana upgrade dihitung saat tutup hari.";
inline constexpr auto IncomeToday = "PEMASUKAN HARI INI";
// Money arrives at two moments: portions are paid when a school accepts them, and the bonus
// follows at closing. FinanceIntro makes the same promise, so change both together.
inline constexpr auto PaymentHint =
    "Porsi yang diterima sekolah langsung dibayar. Porsi yang belum sampai belum menghasilkan pemasukan.\n"
    "Bonus dana upgrade mengikuti evaluasi kepercayaan saat hari ditutup.";
inline constexpr auto DailyReportIntro =
    "Pelayanan selesai. Pemasukan sesuai porsi tersalur sudah masuk ke uang harian.";
// The weekly counterpart of DailyReportIntro, which also says that the upgrade bonus has been
// counted.
inline constexpr auto WeeklyReportIntro = "Evaluasi mingguan selesai. Pemasukan dan bonus dana upgrade sudah dihitung.";

// Takes the price per portion and shows it as a factor; the income itself is not calculated.
std::string IncomeCalculation(int served, int target, std::int64_t price);
std::string DevelopmentBonus(std::int64_t bonus, int percent);
std::string EndIncome(std::int64_t income, int served, int target);
std::string ReportIncome(const DayReport& report);
std::string ReportDetails(const DayReport& report);
// Gives figures only if the report has serviceRiskApplied set, and otherwise general advice.
std::string ServiceOutcome(const DayReport& report);
std::string ReportNextTarget(int target);

}  // namespace lumora::PlayerText::KitchenProgression
