/*
 * Fills Indonesian sentences about the kitchen's output, equipment, expansion and income with
 * figures. Some functions read a const Simulation or a DayReport, while the others print only the
 * numbers they are handed. Nothing is stored between calls, so a string shows the state at the
 * moment it was built and has to be built again after a change. Most whole numbers go through
 * Count, money through Rupiah, durations through Tenths, and portions become batches or loads
 * through Rounds.
 */
#include "text/PlayerTextProgression.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "rules/Simulation.h"

namespace lumora::PlayerText::KitchenProgression {
namespace {

// Seconds, minutes and penalty points share this helper, so a change to the two digit settings
// alters all of them together.
std::string Tenths(double value) {
    return DecimalNumber(value, 0, 1);
}

/// How often `perRound` portions must be handled to reach the target.
std::string Rounds(int target, int perRound) {
    // The cast comes before the division because integer division would drop the remainder: 50
    // portions at 20 per round is 2.5, shown as 3 rounds. A perRound of zero or less counts as 1,
    // so there is no division by zero and the result is then the target itself.
    return Count(CeilToInt(static_cast<double>(target) / std::max(1, perRound)));
}

}  // namespace

// Takes 64 bits so that int counts widen without loss. Grouping is decided here alone for this
// namespace's counts, so changing it changes nearly every sentence in the file.
std::string Count(std::int64_t value) {
    return GroupedNumber(value);
}

// The placeholders are filled by position, so labels and getters must keep the same order. "Siap
// kirim" is Packed() and "Dikemas" is Packing(), two names that are easy to swap.
std::string FoodLocations(const Simulation& sim) {
    return fmt::format("Belum dikemas {} · Siap kirim {} · Dikemas {}\nMobil {} · Kurir {} porsi",
                       Count(sim.Prepared()), Count(sim.Packed()), Count(sim.Packing()), Count(sim.Cargo()),
                       Count(sim.InTransit()));
}

// Not a plain shortening of FoodLocations: here Packing() comes before Packed(), so arguments
// cannot be copied from one function to the other.
std::string FoodLocationsCompact(const Simulation& sim) {
    return fmt::format("Matang {} · Dikemas {}\nSiap {} · Mobil {} · Kurir {}", Count(sim.Prepared()),
                       Count(sim.Packing()), Count(sim.Packed()), Count(sim.Cargo()), Count(sim.InTransit()));
}

// The sentence states that the ingredients are ready without checking it, so the caller must have
// established that first.
std::string TaskCook(int portions) {
    return fmt::format("Bahan siap. Masak {} porsi di meja masak RULO.", Count(portions));
}

// The capacity is worded as an upper limit for one batch, not as the amount that will be cooked.
std::string MenuIntro(int capacity) {
    return fmt::format("Pilih menu sebelum belanja. Kompor memuat hingga {} porsi per batch; kemas setelah matang.",
                       Count(capacity));
}

// The last enumerator breaks out to the final return, so every path yields a name, even for a
// value outside the enum. Without a default label, compilers can still warn when a new enumerator
// has no case. These names are longer than those of SimulationCopy::UpgradeLabel, for example
// "Kurir desa" against "Kurir".
const char* EquipmentName(Upgrade upgrade) {
    switch (upgrade) {
        case Upgrade::Kompor: return "Kompor";
        case Upgrade::Pendingin: return "Pendingin & kotak makanan";
        case Upgrade::Kurir: return "Kurir desa";
        case Upgrade::Pengemasan: break;
    }
    return "Meja pengemasan";
}

std::string Level(int level) {
    return fmt::format("LEVEL {}", Count(level));
}

// Works out two numberings of the same level, then lets each kind of equipment pick its own
// figures. For an EquipmentLevel of 2, next=false gives shown 2 and stored 1, and next=true gives
// shown 3 and stored 2.
std::string Capability(const Simulation& sim, Upgrade upgrade, bool next) {
    // The sum is made in 64 bits and then clamped to int, so asking for the level after the
    // largest int cannot overflow.
    const int shown = Saturate<int>(std::int64_t{sim.EquipmentLevel(upgrade)} + (next ? 1 : 0));
    // The capacity lookup takes the shown level, while the duration, quality and shelf-life
    // lookups take this one, which is one lower. Mixing them up would quote the figures of a
    // neighbouring level.
    const int stored = shown - 1;
    const std::string capacity = Count(Simulation::EquipmentCapacityAtLevel(upgrade, shown));
    switch (upgrade) {
        case Upgrade::Kompor:
            return fmt::format("{} porsi/batch · {} detik · mutu +{}", capacity,
                               Tenths(Simulation::EquipmentCookingDuration(stored)),
                               Simulation::StoveQualityAt(stored));
        // Ingredient life is printed in days, but meal life arrives in seconds and goes through
        // ExpansionFreshness, which turns it into minutes.
        case Upgrade::Pendingin:
            return fmt::format("Gudang {} · bahan {} hari · matang {}", capacity,
                               Simulation::IngredientShelfLifeDaysAt(stored),
                               ExpansionFreshness(Simulation::MealShelfLifeAt(stored)));
        case Upgrade::Kurir:
            // A shown level of 1 means stored 0, where no courier is hired yet and the capacity
            // belongs to the car alone. Asked for the next level from there, stored is 1 and the
            // line below is used.
            if (stored == 0) return fmt::format("Belum direkrut · mobil {} porsi", capacity);
            // The duration is quoted for a single route, the one selected by the first argument 0,
            // and not for the player's current destination.
            return fmt::format("Mobil/kurir {} porsi · rute SD {} detik", capacity,
                               Simulation::CourierDurationForLevel(0, stored));
        case Upgrade::Pengemasan: break;
    }
    // Reached by Pengemasan through the break above, so this return doubles as the fallback for
    // the whole switch.
    return fmt::format("{} porsi/batch · {} detik", capacity, Tenths(Simulation::EquipmentPackingDuration(stored)));
}

// Both lines come from the same Capability code with only the flag changed, so the player can
// compare them figure by figure.
std::string CapabilityNowAndNext(const Simulation& sim, Upgrade upgrade) {
    return fmt::format("Kini  {}\nBerikut  {}", Capability(sim, upgrade, false), Capability(sim, upgrade, true));
}

std::string RecruitCourier(std::int64_t cost) {
    return fmt::format("Rekrut kurir\n{}", Rupiah(cost));
}

// Prints the level exactly as given. The caller passes the level to be reached, since nothing is
// added here, unlike in Capability.
std::string NextLevel(int level, std::int64_t cost) {
    return fmt::format("Naik level {}\n{}", Count(level), Rupiah(cost));
}

std::string StudentTarget(int target, int capacity) {
    return fmt::format("{} porsi/hari · alat {} porsi/batch", Count(target), Count(capacity));
}

// Approval is inferred from the two numbers: 20 now and 50 next reads as approved, while 20 and
// 20, or a lower next, reads as not yet raised.
std::string NextStudents(int target, int next) {
    return fmt::format("Besok {} porsi makanan · {}", Count(next),
                       target < next ? "disetujui pemilik" : "belum ditambah");
}

// A capacity equal to the milestone counts as enough. With 50 per batch, a milestone of 50 is
// covered and one of 100 asks for several batches.
std::string StageRequirement(int milestone, int capacity) {
    return fmt::format("Tahap berikutnya {} porsi · {}", Count(milestone),
                       capacity < milestone ? "perlu beberapa batch; cek kemampuan masak dan pengemasan"
                                            : "kapasitas batch mencukupi");
}

std::string ExpansionTarget(int current, int target) {
    return fmt::format("{} → {} porsi makanan per hari", Count(current), Count(target));
}

// Both answers are string literals, so the pointer stays valid and nobody has to free it. A false
// result warns about working in batches but tells the player that approval is still possible.
const char* ExpansionReadiness(bool enough) {
    return enough ? "Kapasitas satu batch cukup. Tetap siapkan bahan, waktu pengemasan, dan rute pengiriman."
                  : "Target melebihi kapasitas satu batch. "
                    "Kamu tetap dapat menyetujui, dengan produksi dan pengiriman bertahap.";
}

// Stove and packing table are rounded up separately, so their batch counts may differ: 100
// portions with a stove of 40 and packing of 30 need 3 and 4 batches.
std::string ExpansionProduction(int target, int stove, int packing) {
    return fmt::format("Kompor {} porsi/batch ({} batch)\nPengemasan {} porsi/batch ({} batch)", Count(stove),
                       Rounds(target, stove), Count(packing), Rounds(target, packing));
}

// The number of loads is a minimum because it assumes full loads: 50 portions at 20 per load make
// 3.
std::string ExpansionTransport(int target, int vehicle) {
    return fmt::format("{} porsi per muatan\nSedikitnya {} muatan", Count(vehicle), Rounds(target, vehicle));
}

// Dividing in floating point keeps part minutes, so 90 seconds comes out as one and a half
// minutes.
std::string ExpansionFreshness(float seconds) {
    return fmt::format("{} menit", Tenths(seconds / 60));
}

std::string KeepStudents(int current) {
    return fmt::format("Tetap {} porsi", Count(current));
}

std::string ApproveExpansion(int target) {
    return fmt::format("Setujui {} porsi besok", Count(target));
}

std::string ExpansionApproved(int target) {
    // The target goes in without Count, so 1000 has no separator here although ApproveExpansion
    // prints one for the same number.
    return fmt::format(
        "Owner menyetujui {} porsi makanan mulai hari berikutnya. Siapkan bahan, produksi, dan pengiriman tepat waktu.",
        target);
}

// Expects the target that remains in force after the cancellation, not the larger one that was
// dropped.
std::string ExpansionCancelled(int target) {
    return fmt::format("Penambahan kapasitas dibatalkan. Target tetap {} porsi makanan.", target);
}

// Shows the factors only. No product is computed, so the total has to come from elsewhere.
std::string IncomeCalculation(int served, int target, std::int64_t price) {
    return fmt::format("{} / {} siswa terlayani × {} per porsi", Count(served), Count(target), Rupiah(price));
}

std::string DevelopmentBonus(std::int64_t bonus, int percent) {
    return fmt::format("Dana upgrade +{} · bonus kepercayaan {}%", Rupiah(bonus), percent);
}

std::string EndIncome(std::int64_t income, int served, int target) {
    return fmt::format("Sudah diterima {} untuk {} dari {} siswa yang menerima porsi.", Rupiah(income), Count(served),
                       Count(target));
}

// Every figure is read from the report, including the price per portion and the net result, so the
// text cannot drift from what was recorded for that day.
std::string ReportIncome(const DayReport& report) {
    return fmt::format("Pemasukan {}  ·  {} porsi × {}\nDana upgrade +{}  ·  Hasil setelah pengeluaran {}",
                       Rupiah(report.income), Count(report.served), Rupiah(report.portionPrice),
                       Rupiah(report.developmentIncome), Rupiah(report.netIncome));
}

// nextBonus is not printable as it stands; BonusPercent converts it to the percentage shown in the
// last line.
std::string ReportDetails(const DayReport& report) {
    return fmt::format(
        "Pengeluaran hari ini {} · Sisa / ditarik {} porsi\n"
        "Laporan kesehatan {} · Rata-rata kepercayaan minggu ini {}\n"
        "Bonus dana upgrade {}% dari pemasukan porsi tersalur",
        Rupiah(report.expenses), Count(report.leftovers), report.incidents, DecimalNumber(report.weeklyAverage, 1),
        Simulation::BonusPercent(report.nextBonus));
}

std::string ServiceOutcome(const DayReport& report) {
    // Without an applied service risk the report's penalty figures are not printed, and general
    // advice is returned instead.
    if (!report.serviceRiskApplied) {
        return "Risiko layanan: periksa ketepatan waktu, porsi tersalur, dan keamanan makanan "
               "sebelum menambah kapasitas.";
    }
    // A plus sign is added only to a positive change, because a negative number brings its own
    // sign: 5 becomes "+5" and 0 stays "0".
    return fmt::format(
        "Terlambat {} porsi · Belum terlayani {} siswa\n"
        "Penalti porsi kurang {} poin · Perubahan viral point layanan {}{}",
        Count(report.latePortions), Count(report.unservedPortions), Tenths(report.serviceRatingPenalty),
        report.serviceViralChange > 0 ? "+" : "", Count(report.serviceViralChange));
}

std::string ReportNextTarget(int target) {
    return fmt::format("Kapasitas hari berikutnya: {} porsi makanan.", Count(target));
}

}  // namespace lumora::PlayerText::KitchenProgression
