/*
 * Formats the values on the owner's tablet: levels, portions, scores, money, trips, stock and
 * wages. Amounts of money pass through `Rupiah` and scores through `Score`, so a change in either
 * reaches the texts that use it. The functions neither calculate a shortage nor clamp a value;
 * they print what the caller has worked out. Some templates contain line breaks, so the labels
 * that show them need room for more than one line.
 */
#include "text/PlayerTextOwner.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "core/Text.h"

namespace lumora::PlayerText::Owner {

std::string LevelAndDay(int level, int day) {
    return fmt::format("LEVEL {}  ·  HARI {}", level, day);
}

std::string BackHint(std::string_view word, bool touch) {
    // With `touch` the second placeholder receives an empty string and only the word remains;
    // otherwise the key is appended after two spaces.
    return fmt::format("{}{}", word, touch ? "" : "  [ESC]");
}

std::string Portions(int count) {
    return fmt::format("{} porsi", count);
}

std::string PortionsProgress(int served, int target) {
    return fmt::format("{} / {} porsi", served, target);
}

std::string Score(float score) {
    // Rounds before printing, so 61.7 becomes "62 / 100". The 100 is fixed text and values beyond
    // it are not cut off.
    return fmt::format("{} / 100", RoundToInt(score));
}

std::string StudentsAndSchools(float satisfaction, int schools) {
    // Breaks into two lines, satisfaction above and the number of schools below.
    return fmt::format("Kepuasan siswa {}\n{} sekolah aktif", Score(satisfaction), schools);
}

std::string UpgradeBalance(std::int64_t funds) {
    return fmt::format("Dana upgrade\n{}", Rupiah(funds));
}

std::string KitchenSummary(std::string_view menu, float hygiene, float risk, int incidents) {
    // Hygiene and risk share the same scale but point in opposite directions: a high hygiene is
    // good, a high risk is not.
    return fmt::format("MENU  {}     ·     Kebersihan {}\nRisiko makanan {}     ·     Laporan kesehatan {}", menu,
                       Score(hygiene), Score(risk), incidents);
}

std::string UpgradeFunds(std::int64_t funds) {
    return fmt::format("DANA UPGRADE  {}", Rupiah(funds));
}

std::string UpgradeMissing(std::int64_t missing) {
    // Expects the shortage itself. With a price of 500 and funds of 300 the caller passes 200.
    return fmt::format("Dana upgrade kurang {}", Rupiah(missing));
}

std::string Dispatch(std::int64_t fee) {
    return fmt::format("Kirim · {}", Rupiah(fee));
}

std::string SchoolLocked(int level) {
    return fmt::format("Terbuka pada RULO level {}", level);
}

std::string TripMoneyMissing(std::int64_t missing) {
    return fmt::format("Uang ongkos kurang {}", Rupiah(missing));
}

std::string SchoolDelivery(std::string_view school, std::string_view status) {
    return fmt::format("{}  ·  {}", school, status);
}

std::string Trip(int metres, int seconds, int trays) {
    // The seconds cover the way there and back, and the last number counts trays. All three are
    // plain integers, so their order matters.
    return fmt::format("{} m  ·  {} detik pulang-pergi  ·  Wadah {}", metres, seconds, trays);
}

std::string WeeklyReview(int dayOfWeek) {
    return fmt::format("EVALUASI MINGGUAN  ·  Hari {} dari 7", dayOfWeek);
}

}  // namespace lumora::PlayerText::Owner

namespace lumora::PlayerText::SuppliesCopy {

std::string ShopBalance(std::int64_t cash, int used, int capacity, int pending, int perIngredient) {
    // Four integers follow the cash, and a swap would still compile. In order they are the stock
    // used, the total capacity, the units on order and the limit for one ingredient.
    return fmt::format("Uang harian {}  ·  Gudang {} / {}\nDipesan {}  ·  Batas tiap bahan {}", Rupiah(cash), used,
                       capacity, pending, perIngredient);
}

std::string IngredientOrder(std::string_view ingredient, int stock, int pending) {
    // Stock that is ready and stock on order stay apart, because ordered goods still have to be
    // fetched.
    return fmt::format("{}  ·  {} siap · {} dipesan", ingredient, stock, pending);
}

std::string OrderPrice(std::int64_t price) {
    return fmt::format("{} · Ambil paket di Koperasi", Rupiah(price));
}

std::string OrderPortions(int quantity) {
    return fmt::format("Pesan {} porsi", quantity);
}

std::string BasketContents(int target, std::string_view protein, std::int64_t price) {
    // The target applies to each ingredient, not to the sum: 40 means 40 portions each of rice,
    // protein and vegetables. The protein is lowered in case because it stands in the middle of a
    // sentence.
    return fmt::format(
        "{} porsi tiap bahan:\nberas, {}, dan sayur.\n\n"
        "Ambil paket di Koperasi.\nBongkar di gudang, lalu masak.\nTotal {}",
        target, ToLower(protein), Rupiah(price));
}

std::string Storage(int used, int capacity) {
    return fmt::format("{} / {}", used, capacity);
}

std::string IngredientCapacity(int capacity) {
    return fmt::format("Batas {} per bahan", capacity);
}

std::string VehicleParcels(int count, int capacity) {
    return fmt::format("{} / {} paket", count, capacity);
}

std::string Parcels(int count) {
    return fmt::format("{} paket", count);
}

std::string MaterialPortions(int units) {
    return fmt::format("{} porsi bahan", units);
}

const char* InputInstructions(bool touch) {
    // Both variants use exactly two lines, so switching the input method does not change the
    // number of line breaks.
    return touch ? "Ketuk paket, lalu jalan dan lihat.\nDi tujuan, ketuk Muat / Simpan."
                 : "Klik paket · WASD: jalan\nLihat bebas · E: taruh · Esc: batal.";
}

}  // namespace lumora::PlayerText::SuppliesCopy

namespace lumora::PlayerText::EmployeeUi {

std::string FinanceWages(std::int64_t paid, std::int64_t debt) {
    // Paid wages on the first line, wages still owed on the second.
    return fmt::format("Gaji dibayar {}\nTunggakan {}", Rupiah(paid), Rupiah(debt));
}

}  // namespace lumora::PlayerText::EmployeeUi
