/*
 * Supplies the Indonesian wording for staff: fixed phrases as compile-time pointers to string
 * literals, and declarations of functions that return an owned std::string for sentences carrying
 * names, levels or amounts. The first namespace serves tasks, hiring and wages. The second serves
 * training and borrows the first one's Money, so it has to stay below it. Amounts travel as
 * std::int64_t and names as std::string_view; no state is declared here.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Numbers.h"
#include "rules/KitchenRecords.h"

/// Roles, hiring and wages.
namespace lumora::PlayerText::EmployeeCopy {

inline constexpr auto Missing = "Karyawan tersebut sudah tidak terdaftar.";
inline constexpr auto InvalidTask = "Pilih pekerjaan karyawan yang tersedia.";
// The sentence offers two ways out, raising the RULO level or dismissing somebody, so it has to
// change if either stops freeing a place.
inline constexpr auto RosterFull =
    "Semua tempat karyawan terisi. Naikkan level RULO atau berhentikan seorang karyawan.";
inline constexpr auto NoWagesDue = "Belum ada gaji yang perlu dibayar.";
// Promises that unpaid wages stay on record until they are settled, which ties the wording to how
// the debt is kept.
inline constexpr auto NoCashForWages = "Saldo habis. Tunggakan gaji tetap tercatat sampai dibayar.";

// A second name for Rupiah, not a wrapper. auto& has to deduce one type, so this stops compiling
// if Rupiah becomes an overloaded function.
inline constexpr auto& Money = Rupiah;
std::string TaskName(EmployeeTask task);
std::string TaskDescription(EmployeeTask task);
std::string Salary(std::int64_t amount);
std::string RecruitmentFee(std::int64_t amount);
std::string HireMoneyShort(std::int64_t cost);
std::string Hired(std::string_view name, EmployeeTask task);
std::string Assigned(std::string_view name, EmployeeTask task);
std::string Activated(std::string_view name, bool active);
std::string Fired(std::string_view name, std::int64_t payment);
std::string FireMoneyShort(std::int64_t amount);
// Both amounts share a type, so swapping them compiles and misreports the debt.
std::string WagesPaid(std::int64_t amount, std::int64_t remaining);
std::string DebtStatus(std::int64_t amount);
std::string Delivering(std::string_view school, bool returning);

}  // namespace lumora::PlayerText::EmployeeCopy

/// Titles, training checklists and what a level brings.
namespace lumora::PlayerText::EmployeeProgressionCopy {

/// By role, then by level - 1.
inline constexpr std::array<std::array<const char*, 5>, 6> TierNames{{
    {"Asisten dapur", "Juru masak", "Koki terampil", "Kepala regu masak", "Kepala dapur"},
    {"Petugas kebersihan", "Petugas sanitasi", "Teknisi sanitasi", "Koordinator sanitasi", "Kepala sanitasi"},
    {"Pembantu gudang", "Penata bahan", "Petugas rantai dingin", "Koordinator gudang", "Kepala logistik"},
    {"Pembantu pengemasan", "Pengemas", "Pengemas terampil", "Koordinator pengemasan", "Kepala pengemasan"},
    {"Kurir pemula", "Kurir tetap", "Kurir wilayah", "Koordinator rute", "Kepala distribusi"},
    {"Satpam pemula", "Satpam terlatih", "Satpam senior", "Koordinator keamanan", "Kepala keamanan"},
}};

// This and the next four phrases are worded as conditions already met, not as instructions.
inline constexpr auto StoveInstalled = "Upgrade kompor sudah terpasang";
inline constexpr auto CoolerInstalled = "Pendingin sudah terpasang";
inline constexpr auto KitchenExpanded = "Perluasan dapur sudah aktif";
inline constexpr auto DebtCleared = "Tunggakan gaji sudah lunas";
inline constexpr auto EmployeeIdle = "Karyawan tidak sedang menangani pekerjaan atau perjalanan";
inline constexpr auto ServiceOpen = "Layanan hari ini masih buka";
// The 5 is typed into the text and matches the five titles per role in TierNames; adding a level
// means editing both.
inline constexpr auto MaximumLevel = "Profesi ini sudah mencapai level 5.";
inline constexpr auto PayDebtFirst = "Lunasi tunggakan gaji sebelum mengikuti pelatihan.";
inline constexpr auto FinishJobFirst = "Tunggu pekerjaan atau perjalanan karyawan selesai sebelum pelatihan.";
inline constexpr auto OutOfDate = "Profesi atau level pelatihan sudah berubah. Buka kembali rincian karyawan.";

using EmployeeCopy::Money;
/// Role and level are clamped to the table.
std::string TierName(EmployeeTask role, int tier);
// The current value comes before the required one, also in the next three declarations. Both are
// int, so the compiler cannot catch a swap.
std::string PreviousLevel(int current, int required);
std::string RoleJobs(EmployeeTask role, int current, int required);
std::string RuloLevel(int current, int required);
std::string SuccessfulDays(int current, int required);
std::string TrainingFunds(std::int64_t cash, std::int64_t cost);
std::string RequirementMissing(std::string_view requirement);
// Cost precedes salary, and both are plain 64-bit amounts.
std::string Upgraded(std::string_view name, EmployeeTask role, int level, std::int64_t cost, std::int64_t salary);
/// `tier` is 1 to 5.
std::string Benefits(EmployeeTask role, int tier);

}  // namespace lumora::PlayerText::EmployeeProgressionCopy
