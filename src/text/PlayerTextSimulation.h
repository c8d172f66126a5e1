/*
 * Holds the messages that the kitchen's rules give to the player, from shopping and cooking to
 * delivery, incidents and the closing report. Fixed messages are constants, and the functions
 * insert numbers and names or choose between several causes. Some constants double as answers of
 * those functions, DayClosed above all, so rewording one changes several replies. Amounts, times
 * and limits written inside a constant are not linked to the rules and have to be kept in step by
 * hand.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/KitchenRecords.h"

/// What the rules of the kitchen say to the player.
namespace lumora::PlayerText::SimulationCopy {

// Entries are picked by position, so inserting or reordering a name shifts the ones behind it. The
// element type and the size are deduced from the literals.
inline constexpr std::array MenuNames{"Tempe kecap", "Ayam kunyit", "Tempe panggang"};
// Belongs together with EventDescriptions: the title and description of one event share an index,
// so both arrays need the same length and order.
inline constexpr std::array EventTitles{"Kunjungan singkat", "Menu yang sedang ramai", "Rapat hemat waktu",
                                        "Formulir baru lagi", "Spanduk sudah datang"};
inline constexpr std::array EventDescriptions{
    "Tamu ingin berfoto saat dapur sibuk. Makanan tetap harus sampai ke sekolah.",
    "Warga ramai meminta ayam kunyit. Cek stok dan uang sebelum mengganti menu.",
    "Rapat hemat waktu dimulai tepat sebelum pengiriman. Makanan sudah menunggu.",
    "Data yang sama diminta lagi dalam formulir baru. Sementara itu, dapur tetap sibuk.",
    "Spanduk pembukaan sudah datang. Dapurnya masih menunggu upgrade.",
};

// The final state, from which only a new game leads on. DayClosed is the mild case, which ends
// with the next day.
inline constexpr auto KitchenClosed =
    "RULO sudah ditutup. Layanan tidak dapat dilanjutkan; pilih Permainan baru di menu awal.";
// Returned by every function below that takes `closed`, ahead of any other reason.
inline constexpr auto DayClosed = "Layanan hari ini sudah selesai. Mulai hari berikutnya untuk lanjut bekerja.";
// There are two purses. This one concerns the upgrade fund, while the shopping, cleaning, courier
// and event messages speak of the daily money.
inline constexpr auto UpgradeMoneyShort =
    "Dana upgrade belum cukup. Selesaikan pelayanan siswa untuk memperoleh bonus dana upgrade saat tutup hari.";
// Approval and effect are a day apart, and RegionUnavailable covers the time between them.
inline constexpr auto RegionApproved =
    "Upgrade RULO disetujui. Wilayah aktif besok; jumlah siswa mengikuti tahap kemampuan dapur.";
inline constexpr auto ShoppingMoneyShort =
    "Uang harian belum cukup. Beli lebih sedikit atau pilih menu yang lebih murah.";
// Parcels that are bought but not unloaded count towards the limit too, hence the advice to unload
// as well as to use stock.
inline constexpr auto IngredientStorageFull =
    "Stok dan paket bahan ini sudah memenuhi kapasitas gudang. Bongkar paket dan gunakan stok sebelum membeli lagi.";
inline constexpr auto BasketMoneyShort =
    "Uang harian belum cukup untuk keranjang ini. Beli bahan seperlunya di Koperasi.";
inline constexpr auto SupplyInvalidPurchase = "Jumlah pembelian tidak tersedia. Pilih jumlah bahan di Koperasi.";
inline constexpr auto SupplyWarehouseFull =
    "Gudang belum cukup untuk bahan ini. Gunakan stok yang ada sebelum membongkar atau membeli lagi.";
// The limit of 48 waiting parcels is typed into the text; change it together with the rule that
// enforces it.
inline constexpr auto SupplyOutstandingFull =
    "Maksimal 48 paket bahan menunggu. Bongkar paket di gudang RULO sebelum membeli lagi.";
// Covers a parcel that has already left the cooperative, while SupplyNotInVehicle covers one that
// is not, or no longer, in the car.
inline constexpr auto SupplyNotAtCooperative =
    "Paket ini sudah dipindahkan. Ambil paket lain yang masih menunggu di Koperasi.";
inline constexpr auto SupplyNotInVehicle =
    "Paket ini tidak ada di mobil atau sudah dibongkar. Pilih paket yang masih dibawa.";
// Putting a parcel back is not a refund: it stays paid for and waits to be collected again.
inline constexpr auto SupplyReturned =
    "Paket kembali menunggu di Koperasi. Bahan tetap sudah dibayar; ambil lagi saat mobil cukup.";
inline constexpr auto CookingBusy = "Masakan belum selesai. Aduk saat penanda berada di zona hijau.";
// The gain of 10 is fixed in the sentence, so it has to match what the stirring rule adds.
inline constexpr auto StirPerfect = "Adukannya pas! Rasa bertambah 10.";
inline constexpr auto StirMissed = "Adukan terlalu cepat atau terlambat. Coba zona hijau pada masakan berikutnya.";
// The price is part of the literal. The courier and event messages carry their prices in the same
// way, so a new price in the rules needs an edit here.
inline constexpr auto CleaningMoneyShort = "Butuh Rp10.000 dari Uang harian untuk membersihkan dapur dan wadah.";
inline constexpr auto Cleaned = "Dapur dan wadah sudah bersih. Periksa keamanan makanan yang sudah dimasak.";
inline constexpr auto VehicleFull =
    "Kapasitas mobil penuh. Antar muatan yang ada atau naikkan level kurir untuk menambah kapasitas pengiriman.";
inline constexpr auto FoodReady =
    "Masakan sudah matang. Gunakan meja pengemasan sebelum memuat mobil atau mengirim kurir.";
// Also the first answer of CourierNotReady, so it must read well for courier orders as well as for
// the player's own visits.
inline constexpr auto SchoolLocked = "Sekolah ini belum menerima layanan. Cek syarat pembukaan di Wilayah.";
// Shared with CourierNotReady, where it applies once the school is unlocked.
inline constexpr auto SchoolComplete = "Pesanan sekolah ini sudah lengkap. Cek wadahnya atau lanjut ke sekolah lain.";
inline constexpr auto EmptyShipment = "Belum ada makanan yang dibawa. Muat makanan siap di meja kemas RULO.";
inline constexpr auto UnsafeFood =
    "Makanan tidak aman dikirim. Di Ringkasan, pilih Risiko makanan lalu Tarik semua makanan. Siapkan pengganti.";
inline constexpr auto CourierBusy = "Kurir masih di jalan. Tunggu ia kembali atau antar dengan mobil sendiri.";
// The courier may take food from the parked car, so the car has to stand at the packing area with
// nobody in it.
inline constexpr auto CourierVehicleUnavailable =
    "Parkirkan mobil di area kemas RULO dan turun agar kurir bisa mengambil makanan di mobil.";
inline constexpr auto CourierMoneyShort =
    "Butuh Rp15.000 dari Uang harian untuk kurir. Kamu bisa mengantar dengan mobil sendiri.";
inline constexpr auto EventRescheduled = "Acara dijadwalkan ulang. Layanan tetap berjalan dan kepercayaan bertambah.";
inline constexpr auto EventMoneyShort =
    "Butuh Rp30.000 dari Uang harian untuk acara. Kamu bisa menjadwalkan ulang dan lanjut melayani.";
// The 35 seconds are quoted, not passed in, and must equal the service time that the event uses
// up.
inline constexpr auto EventHeld = "Acara selesai. Waktu layanan terpakai 35 detik; lanjutkan pesanan sekolah.";
inline constexpr auto SecurityAlreadyActive = "Perlindungan hari ini sudah aktif. Kamu bisa kembali bekerja.";
inline constexpr auto SecurityMoneyShort =
    "Uang harian belum cukup untuk bantuan ini. Tongkat pengaman tetap tersedia: dekati dan usir penyusup yang masuk.";
inline constexpr auto SecurityActivated =
    "Perlindungan aktif. Keamanan meningkat dan waktu penanganan bertambah. Jika penyusup masuk, ambil tongkat dan "
    "usir dari RULO.";
// The extra 30 seconds are granted once per incident; a second report gets CrimeAlreadyReported.
inline constexpr auto CrimeReported =
    "Laporan diterima. Bantuan memberi tambahan 30 detik dan meningkatkan keamanan. Ambil tongkat untuk mengusir "
    "penyusup.";
inline constexpr auto CrimeAlreadyReported =
    "Bantuan sudah diminta. Tambahan waktu hanya berlaku sekali; segera tangani penyusup di RULO.";
inline constexpr auto CrimePrevented =
    "Penyusup sudah keluar dari RULO. Keamanan dan kepercayaan meningkat; tidak ada uang yang hilang.";
// The intruder is still on the grounds here. CrimePrevented is the message for when he has left.
inline constexpr auto IntruderFleeing =
    "Penyusup mundur dan berlari keluar. Pastikan dia meninggalkan lingkungan RULO.";
inline constexpr auto LitterAppeared =
    "Ada sampah di halaman RULO. Dekati sampah lalu bersihkan agar kebersihan tetap terjaga.";
// The first of four texts that ReportExplanation substitutes for older ones. When rewording any of
// them, add the outgoing sentence to that table, or reports that already hold it will keep showing
// it.
inline constexpr auto ReportFoodComplaint =
    "Ada laporan kesehatan. Cek bahan, kebersihan dapur, dan waktu pengiriman sebelum memasak lagi.";
inline constexpr auto ReportShortfall =
    "Sebagian sekolah belum mendapat cukup makanan. Sesuaikan jumlah masakan dan rute besok.";
inline constexpr auto ReportLeftovers =
    "Semua sekolah sudah terlayani. Besok masak sesuai pesanan agar tidak ada makanan tersisa.";
inline constexpr auto ReportComplete =
    "Semua sekolah sudah terlayani. Pertahankan rasa, variasi menu, dan pengambilan wadah.";
// For a day on which every portion arrived but some came late, which sets it apart from
// ReportShortfall.
inline constexpr auto ReportLate =
    "Seluruh porsi tersalur, tetapi sebagian melewati batas waktu sekolah. Perbaiki jadwal pengiriman.";
// The closing threshold of 1.000 is written out with its separator and does not follow a change in
// the rules.
inline constexpr auto ReportClosure =
    "RULO ditutup karena viral point mencapai 1.000. Hari berikutnya tidak dapat dimulai dalam permainan ini.";

std::string IngredientLabel(Ingredient item);
// The short label for use inside messages; the progression texts have longer names.
std::string UpgradeLabel(Upgrade item);

// Equipment and regions; `closed` is always whether the day is over.
std::string RegionUnavailable(bool closed, int pending);
// The three numbers are all int, so a swapped order compiles without complaint: days reached, days
// needed, trust needed.
std::string RegionRequirements(int days, int neededDays, int neededTrust, bool hasCooler);
std::string UpgradeUnavailable(bool closed, Upgrade item);
std::string UpgradeReady(Upgrade item);

// Supplies
std::string StockAdded(int amount, Ingredient item);
std::string BasketUnavailable(bool closed);
std::string BasketReady(int portions);
// Both arguments are limits of the car, not its present load.
std::string SupplyVehicleFull(int units, int parcels);
std::string SupplyLoaded(int quantity, Ingredient item);
std::string SupplyStored(int quantity, Ingredient item);

// Cooking and delivery
std::string CookingNeedsIngredients(bool closed);
std::string CookingStarted(int portions);
// Call it only when enough food exists; `complete` tells whether all orders have also been
// fulfilled.
std::string EnoughFood(bool complete);
std::string NothingToLoad(bool closed);
std::string FoodLoaded(int portions);
std::string FoodDelivered(int portions, std::string_view school);
// `delivered` tells whether food was handed over before, which decides between "all collected" and
// "none yet".
std::string NoTrays(bool delivered);
std::string TraysCollected(int count, bool happy);
std::string CourierUnavailable(bool closed);
// Expects the reason to be one of three: locked, complete, or no packed food. It has no answer for
// a courier who could leave.
std::string CourierNotReady(bool unlocked, bool complete);
std::string CourierSent(std::string_view school);
std::string FoodRecalled(int portions);

// Intruders and litter
std::string CrimeLoss(std::int64_t loss);
// True announces a thief, false an extortionist.
std::string CrimeWarning(bool theft);
std::string IntruderStruck(int hits, int required);
std::string LitterCleaned(std::string_view name);

/// The report's explanation in today's wording, also when an older version of the game wrote it.
std::string ReportExplanation(const DayReport& report);
std::string NewDay(int day);

}  // namespace lumora::PlayerText::SimulationCopy

namespace lumora::PlayerText::PackagingCopy {

// Packing depends on cooked food, so the advice goes back one step, to the stove.
inline constexpr auto NeedsCookedFood = "Belum ada makanan matang untuk dikemas. Masak dahulu di meja masak.";
// A short label without a full stop, like WaitingPacking, unlike the full sentences returned by
// the functions below.
inline constexpr auto Packing = "Mengemas makanan matang";
inline constexpr auto WaitingPacking = "Menunggu pengemasan selesai";

std::string Busy(int portions);
std::string Started(int portions);
std::string Ready(int portions);

}  // namespace lumora::PlayerText::PackagingCopy
