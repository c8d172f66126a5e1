/*
 * Words everything the player reads about employees: their roles, hiring, wages, dismissal,
 * training requirements and the benefits of each tier. The role is the common thread, since
 * TaskName supplies it for headings and RoleInSentence lowers it for use inside a sentence.
 * Amounts of money pass through Money so that they look alike. The functions only format:
 * payments, limits and promotions must already be decided by the caller.
 */
#include "text/PlayerTextEmployees.h"

#include <fmt/format.h>

#include "core/Text.h"

namespace lumora::PlayerText {
namespace {

// TaskName starts with a capital for use on its own; in running text "Juru masak" has to become
// "juru masak".
std::string RoleInSentence(EmployeeTask role) {
    return ToLower(EmployeeCopy::TaskName(role));
}

}  // namespace

namespace EmployeeCopy {

std::string TaskName(EmployeeTask task) {
    switch (task) {
        case EmployeeTask::Cooking: return "Juru masak";
        case EmployeeTask::Cleaning: return "Petugas kebersihan";
        case EmployeeTask::Warehouse: return "Petugas gudang";
        case EmployeeTask::Loading: return "Petugas pengemasan";
        case EmployeeTask::Security: return "Satpam";
        // Delivery leaves the switch and takes the return below it, which also gives the function
        // a result for a value outside the enum.
        case EmployeeTask::Delivery: break;
    }
    return "Kurir makanan";
}

// Built like TaskName, with Delivery again served by the last return. The cleaning cost of
// Rp10.000 is fixed text here and appears once more in Benefits, so both need the same change.
std::string TaskDescription(EmployeeTask task) {
    switch (task) {
        case EmployeeTask::Cooking: return "Masak sesuai menu dan aduk tepat waktu sampai kebutuhan sekolah terpenuhi.";
        case EmployeeTask::Cleaning:
            return "Sapu sampah, cuci ompreng, dan sanitasi dapur. Bahan pembersih tetap Rp10.000 setiap sanitasi.";
        case EmployeeTask::Warehouse: return "Bongkar bahan dari mobil yang diparkir di penerimaan RULO ke gudang.";
        case EmployeeTask::Loading:
            return "Kemas makanan matang, lalu muat hasil kemasan ke mobil yang diparkir di area pengemasan. Dahulukan "
                   "kiriman kurir.";
        case EmployeeTask::Security:
            return "Patroli menjaga keamanan RULO dan dekati penyusup untuk mengusirnya. Satpam mendapat gaji sesuai "
                   "waktu aktif.";
        case EmployeeTask::Delivery: break;
    }
    return "Kirim makanan aman ke sekolah yang belum selesai, lalu bawa pulang ompreng. Tidak perlu upgrade kurir atau "
           "biaya per perjalanan.";
}

std::string Salary(std::int64_t amount) {
    return Money(amount) + " / hari penuh";
}

std::string RecruitmentFee(std::int64_t amount) {
    return "Biaya rekrut " + Money(amount);
}

std::string HireMoneyShort(std::int64_t cost) {
    return fmt::format("Saldo belum cukup untuk biaya rekrut {}.", Money(cost));
}

std::string Hired(std::string_view name, EmployeeTask task) {
    return fmt::format("{} direkrut sebagai {}. Gaji dihitung sesuai waktu kerja.", name, RoleInSentence(task));
}

std::string Assigned(std::string_view name, EmployeeTask task) {
    return fmt::format("{} ditugaskan sebagai {}.", name, RoleInSentence(task));
}

std::string Activated(std::string_view name, bool active) {
    return std::string(name) + (active ? " mulai bertugas." : " diistirahatkan; gaji berhenti bertambah.");
}

// With nothing owed the sentence about the last wage is dropped, which avoids reporting a payment
// of zero.
std::string Fired(std::string_view name, std::int64_t payment) {
    if (payment <= 0) return fmt::format("{} diberhentikan.", name);
    return fmt::format("{} diberhentikan. Gaji terakhir {} dibayar.", name, Money(payment));
}

std::string FireMoneyShort(std::int64_t amount) {
    return fmt::format("Bayar gaji terakhir {} sebelum memberhentikan karyawan. Karyawan dapat diistirahatkan dahulu.",
                       Money(amount));
}

// `amount` is what was just paid and `remaining` what is still owed. The employee is announced as
// ready to work again only when nothing remains.
std::string WagesPaid(std::int64_t amount, std::int64_t remaining) {
    if (remaining <= 0) return fmt::format("Gaji {} dibayar. Karyawan siap bekerja kembali.", Money(amount));
    return fmt::format("Gaji {} dibayar. Sisa tunggakan {}.", Money(amount), Money(remaining));
}

std::string DebtStatus(std::int64_t amount) {
    return "Menunggu gaji · tunggakan " + Money(amount);
}

// The parentheses are needed because + binds tighter than ?:, so without them the school would be
// joined to the second phrase alone.
std::string Delivering(std::string_view school, bool returning) {
    return (returning ? "Pulang membawa ompreng dari " : "Mengantar ke ") + std::string(school);
}

}  // namespace EmployeeCopy

namespace EmployeeProgressionCopy {

std::string TierName(EmployeeTask role, int tier) {
    // The role's enum value picks the row, so TierNames must follow the order of EmployeeTask. An
    // out-of-range role is held to the first or last row.
    const auto& titles = TierNames[Clamp(static_cast<int>(role), 0, std::ssize(TierNames) - 1)];
    // Tiers count from 1 and titles from 0. Tier 2 reads titles[1], tier 0 is raised to 1, and a
    // tier past the end gets the last title.
    return titles[Clamp(tier, 1, std::ssize(titles)) - 1];
}

// `current` comes before `required` here and in the three functions below, giving for example
// "1/2" for one reached out of two.
std::string PreviousLevel(int current, int required) {
    return fmt::format("Level profesi sebelumnya {}/{}", current, required);
}

std::string RoleJobs(EmployeeTask role, int current, int required) {
    return fmt::format("Pekerjaan {} berhasil {}/{}", RoleInSentence(role), current, required);
}

std::string RuloLevel(int current, int required) {
    return fmt::format("Level RULO {}/{}", current, required);
}

std::string SuccessfulDays(int current, int required) {
    return fmt::format("Hari layanan berhasil {}/{}", current, required);
}

std::string TrainingFunds(std::int64_t cash, std::int64_t cost) {
    return fmt::format("Uang harian {} untuk pelatihan {}", Money(cash), Money(cost));
}

// Adds the full stop itself, so `requirement` should be a phrase without one, like those returned
// by the functions above.
std::string RequirementMissing(std::string_view requirement) {
    return fmt::format("Belum memenuhi syarat: {}.", requirement);
}

std::string Upgraded(std::string_view name, EmployeeTask role, int level, std::int64_t cost, std::int64_t salary) {
    return fmt::format("{} naik ke level {} {}. Pelatihan {}; gaji baru {} per hari penuh.", name, level,
                       RoleInSentence(role), Money(cost), Money(salary));
}

// The percentages and points are worked out from the tier for display, apart from the rules that
// apply them, so a change of balance has to be made in both places. Tier 1 is untrained and,
// unlike in TierName, `tier` is not clamped.
std::string Benefits(EmployeeTask role, int tier) {
    const int trained = tier - 1;
    // Each tier above the first takes off 10 percent: tier 3 has trained 2 and reads 20%.
    const std::string duration =
        trained == 0 ? "Durasi kerja standar." : fmt::format("Durasi kerja {}% lebih singkat.", 10 * trained);
    switch (role) {
        case EmployeeTask::Cooking:
            // An untrained cook gets a text of its own, without the duration sentence or bonuses
            // of zero.
            if (trained == 0) return "Masak sesuai durasi kompor dan aduk tepat waktu.";
            // The numbered placeholders let one value fill two spots: at tier 3 both quality and
            // starting risk show 4. Numbered and automatic {} fields cannot be mixed in one format
            // string.
            return fmt::format(
                "{0} Batch yang dimulai karyawan: mutu +{1}, risiko awal −{1}. Batch yang sudah berjalan tetap memakai "
                "durasi semula.",
                duration, 2 * trained);
        case EmployeeTask::Cleaning:
            // Tier 3 gives 35 + 6, a gain of 41 points.
            return fmt::format("{} Sanitasi menaikkan kebersihan {} poin; bahan pembersih tetap Rp10.000.", duration,
                               35 + 3 * trained);
        case EmployeeTask::Warehouse:
            return duration + " Setiap pekerjaan menyimpan satu paket bahan; mobil tetap harus diparkir di penerimaan.";
        case EmployeeTask::Loading:
            return duration + " Muat makanan ke mobil di area pengemasan, dengan batas kapasitas yang sama.";
        case EmployeeTask::Security:
            // At tier 3 the patrol takes 16 seconds and adds 3, and a swing takes 1.6 seconds. The
            // first value stays an int; the other two can have a fraction and so go through
            // DecimalNumber.
            return fmt::format(
                "Patroli {} detik: keamanan +{}. Ayunan {} detik saat penyusup dekat dan terlihat. Satu satpam "
                "bertugas pada satu waktu.",
                20 - 2 * trained, DecimalNumber(2 + 0.5 * trained, 0, 1), DecimalNumber(2 - 0.2 * trained, 0, 1));
        case EmployeeTask::Delivery: break;
    }
    // Delivery speaks of the trip instead of the working time, so it does not use `duration`,
    // although the percentage is the same.
    const std::string trip =
        trained == 0 ? "Durasi perjalanan standar."
                     : fmt::format("Perjalanan {}% lebih singkat (dibulatkan ke detik penuh).", 10 * trained);
    return trip + " Tetap memakai makanan aman, satu kurir per perjalanan, dan mengembalikan ompreng.";
}

}  // namespace EmployeeProgressionCopy
}  // namespace lumora::PlayerText
