/*
 * Builds the sentences about spoiled food, protests, viral points and security that carry live
 * values. Callers pass in finished figures; the functions only format them, round or clamp a few,
 * and return the text, so no money or points change here. Amounts go through Rupiah, in two of the
 * namespaces under its alias Money. The namespaces are reopened here, so a definition whose
 * parameters drift from the header becomes a separate overload and the mismatch shows up only at
 * link time.
 */
#include "text/PlayerTextHazards.h"

#include <fmt/format.h>

#include "text/PlayerTextWorld.h"

namespace lumora::PlayerText::FoodSafetyCopy {
namespace {

int WholeSeconds(float seconds) {
    // Rounding up keeps a running countdown from reading 0 early: 0.2 seconds shows as 1. Negative
    // time shows as 0.
    return std::max(0, CeilToInt(seconds));
}

}  // namespace

std::string Expiry(float seconds, bool spoiled) {
    // Once the food is spoiled, the remaining time is ignored.
    return spoiled ? "Basi" : fmt::format("{} detik menuju basi", WholeSeconds(seconds));
}

std::string Spoiled(int count) {
    return fmt::format("{} porsi basi", count);
}

std::string Poisoning(std::string_view school, int victims, int points) {
    return fmt::format(
        "Keracunan di {}: {} siswa terdampak. Rating turun, +{} viral point. Orang tua datang berdemo di depan RULO.",
        school, victims, points);
}

std::string Escalated(int protests, int points, int total) {
    return fmt::format("{} demo belum ditangani: +{} viral point ({} / 1.000). Temui orang tua di depan RULO.",
                       protests, points, total);
}

std::string Settle(std::int64_t cost) {
    return "Bayar uang damai " + Money(cost);
}

std::string Settled(int points, int total) {
    return fmt::format("Demo selesai. Viral point berkurang {} menjadi {} / 1.000. Catatan keracunan dan rating tetap.",
                       points, total);
}

std::string MoneyShort(std::int64_t cost) {
    // The wording promises that nothing was paid and nothing changed, so it fits only a refused
    // payment.
    return fmt::format(
        "Uang harian belum cukup untuk uang damai {}. Demo dan viral point tetap; pembayaran belum dilakukan.",
        Money(cost));
}

std::string ProtestDetails(const SchoolProtest& protest, float seconds, int points) {
    // SchoolNames.at throws std::out_of_range for a school index outside the table, instead of
    // reading past it. The cost comes from the protest record, while time and points are supplied
    // by the caller.
    return fmt::format(
        "{} · {} siswa terdampak\n"
        "{} viral point dari insiden dan demo · {} detik hingga viral bertambah\n"
        "Uang damai {}. Riwayat dan rating tidak dihapus.",
        WorldCopy::SchoolNames.at(protest.school), protest.victims, points, WholeSeconds(seconds),
        Money(protest.settlementCost));
}

}  // namespace lumora::PlayerText::FoodSafetyCopy

namespace lumora::PlayerText::ViralCopy {

std::string Label(int level) {
    static constexpr std::array Labels{"Aman", "Waspada", "Serius", "Kritis", "Ditutup"};
    // Expects a level index, not points. The signed size lets a negative level clamp to 0, so -1
    // gives "Aman" and 7 gives "Ditutup".
    return Labels[Clamp(level, 0, std::ssize(Labels) - 1)];
}

std::string Collision(int points, int total) {
    return fmt::format(
        "Tabrakan pejalan kaki: +{} viral point ({} / 1.000). Rem dan cek Insiden di jalan untuk pilihan uang damai.",
        points, total);
}

std::string Settled(int points, int total) {
    return fmt::format("Uang damai dibayar. Viral point berkurang {} menjadi {} / 1.000; catatan tabrakan tetap ada.",
                       points, total);
}

std::string Settlement(std::int64_t cost, int points) {
    return fmt::format("Bayar uang damai {} · −{} point", Money(cost), points);
}

std::string MoneyShort(std::int64_t cost) {
    return fmt::format("Uang harian belum cukup untuk uang damai {}. Pembayaran belum dilakukan dan viral point tetap.",
                       Money(cost));
}

std::string Pending(int count) {
    return fmt::format("{} insiden belum diselesaikan", count);
}

std::string Summary(int points, int incidents, int settled) {
    return fmt::format("{} / 1.000 viral point · {} tabrakan tercatat · {} diselesaikan", points, incidents, settled);
}

}  // namespace lumora::PlayerText::ViralCopy

namespace lumora::PlayerText::SecurityCopy {
namespace {

// Plan 0 means no help today. Values other than 0, 1 and 2 take the last name, so a newly added
// plan needs its own case.
const char* PlanName(int plan) {
    switch (plan) {
        case 0: return "belum aktif";
        case 1: return "satpam lama · berlaku hari ini";
        case 2: return "patroli polisi";
        default: return "dukungan TNI";
    }
}

}  // namespace

std::string Trouble(int kind, int seconds) {
    // Kind 1 is the thief; any other value gets the second message. A countdown that has run past
    // its end shows 0.
    return fmt::format("{}\n{} detik untuk mengusirnya sebelum terjadi kerugian.",
                       kind == 1 ? "Pencuri masuk ke RULO!" : "Pengganggu ormas masuk ke RULO!", std::max(0, seconds));
}

std::string Protection(int plan, std::int64_t loss) {
    return fmt::format("Bantuan hari ini: {}\nKerugian hari ini: {}", PlanName(plan), Rupiah(loss));
}

std::string EmployeeSummary(int count, int ready, int highestLevel, std::string_view wages) {
    // With no guards there is no level or wage worth showing, so the text points to recruiting
    // instead.
    if (count == 0) return "Belum ada satpam dalam tim.\nRekrut dan latih satpam melalui Karyawan.";
    // Ready guards are printed before the total, the reverse of the parameter order: count 3,
    // ready 2 and level 4 give "Satpam siap 2 / 3 · Level tertinggi 4 / 5". The wages arrive
    // already formatted.
    return fmt::format("Satpam siap {} / {} · Level tertinggi {} / 5\nGaji satpam aktif {} / hari penuh", ready, count,
                       highestLevel, wages);
}

}  // namespace lumora::PlayerText::SecurityCopy
