/*
 * Gathers the wording of the employee screens: fixed texts as inline constants, and functions for
 * the lines that need numbers or names. The groups follow the screens, from the whole team to one
 * employee, then training and dismissal. The constants are pointers to string literals, so they
 * can be used at any time, even during static initialisation, and need no release. Several texts
 * state game rules in words, such as the maximum level or when wages are paid, and have to change
 * together with those rules.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/KitchenRecords.h"
#include "text/PlayerTextOwner.h"

/// The employees app and an employee's detail. Money is whole rupiah; a wage is that of a full day.
namespace lumora::PlayerText::EmployeeUi {

// The team
inline constexpr auto Intro =
    "Rekrut bantuan, termasuk satpam, dan latih setiap profesi hingga level 5. Karyawan bekerja saat kamu kembali "
    "bermain.";
inline constexpr auto Team = "TIM KARYAWAN";
inline constexpr auto DailyPayroll = "GAJI SATU HARI PENUH";
inline constexpr auto AccruedWages = "GAJI BELUM DIBAYAR";
// Promises that a new employee starts at level 1, so it depends on the hiring rule.
inline constexpr auto Recruitment = "PILIH TUGAS KARYAWAN BARU · MULAI LEVEL 1";
inline constexpr auto Recruit = "Rekrut karyawan";
inline constexpr auto Roster = "TIMMU";
inline constexpr auto ScrollHint = "Gulir untuk melihat seluruh tim";
inline constexpr auto Manage = "Kelola";
// Also the opening of PayAllAmount, which adds " · " and the sum; rewording it changes both.
inline constexpr auto PayAll = "Bayar gaji tim";
inline constexpr auto EmptyTitle = "Belum ada karyawan";
inline constexpr auto EmptyNote =
    "Pilih tugas di atas lalu rekrut. Karyawan mengerjakan tugas itu otomatis selama pelayanan berjalan.";
inline constexpr auto PausedInTablet =
    "Gaji bisa dibayar sekarang atau saat hari ditutup.\nTutup tablet untuk melanjutkan pekerjaan karyawan.";

/// The role's short name.
const char* TaskTab(EmployeeTask task);
// Capacity(3, 8) reads "3 / 8 orang": the current count comes first, then the limit.
std::string Capacity(int count, int capacity);
std::string ActiveWorkers(int active);
std::string PaidToday(std::int64_t paid);
std::string Debt(std::int64_t debt);
std::string HiringCost(std::int64_t cost);
std::string Salary(std::int64_t wage);
std::string RoleLevelAndSalary(std::string_view task, int level, std::int64_t wage);
std::string WorkAndWages(int jobs, std::int64_t due);
std::string PayAllAmount(std::int64_t amount);
// Takes the shortfall, while PartialPayment takes what the money covers. With 100000 due and 60000
// at hand, this one gets 40000 and the other 60000.
std::string MoneyMissing(std::int64_t missing);
std::string PartialPayment(std::int64_t payable);

// One employee
inline constexpr auto AssignedTask = "TUGAS SAAT INI";
inline constexpr auto ProfessionLevel = "LEVEL PROFESI";
inline constexpr auto TrainingScrollHint = "Gulir untuk syarat pelatihan, pekerjaan, dan pilihan tugas";
inline constexpr auto CurrentBenefits = "MANFAAT LEVEL SAAT INI";
inline constexpr auto CurrentWork = "PEKERJAAN SEKARANG";
inline constexpr auto Assignment = "GANTI TUGAS";
// Tells the player that level and experience are kept per profession, which is why RoleJobs shows
// one count for the profession and one for all of them.
inline constexpr auto ProfessionProgress =
    "Level dan pengalaman tersimpan untuk setiap profesi. Pengalaman tugas lama tidak dipindahkan ke profesi baru.";
inline constexpr auto AssignmentHint =
    "Tugas baru berlaku segera. Masakan dan kiriman yang sudah berjalan tetap diselesaikan.";
inline constexpr auto Pause = "Istirahatkan";
inline constexpr auto Resume = "Aktifkan kerja";
// Also the opening of PayAmount, as PayAll is for the whole team.
inline constexpr auto Pay = "Bayar gaji";
inline constexpr auto Dismiss = "Berhentikan";
inline constexpr auto BackToTeam = "Kembali ke tim";
inline constexpr auto PayrollHint =
    "Gaji dihitung sesuai waktu aktif dan dibayar saat hari ditutup. Tunggakan membuat karyawan berhenti bekerja.";
inline constexpr auto ShiftPaused =
    "Giliran kerja dijeda; gaji tidak bertambah. Masakan dan kiriman yang sudah berjalan tetap diselesaikan.";

std::string EmployeeIntro(std::string_view name);
std::string LevelValue(int level);
// Both arguments are plain ints, so swapped ones still compile: first the jobs in this profession,
// then those in all professions.
std::string RoleJobs(int jobs, int total);
std::string TaskLevelTab(EmployeeTask task, int level);
std::string PayAmount(std::int64_t amount);

// Training
inline constexpr auto PreviewLevels = "LIHAT LIMA LEVEL PROFESI";
inline constexpr auto TierLearned = "Level ini sudah dikuasai dalam profesi tersebut.";
// Names the top level in words of its own; it has to agree with the "/ 5" in LevelValue.
inline constexpr auto MaximumProfessionLevel = "LEVEL 5 SUDAH DICAPAI";
inline constexpr auto RequirementMet = "Terpenuhi";
inline constexpr auto RequirementUnmet = "Belum terpenuhi";
inline constexpr auto TrainingSequential = "Naikkan satu level dalam profesi ini terlebih dahulu.";
inline constexpr auto TrainingRoleChanged =
    "Tugas karyawan sudah berubah. Periksa syarat pelatihan profesinya kembali.";

std::string TierTab(int level);
std::string TierHeading(int level, std::string_view name);
std::string TierSalary(int level, std::int64_t wage);
std::string TrainingHeading(int level);
// Two wages of the same type stand side by side. The current one goes before the arrow and the
// next one after it, and the compiler won't notice a swap.
std::string TrainingTerms(std::int64_t cost, std::int64_t currentWage, std::int64_t nextWage);
std::string TrainAmount(int level, std::int64_t cost);

// Dismissal
inline constexpr auto DismissIntro = "Periksa pembayaran sebelum mengakhiri kerja karyawan.";
// The label for a dismissal that includes a payment; the next constant is the one without.
inline constexpr auto ConfirmDismiss = "Bayar & berhentikan";
inline constexpr auto ConfirmDismissNoPay = "Ya, berhentikan";
inline constexpr auto Cancel = "Tetap bekerja";

std::string DismissDescription(std::string_view name, std::string_view task, std::int64_t due);

}  // namespace lumora::PlayerText::EmployeeUi
