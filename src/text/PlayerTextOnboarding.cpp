/*
 * Turns a stage of the first-delivery guide and the state of the simulation into a title, an
 * instruction and a control hint. `TextOf` picks the step and hands the stages with several
 * situations to small helpers, which read the simulation to see what is still waiting. `Title` and
 * `Instruction` each take one half of that result, while `ControlHint` has its own switch because
 * controls depend on the input device. The simulation is only read, so the texts can be asked for
 * repeatedly and in any order.
 */
#include "text/PlayerTextOnboarding.h"

#include <fmt/format.h>

#include "rules/Simulation.h"

namespace lumora::PlayerText::OnboardingCopy {
namespace {

using enum OnboardingStage;

// The title is always a literal, so a plain pointer is enough. The instruction owns its text
// because some are formatted with live counts.
struct StepText {
    const char* title;
    std::string instruction;
};

// Follows the parcels backwards from the shop: those left at the cooperative come first, then
// those in the vehicle. With 2 waiting and 3 loaded the player is told of the 2, so that nothing
// is left behind. With none in either place, the advice turns to missing ingredients.
StepText StoringText(const Simulation& sim) {
    if (const int waiting = sim.SupplyParcelCount(SupplyLocation::Cooperative); waiting > 0) {
        return {"Muat seluruh belanjaan",
                fmt::format("Masih ada {} paket di Kopdes. Ambil dan muat semuanya sebelum kembali ke RULO.", waiting)};
    }
    if (const int loaded = sim.SupplyParcelCount(SupplyLocation::Vehicle); loaded > 0) {
        return {
            "Simpan bahan di RULO",
            fmt::format("Parkir di penerimaan RULO. Ambil paket dari bagasi, lalu Simpan. Sisa: {} paket.", loaded)};
    }
    return {"Lengkapi bahan masakan",
            "Masakan perlu beras, lauk, dan sayur. Cek stok lalu pesan bahan yang kurang di Koperasi."};
}

std::string CookingInstruction(const Simulation& sim) {
    if (!sim.CanCook()) {
        return "Bahan menu ini belum lengkap. Pilih menu yang sesuai stok atau belanja bahan yang kurang.";
    }
    // The portions named are those of one batch, not the whole day's target.
    return fmt::format("Di ruang masak RULO, dekati meja lalu tekan Masak. Siapkan {} porsi pertama.",
                       sim.CookingBatchSize());
}

StepText PackingText(const Simulation& sim) {
    // Food still on the stove cannot be packed yet, so this wait comes before the packing
    // instruction.
    if (sim.State().cookingRemaining > 0) {
        return {"Tunggu masakan matang", "Tunggu sebentar sampai masakan siap, lalu menuju ruang pengemasan."};
    }
    return {"Kemas makanan", "Dekati meja pengemasan dan tekan Kemas. Makanan harus dikemas sebelum dimuat."};
}

StepText LoadingText(const Simulation& sim) {
    // Waits only while nothing at all is packed. As soon as one portion is ready, loading is the
    // advice, even if more are being packed.
    if (sim.Packing() > 0 && sim.Packed() == 0) {
        return {"Tunggu kemasan siap",
                "Kemasan sedang disiapkan. Parkir truk dekat meja kemas untuk langkah berikutnya."};
    }
    return {"Muat makanan ke truk", "Parkir truk dekat meja kemas. Turun, dekati meja, lalu tekan Muat."};
}

StepText DeliveryText(const Simulation& sim) {
    // An empty truck with food on its way means that a courier has it, so the player waits. If the
    // truck still carries food, the player's own delivery takes precedence.
    if (sim.Cargo() == 0 && sim.InTransit() > 0) {
        return {"Kurir menuju sekolah", "Tunggu kurir tiba. Panduan selesai ketika sekolah menerima makanan."};
    }
    return {"Antar ke sekolah", "Di titik layanan, tekan Sekolah (E di PC), lalu Serahkan makanan."};
}

StepText TextOf(const Simulation& sim, std::optional<OnboardingStage> stage) {
    // A given stage only selects the step. The helpers still read the current simulation, so the
    // wording for the same stage changes with the stock.
    switch (stage.value_or(sim.CurrentOnboardingGuidanceStage())) {
        case MoveLook:
            return {"Kenali kontrol", "Berjalan beberapa langkah dan lihat sekeliling. Kamu pemilik dapur ini."};
        case BuyIngredients:
            return {"Belanja bahan pertama",
                    fmt::format("Pesan keranjang bahan untuk {} porsi di Koperasi lewat tablet atau kasir Kopdes.",
                                sim.Target())};
        case PickupSupply:
            return {"Ambil paket belanja",
                    "Bawa truk ke Kopdes, lalu turun. Ketuk atau klik paket di meja pengambilan."};
        case LoadSupply:
            return {"Muat paket ke truk",
                    "Bawa paket ke belakang truk, lalu tekan Muat. Paket tetap di tangan saat kamu berjalan."};
        case StoreSupply: return StoringText(sim);
        case Cook: return {"Mulai memasak", CookingInstruction(sim)};
        case Stir:
            return {"Aduk di zona hijau", "Tekan Aduk saat penanda di zona hijau. Salah waktu tetap bisa lanjut."};
        case Pack: return PackingText(sim);
        case LoadMeals: return LoadingText(sim);
        case Deliver: return DeliveryText(sim);
        // Leaves the switch for the success text below. Without a `default`, a compiler can warn
        // when a new stage has no case.
        case Complete: break;
    }
    return {CompleteTitle, "Sekolah sudah menerima makananmu. Lanjutkan ke sekolah berikutnya dan ambil wadahnya."};
}

}  // namespace

std::string Step(OnboardingStage stage) {
    // Stages are numbered from their enum value plus one, so value 0 reads as step 1. Reordering
    // the enum changes the numbers shown.
    return fmt::format("PENGIRIMAN PERTAMA  ·  {} / {}", static_cast<int>(stage) + 1, Simulation::OnboardingStepCount);
}

const char* Title(const Simulation& sim, std::optional<OnboardingStage> stage) {
    // The temporary `StepText` dies here, but the pointer stays valid because it refers to a
    // literal.
    return TextOf(sim, stage).title;
}

std::string Instruction(const Simulation& sim, std::optional<OnboardingStage> stage) {
    return TextOf(sim, stage).instruction;
}

const char* ControlHint(const Simulation& sim, bool touch, std::optional<OnboardingStage> stage) {
    switch (stage.value_or(sim.CurrentOnboardingGuidanceStage())) {
        case MoveLook:
            return touch ? "Analog kiri: berjalan. Geser area kosong: melihat."
                         : "WASD: berjalan. Klik kanan + gerak mouse: melihat.";
        case BuyIngredients:
            return touch ? "Kelola → Koperasi → Beli keranjang." : "TAB → Koperasi → Beli keranjang. ESC: kembali.";
        // Both stages involve driving, so they share the vehicle controls.
        case StoreSupply:
        case Deliver:
            return touch ? "Naik/turun lewat tombol. Analog kiri: gas/kemudi; kanan: kamera."
                         : "F: naik/turun. WASD: gas/kemudi. Spasi: rem.";
        case Stir: return touch ? "Ketuk Aduk saat penanda di zona hijau." : "Tekan Spasi saat dekat kompor.";
        // Named without a text of their own, these stages fall to the general action hint after
        // the switch.
        case PickupSupply:
        case LoadSupply:
        case Cook:
        case Pack:
        case LoadMeals:
        case Complete: break;
    }
    return touch ? "Ketuk tombol aksi yang muncul saat mendekati tujuan."
                 : "E: aksi di dekat tujuan. F: naik/turun truk.";
}

}  // namespace lumora::PlayerText::OnboardingCopy
