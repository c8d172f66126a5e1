/*
 * Fills fmt patterns with counts, names and sums to make the Indonesian lines of the employee
 * screens. The functions keep no state and return a fresh string, except TaskTab, which hands out
 * a pointer into a static table. Sums come in as 64-bit whole amounts and go through Rupiah, so
 * currency formatting stays out of the patterns. TaskTab, LevelValue, Pay and PayAll are reused by
 * the longer lines, so a change to one of them shows in several places.
 */
#include "text/PlayerTextStaff.h"

#include <fmt/format.h>

#include "core/Numbers.h"

namespace lumora::PlayerText::EmployeeUi {

const char* TaskTab(EmployeeTask task) {
    // The task's numeric value is the index, so the names must stand in the order of the
    // EmployeeTask values. The assertion below catches a missing or extra name, but not two names
    // in the wrong order.
    static constexpr std::array Names{"Masak", "Kebersihan", "Gudang", "Pengemasan", "Pengiriman", "Satpam"};
    static_assert(Names.size() == AllEmployeeTasks.size());
    // A value that IsDefined rejects takes the Delivery name, which keeps the index inside the
    // table.
    return Names[static_cast<std::size_t>(IsDefined(task) ? task : EmployeeTask::Delivery)];
}

std::string Capacity(int count, int capacity) {
    return fmt::format("{} / {} orang", count, capacity);
}

std::string ActiveWorkers(int active) {
    return fmt::format("{} karyawan aktif\nKapasitas bertambah saat RULO naik level", active);
}

std::string PaidToday(std::int64_t paid) {
    return fmt::format("Sudah dibayar hari ini\n{}", Rupiah(paid));
}

std::string Debt(std::int64_t debt) {
    return fmt::format("Tunggakan hari sebelumnya\n{}", Rupiah(debt));
}

std::string HiringCost(std::int64_t cost) {
    return fmt::format("Biaya rekrut sekali {}", Rupiah(cost));
}

std::string Salary(std::int64_t wage) {
    return fmt::format("{} / hari penuh · gaji sesuai waktu aktif", Rupiah(wage));
}

std::string RoleLevelAndSalary(std::string_view task, int level, std::int64_t wage) {
    return fmt::format("{} · {} · {} / hari penuh", task, LevelValue(level), Rupiah(wage));
}

std::string WorkAndWages(int jobs, std::int64_t due) {
    return fmt::format("{} pekerjaan selesai · gaji belum dibayar {}", jobs, Rupiah(due));
}

std::string PayAllAmount(std::int64_t amount) {
    return fmt::format("{} · {}", PayAll, Rupiah(amount));
}

std::string MoneyMissing(std::int64_t missing) {
    return fmt::format("Uang harian kurang {} untuk membayar gaji.", Rupiah(missing));
}

// Takes the part that can be paid, not the part left over; the text only says that the rest stays
// recorded.
std::string PartialPayment(std::int64_t payable) {
    return fmt::format("Uang harian cukup untuk membayar {}.\nSisa gaji tetap tercatat.", Rupiah(payable));
}

std::string EmployeeIntro(std::string_view name) {
    return fmt::format(
        "{} · Periksa level, manfaat, dan syarat pelatihan profesi. Atur tugas serta giliran kerja di sini.", name);
}

// The top level is written into the pattern, so LevelValue(3) gives "Level 3 / 5". A different
// maximum must also be changed in the constants that name level 5 or five levels.
std::string LevelValue(int level) {
    return fmt::format("Level {} / 5", level);
}

std::string RoleJobs(int jobs, int total) {
    return fmt::format("{} tugas dalam profesi ini\nTotal semua profesi {} tugas", jobs, total);
}

std::string TaskLevelTab(EmployeeTask task, int level) {
    return fmt::format("{} · L{}", TaskTab(task), level);
}

std::string PayAmount(std::int64_t amount) {
    return fmt::format("{} · {}", Pay, Rupiah(amount));
}

std::string TierTab(int level) {
    return fmt::format("Level {}", level);
}

std::string TierHeading(int level, std::string_view name) {
    return fmt::format("LEVEL {} · {}", level, name);
}

std::string TierSalary(int level, std::int64_t wage) {
    return fmt::format("Gaji level {}: {} / hari penuh", level, Rupiah(wage));
}

std::string TrainingHeading(int level) {
    return fmt::format("SYARAT PELATIHAN KE LEVEL {}", level);
}

std::string TrainingTerms(std::int64_t cost, std::int64_t currentWage, std::int64_t nextWage) {
    return fmt::format("Biaya pelatihan {} dari uang harian\nGaji {} → {} / hari penuh", Rupiah(cost),
                       Rupiah(currentWage), Rupiah(nextWage));
}

std::string TrainAmount(int level, std::int64_t cost) {
    return fmt::format("Latih ke level {} · {}", level, Rupiah(cost));
}

// The sum is printed whatever its value, so a due of 0 still yields the sentence about remaining
// wages.
std::string DismissDescription(std::string_view name, std::string_view task, std::int64_t due) {
    return fmt::format(
        "Berhentikan {} dari tugas {}?\n\nSisa gaji {} harus dibayar dari uang harian. Posisi ini bisa diisi karyawan "
        "baru setelahnya.",
        name, task, Rupiah(due));
}

}  // namespace lumora::PlayerText::EmployeeUi
