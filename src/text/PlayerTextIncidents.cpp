/*
 * Builds the Indonesian sentences that carry live numbers for the village event, the parents'
 * protest and the viral status. Each function puts its arguments into a fixed template and returns
 * a new string. Nothing is stored or range-checked here, so callers pass finished values. Money
 * goes through `Rupiah`; other counts are printed as plain integers.
 */
#include "text/PlayerTextIncidents.h"

#include <fmt/format.h>

#include "core/Numbers.h"

namespace lumora::PlayerText::EventCopy {

std::string Title(std::string_view event) {
    return fmt::format("Kabar desa: {}", event);
}

}  // namespace lumora::PlayerText::EventCopy

namespace lumora::PlayerText::ProtestCopy {

std::string Subtitle(std::string_view school, int victims) {
    // `Poisoned` supplies the second half, so both texts word the count alike: 12 victims end in
    // "12 siswa keracunan".
    return fmt::format("{} · {}", school, Poisoned(victims));
}

std::string Poisoned(int students) {
    return fmt::format("{} siswa keracunan", students);
}

std::string TimeLeft(int seconds) {
    return fmt::format("Waktu untuk menyelesaikan tuntutan: {} detik layanan.", seconds);
}

std::string Explanation(int points) {
    return fmt::format(
        "Datangi dan hadapi avatar orang tua untuk membayar uang damai. Pembayaran menyelesaikan demo serta "
        "mengurangi {} viral point dari kejadian ini. Riwayat keracunan dan penurunan rating tetap tercatat.",
        points);
}

std::string CashAndCost(std::int64_t cash, std::int64_t cost) {
    // Cash first, then cost. Both have the same type, so the compiler would not notice a swap.
    return fmt::format("Uang tersedia: {} · Uang damai: {}", Rupiah(cash), Rupiah(cost));
}

std::string Pay(std::int64_t cost) {
    return fmt::format("Bayar uang damai · {}", Rupiah(cost));
}

}  // namespace lumora::PlayerText::ProtestCopy

namespace lumora::PlayerText::ViralUi {

std::string Points(int points) {
    // The limit is literal text: 250 gives "250 / 1.000".
    return fmt::format("{} / 1.000", points);
}

std::string OpenCollisions(int count) {
    return fmt::format("{} belum selesai", count);
}

std::string CollisionRecord(int incidents, int settled) {
    return fmt::format("{} kejadian · {} dibayar", incidents, settled);
}

std::string OpenProtests(int count) {
    return fmt::format("{} demo aktif", count);
}

std::string Cash(std::int64_t cash) {
    return fmt::format("Uang harian tersedia: {}", Rupiah(cash));
}

std::string NextPayment(int points) {
    return fmt::format("Pembayaran berikutnya menyelesaikan satu insiden. Viral point akan berkurang {}.", points);
}

}  // namespace lumora::PlayerText::ViralUi
