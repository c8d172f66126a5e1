/*
 * Picks and fills the sentences with which the rules answer the player's actions. Where a function
 * takes `closed`, that test comes first, so the end of the day hides any more specific reason.
 * Later tests run from the most basic obstacle to the last one left, and the final return covers
 * what remains. Portions and other counts are printed without separators, and money goes through
 * Rupiah. ReportExplanation works differently, exchanging known sentences for their present
 * wording.
 */
#include "text/PlayerTextSimulation.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "core/Text.h"

namespace lumora::PlayerText::SimulationCopy {
namespace {

// Labels start with a capital, which would look wrong in mid-sentence: "Beras" becomes "beras"
// here.
std::string IngredientInSentence(Ingredient item) {
    return ToLower(IngredientLabel(item));
}

}  // namespace

// The last enumerator shares the return after the switch, so a value outside the enum also gets a
// label and no path ends without one.
std::string IngredientLabel(Ingredient item) {
    switch (item) {
        case Ingredient::Beras: return "Beras";
        case Ingredient::Tempe: return "Tempe";
        case Ingredient::Ayam: return "Ayam";
        case Ingredient::Sayur: break;
    }
    return "Sayur";
}

// Keeps its capital because the sentences below put it first. These short forms are separate from
// EquipmentName, so renaming equipment means changing both.
std::string UpgradeLabel(Upgrade item) {
    switch (item) {
        case Upgrade::Kompor: return "Kompor";
        case Upgrade::Pendingin: return "Pendingin";
        case Upgrade::Pengemasan: return "Pengemasan";
        case Upgrade::Kurir: break;
    }
    return "Kurir";
}

// Explains a refusal and has no text for success. A pending level of zero or less means that
// nothing waits for tomorrow, so all regions are open; a pending 3 announces level 3 for the next
// day.
std::string RegionUnavailable(bool closed, int pending) {
    if (closed) return DayClosed;
    if (pending <= 0) return "Semua wilayah sudah terbuka. Penuhi kebutuhan sekolah hari ini.";
    return fmt::format("RULO level {} aktif besok. Lanjutkan layanan hari ini.", pending);
}

// Names one missing condition at a time: the cooler, then the successful days, then trust. Trust
// is never compared here; once the first two are met it is taken as the remaining reason, so call
// this only when the region really is refused.
std::string RegionRequirements(int days, int neededDays, int neededTrust, bool hasCooler) {
    if (!hasCooler) return "Pendingin belum tersedia. Beli lewat Peralatan sebelum membuka wilayah baru.";
    // Reaching the exact number is enough: 3 of 3 days moves on to trust, while 2 of 3 reports the
    // missing day below.
    if (days >= neededDays) {
        return fmt::format("Kepercayaan perlu mencapai {}. Jaga porsi dan mutu makanan, lalu evaluasi hari.",
                           neededTrust);
    }
    // The satisfaction minimum of 65 is part of the sentence and not a parameter, so it must be
    // kept equal to the rule by hand.
    return fmt::format(
        "Butuh {} hari berhasil; baru {} tercapai. Penuhi pesanan, kepuasan minimal 65, dan tanpa laporan kesehatan.",
        neededDays, days);
}

std::string UpgradeUnavailable(bool closed, Upgrade item) {
    if (closed) return DayClosed;
    // The courier is hired rather than improved in this wording, so it gets a sentence that points
    // to deliveries instead of to another upgrade.
    if (item == Upgrade::Kurir) return "Kurir sudah direkrut. Pilih sekolah di Pengiriman.";
    return UpgradeLabel(item) + " sudah ditingkatkan. Pilih upgrade lain di Peralatan.";
}

// The label is a std::string, which is what allows the literal to be appended with a plus.
std::string UpgradeReady(Upgrade item) {
    return UpgradeLabel(item) + " naik level dan siap dipakai. Biaya diambil dari Dana upgrade.";
}

// The purchase is not in stock yet. The text sends the player through the steps of pickup, loading
// and unloading, which SupplyLoaded and SupplyStored then confirm.
std::string StockAdded(int amount, Ingredient item) {
    return fmt::format("{} porsi {} siap di Koperasi. Ambil paket, muat mobil, lalu bongkar di gudang RULO.", amount,
                       IngredientInSentence(item));
}

// When the day is still open, the reason given is space, counting both the stock and the parcels
// already paid for. Lack of money has its own text, BasketMoneyShort.
std::string BasketUnavailable(bool closed) {
    if (closed) return DayClosed;
    return "Stok dan paket yang sudah dibeli terlalu banyak untuk keranjang ini. Gunakan stok atau beli bahan "
           "seperlunya.";
}

std::string BasketReady(int portions) {
    return fmt::format("Paket bahan untuk {} porsi siap di Koperasi. Muat ke mobil, lalu bongkar di gudang RULO.",
                       portions);
}

// Two limits are quoted, units and parcels, because either may fill the car. The space for food is
// described as separate.
std::string SupplyVehicleFull(int units, int parcels) {
    return fmt::format(
        "Ruang bahan mobil memuat maksimal {} unit dalam {} paket, terpisah dari makanan. Bongkar di gudang RULO, lalu "
        "ambil sisanya di Koperasi.",
        units, parcels);
}

// The ingredient is named before the quantity, so the arguments are passed in the opposite order
// to the parameters.
std::string SupplyLoaded(int quantity, Ingredient item) {
    return fmt::format("Paket {} untuk {} porsi dimuat ke mobil. Antar ke gudang RULO untuk dibongkar.",
                       IngredientInSentence(item), quantity);
}

// Only at this step does the text call the ingredients usable for cooking; before it they are
// parcels on the way.
std::string SupplyStored(int quantity, Ingredient item) {
    return fmt::format("Stok {} untuk {} porsi masuk gudang. Bahan sudah dapat dipakai memasak.",
                       IngredientInSentence(item), quantity);
}

std::string CookingNeedsIngredients(bool closed) {
    if (closed) return DayClosed;
    return "Stok belum cukup untuk batch masak. Beli bahan di Koperasi, muat ke mobil, lalu bongkar di gudang RULO.";
}

std::string CookingStarted(int portions) {
    return fmt::format("Memasak {} porsi. Aduk saat penanda berada di zona hijau.", portions);
}

// Both answers mean that no more cooking is needed. The flag tells whether the orders are already
// delivered or the food still has to go out.
std::string EnoughFood(bool complete) {
    if (complete) return "Semua pesanan sudah terpenuhi. Ambil wadah, lalu buka Keuangan untuk menyelesaikan hari.";
    return "Makanan sudah cukup. Muat makanan siap, lalu antar ke sekolah.";
}

// Cooked but unpacked food also ends here, which is why the sentence names both cooking and
// packing.
std::string NothingToLoad(bool closed) {
    if (closed) return DayClosed;
    return "Belum ada makanan yang sudah dikemas. Masak lalu gunakan meja pengemasan sebelum memuat mobil.";
}

std::string FoodLoaded(int portions) {
    return fmt::format("{} porsi dimuat. Naik mobil dan antar ke sekolah.", portions);
}

// The school opens the sentence although it is the second parameter. The view is read only during
// the call, so it need not outlive it.
std::string FoodDelivered(int portions, std::string_view school) {
    return fmt::format("{} menerima {} porsi. Jangan lupa ambil kembali wadahnya.", school, portions);
}

// Separates two reasons for finding no trays: they have all been collected, or no food was handed
// over yet.
std::string NoTrays(bool delivered) {
    if (delivered) return "Semua wadah sudah diambil. Kembali ke RULO untuk mencuci.";
    return "Belum ada wadah. Serahkan makanan lebih dulu.";
}

// Only the closing remark depends on `happy`; the count and the washing advice are the same in
// both cases.
std::string TraysCollected(int count, bool happy) {
    return fmt::format("{} wadah terkumpul. Cuci di RULO. {}", count,
                       happy ? "Lauk hari ini disukai siswa." : "Coba menu lain besok agar siswa lebih suka.");
}

std::string CourierUnavailable(bool closed) {
    if (closed) return DayClosed;
    return "Belum ada kurir. Rekrut lewat Peralatan atau antar dengan mobil sendiri.";
}

// A locked school is reported before a complete one, so `complete` does not matter while
// `unlocked` is false. With both hurdles cleared, missing packed food is the reason left.
std::string CourierNotReady(bool unlocked, bool complete) {
    if (!unlocked) return SchoolLocked;
    if (complete) return SchoolComplete;
    return "Belum ada makanan yang sudah dikemas untuk kurir. Masak lalu kemas di RULO.";
}

std::string CourierSent(std::string_view school) {
    return fmt::format("Kurir menuju {}. Kamu bisa melanjutkan pekerjaan dapur.", school);
}

std::string FoodRecalled(int portions) {
    return fmt::format(
        "{} porsi ditarik dari dapur, mobil, dan kurir. Siapkan makanan pengganti dari bahan yang layak.", portions);
}

// The sentence already says that the money decreases, so the loss is expected as a positive
// amount.
std::string CrimeLoss(std::int64_t loss) {
    return fmt::format("Penyusup lolos. Uang harian berkurang {}, keamanan dan kepercayaan turun.", Rupiah(loss));
}

// The flag changes only the opening, thief or extortionist; the instructions are shared because
// both are driven out in the same way.
std::string CrimeWarning(bool theft) {
    return fmt::format(
        "{} Ambil tongkat keamanan, dekati dan pukul untuk mengusirnya sebelum batas waktu. Laporan memberi tambahan "
        "waktu.",
        theft ? "Pencuri memasuki RULO!" : "Pemalak ormas memasuki RULO!");
}

// Shows progress as hits out of required, for example (2/3), and so fits only while the intruder
// still stands.
std::string IntruderStruck(int hits, int required) {
    return fmt::format("Penyusup terdesak ({}/{}). Tetap hadap penyusup dan ayunkan tongkat lagi.", hits, required);
}

std::string LitterCleaned(std::string_view name) {
    return fmt::format("{} dibuang. Kebersihan dan kepercayaan meningkat.", name);
}

// Compares the whole text with each older sentence. A report in today's wording matches none of
// them and passes through unchanged, so calling this on any report gives a usable result.
std::string ReportExplanation(const DayReport& report) {
    // Each left-hand text is a lookup key and must stay exactly as it was recorded, spelling and
    // punctuation included. Correcting one would stop the reports that contain it from being
    // reworded.
    static constexpr std::pair<std::string_view, const char*> Reworded[]{
        {"Ada insiden keamanan pangan. Evaluasi bahan, higiene, dan waktu distribusi sebelum produksi berikutnya.",
         ReportFoodComplaint},
        {"Sebagian siswa belum terlayani. Sesuaikan jumlah produksi dan rute besok.", ReportShortfall},
        {"Seluruh sekolah terlayani. Kurangi produksi berlebih untuk menghemat bahan.", ReportLeftovers},
        {"Seluruh sekolah terlayani. Pertahankan kualitas, variasi menu, dan pengambilan wadah.", ReportComplete},
    };
    for (const auto& [older, current] : Reworded) {
        if (report.explanation == older) return current;
    }
    // Text that is not in the table, such as ReportLate, is returned as the report holds it.
    return report.explanation;
}

std::string NewDay(int day) {
    return fmt::format("Hari {} dimulai. Cek Uang harian, Dana upgrade, dan stok sebelum belanja.", day);
}

}  // namespace lumora::PlayerText::SimulationCopy

namespace lumora::PlayerText::PackagingCopy {

// A status during packing, as opposed to Started at its beginning and Ready at its end.
std::string Busy(int portions) {
    return fmt::format("{} porsi sedang dikemas. Tunggu sampai siap dimuat.", portions);
}

std::string Started(int portions) {
    return fmt::format("Mulai mengemas {} porsi. Makanan harus selesai dikemas sebelum dimuat atau dikirim.", portions);
}

// From this point the portions may be loaded or sent, which Started says is not possible earlier.
std::string Ready(int portions) {
    return fmt::format("{} porsi selesai dikemas. Muat ke mobil atau kirim melalui kurir.", portions);
}

}  // namespace lumora::PlayerText::PackagingCopy
