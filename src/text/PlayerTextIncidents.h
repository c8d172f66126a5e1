/*
 * Holds the fixed Indonesian wording for the village event, the protest and the viral status, and
 * declares the functions that add live values to it. The constants point to string literals and
 * need no allocation, while each function returns a string that its caller owns. Several constants
 * state amounts and limits of the game as plain words, which do not follow the rules by themselves
 * and have to be edited together with them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The screen of the day's village event.
namespace lumora::PlayerText::EventCopy {

inline constexpr auto Intro = "Ada agenda desa. Pilih jadwal yang tetap menjaga pengiriman ke sekolah.";
inline constexpr auto Reschedule = "Jadwalkan ulang • layanan dulu";
// The price is typed into the label, so a different event cost needs a new text here as well.
inline constexpr auto HoldNow = "Adakan sekarang • Rp30.000";
// The +2 trust and the 35 seconds are literals too, one effect for each of the two choices above.
inline constexpr auto Tradeoff =
    "Jadwal ulang: kepercayaan warga +2. Acara sekarang: memakai 35 detik waktu pelayanan.";

std::string Title(std::string_view event);

}  // namespace lumora::PlayerText::EventCopy

/// The talk with a protesting parent.
namespace lumora::PlayerText::ProtestCopy {

inline constexpr auto Outcry = "ANAK KAMI KERACUNAN";
inline constexpr auto Overdue = "Tuntutan telah melewati batas waktu. Viral point terus bertambah selama demo aktif.";

std::string Subtitle(std::string_view school, int victims);
std::string Poisoned(int students);
std::string TimeLeft(int seconds);
// `points` is what the payment takes off, not the current total.
std::string Explanation(int points);
std::string CashAndCost(std::int64_t cash, std::int64_t cost);
std::string Pay(std::int64_t cost);

}  // namespace lumora::PlayerText::ProtestCopy

/// The screens of the viral status and of the closure.
namespace lumora::PlayerText::ViralUi {

// Spells out the same 1.000 limit as `Points` and `ClosureSubtitle`; change the three together.
inline constexpr auto Subtitle =
    "Tabrakan dan keracunan menambah viral point. Selesaikan insiden sebelum mencapai 1.000.";
inline constexpr auto PointsHeading = "VIRAL POINT";
inline constexpr auto CollisionsHeading = "TABRAKAN";
inline constexpr auto ProtestsHeading = "DEMO ORANG TUA";
inline constexpr auto ProtestHint =
    "Demo warga diselesaikan dengan mendatangi avatar orang tua di trotoar depan RULO. Tuntutan yang diabaikan "
    "menambah viral point berkala.";
inline constexpr auto AllSettledNote =
    "Semua tabrakan telah diselesaikan. Uang damai untuk demo dibayar di depan avatar orang tua.";
inline constexpr auto AllSettled = "Semua tabrakan selesai";
inline constexpr auto Freshness = "Detail batas basi makanan";

std::string Points(int points);
std::string OpenCollisions(int count);
std::string CollisionRecord(int incidents, int settled);
std::string OpenProtests(int count);
std::string Cash(std::int64_t cash);
std::string NextPayment(int points);

inline constexpr auto ClosureSubtitle = "1.000 / 1.000 viral point · Operasional dihentikan";
inline constexpr auto Closed = "DITUTUP";
inline constexpr auto BackToMenu = "Kembali ke menu awal";

}  // namespace lumora::PlayerText::ViralUi
