/*
 * Declares the wording for three kinds of trouble: unsafe food and protests, road incidents with
 * their viral points, and intruders with the protection against them. Fixed explanations are
 * constants, and sentences with figures are functions defined in the matching source file. The
 * first two namespaces both have Settled and MoneyShort with identical signatures but different
 * texts, so the qualifying namespace decides which event the player reads about.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Numbers.h"
#include "rules/KitchenRecords.h"

/// Spoiled food, poisoning and the parents' protests.
namespace lumora::PlayerText::FoodSafetyCopy {

inline constexpr auto ProtestTitle = "Demo orang tua";
// For a day that is already over: the protest stays recorded and has to wait for the next day.
inline constexpr auto ProtestNextDay =
    "Hari ini sudah selesai. Demo tetap tercatat; temui orang tuanya pada hari berikutnya sebelum viral point "
    "bertambah.";
inline constexpr auto ProtestGone =
    "Demo ini sudah ditangani atau orang tuanya sudah pergi. Pilih demo lain yang masih berlangsung.";

// Binds to Rupiah itself, so it needs Rupiah to be a single function. ViralCopy takes this name
// over with a using-declaration.
inline constexpr auto& Money = Rupiah;
std::string Expiry(float seconds, bool spoiled);
std::string Spoiled(int count);
std::string Poisoning(std::string_view school, int victims, int points);
std::string Escalated(int protests, int points, int total);
std::string Settle(std::int64_t cost);
std::string Settled(int points, int total);
std::string MoneyShort(std::int64_t cost);
/// `seconds` until the protest escalates; `points` that settling it takes back.
std::string ProtestDetails(const SchoolProtest& protest, float seconds, int points);

}  // namespace lumora::PlayerText::FoodSafetyCopy

/// Viral points, road incidents and the closure.
namespace lumora::PlayerText::ViralCopy {

inline constexpr auto WarningTitle = "Insiden di jalan";
// The names repeat those in Label, in the same order. By these limits 300 points is "Waspada",
// which Label returns for level 1.
inline constexpr auto Thresholds = "0–249 Aman · 250 Waspada · 500 Serius · 750 Kritis · 1.000 Ditutup";
// States that a payment covers the oldest incident alone and takes back that incident's points,
// while the collision stays on record.
inline constexpr auto SettlementHint =
    "Uang damai menyelesaikan satu insiden tertua dan mengurangi viral point insiden itu. Catatan tabrakan tetap "
    "tersimpan. Bayar sebelum mencapai 1.000 point; penutupan tidak bisa dibatalkan.";
inline constexpr auto SettlementNextDay =
    "Hari ini sudah selesai. Uang damai dapat dibayar saat hari berikutnya dimulai, selama RULO belum ditutup.";
inline constexpr auto NothingToSettle = "Semua insiden sudah diselesaikan. Tidak ada uang damai yang perlu dibayar.";
inline constexpr auto ClosureTitle = "RULO ditutup";
inline constexpr auto ClosureDescription =
    "Viral point mencapai 1.000. RULO ditutup permanen dalam permainan ini. Layanan dan kendaraan dihentikan; uang "
    "damai tidak dapat membuka kembali RULO. Pilih Permainan baru untuk memulai lagi.";

using FoodSafetyCopy::Money;
// Takes 0 to 4; values outside are clamped to the nearest end.
std::string Label(int level);
std::string Collision(int points, int total);
std::string Settled(int points, int total);
std::string Settlement(std::int64_t cost, int points);
std::string MoneyShort(std::int64_t cost);
std::string Pending(int count);
std::string Summary(int points, int incidents, int settled);

}  // namespace lumora::PlayerText::ViralCopy

/// Paid protection and the guards.
namespace lumora::PlayerText::SecurityCopy {

/// By plan - 1.
inline constexpr std::array Plans{"Satpam · lewat Karyawan", "Polisi  Rp70.000", "TNI  Rp100.000"};

std::string Trouble(int kind, int seconds);
// Here plan counts from 0 for none, whereas Plans has no entry for that: plan 2 is Plans[1].
std::string Protection(int plan, std::int64_t loss);
std::string EmployeeSummary(int count, int ready, int highestLevel, std::string_view wages);

}  // namespace lumora::PlayerText::SecurityCopy
