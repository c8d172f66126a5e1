/*
 * Finds the name, caption and hint of a pictogram in constant tables indexed by the enum's value.
 * The functions for HudActionIcon go through TextsOf, which falls back to the Interact row for a
 * value outside the table, while place icons index their own table directly. The returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "ui/HudActionIcon.h"

#include <iterator>

namespace lumora {
namespace {

struct IconTexts {
    std::string_view name;
    std::string_view caption;
    // Rows that give two texts, such as Reverse, get this general hint.
    std::string_view description = "Interaksi dengan objek di dekat pemain";
};

// Rows follow the enum's order: Recenter has the value 2 and finds its texts in the third row.
// Adding, moving or removing a member in the header needs the same change here.
constexpr IconTexts Icons[] = {
    {"Brake", "Rem", "Rem mobil · tahan"},
    {"Handbrake", "Rem parkir", "Rem tangan · tahan"},
    {"Recenter", "Luruskan", "Luruskan kamera"},
    {"Horn", "Klakson", "Klakson"},
    {"Recover", "Bebaskan", "Bebaskan mobil yang tersangkut"},
    {"EnterVehicle", "Naik mobil", "Naik mobil"},
    {"ExitVehicle", "Turun", "Turun dari mobil setelah berhenti"},
    {"Reverse", "Mundur"},
    {"Forward", "Maju"},
    {"Tablet", "Kelola", "Kelola RULO: produksi, belanja, pengiriman dan karyawan"},
    {"Pause", "Jeda", "Jeda permainan"},
    {"Resume", "Lanjut", "Lanjutkan permainan"},
    {"Speed1", "Waktu 1×", "Kecepatan waktu 1× · ketuk untuk 3×"},
    {"Speed3", "Waktu 3×", "Kecepatan waktu 3× · ketuk untuk 5×"},
    {"Speed5", "Waktu 5×", "Kecepatan waktu 5× · ketuk untuk 1×"},
    {"Overview", "Wilayah", "Lihat wilayah dari atas"},
    {"FirstPerson", "Pemain", "Kembali ke pandangan pemain"},
    {"Interact", "Interaksi"},
    {"Cook", "Masak", "Masak makanan"},
    {"Stir", "Aduk", "Aduk masakan owner di zona hijau"},
    {"Clean", "Bersihkan", "Bersihkan sampah"},
    {"Load", "Muat", "Muat makanan atau bahan ke mobil"},
    {"Deliver", "Antar", "Layanan makanan sekolah"},
    {"Shop", "Belanja", "Belanja di koperasi"},
    {"Warehouse", "Gudang", "Lihat gudang bahan"},
    {"Security", "Satpam", "Kelola satpam di Karyawan"},
    {"Drop", "Letakkan", "Letakkan barang"},
    {"Pickup", "Ambil", "Ambil barang"},
    {"Talk", "Bicara", "Bicara dengan warga"},
    {"News", "Kabar", "Buka kabar desa"},
    {"Attack", "Ayun", "Ayunkan tongkat"},
    {"Jump", "Lompat", "Lompat [Spasi]"},
    {"EquipTool", "Pakai alat", "Pakai tongkat pengamanan"},
    {"StoreTool", "Simpan alat", "Simpan tongkat pengamanan"},
    {"NewGame", "Baru"},
    {"Settings", "Pengaturan"},
    {"Guide", "Panduan"},
    {"Credits", "Kredit"},
    {"Quit", "Keluar"},
    {"Skip", "Lewati"},
    {"SaveMenu", "Simpan"},
    {"Summary", "Ringkasan"},
    {"Production", "Menu masakan"},
    {"Equipment", "Peralatan"},
    {"Finance", "Keuangan"},
    {"Employees", "Karyawan"},
    {"Back", "Kembali"},
    {"Report", "Laporan"},
    {"Chevron", "Buka"},
    {"Close", "Tutup"},
    {"Wash", "Cuci", "Cuci baki dan bersihkan peralatan dapur"},
    {"Save", "Simpan"},
};
// Catches a missing or extra row, but not two swapped ones. The count derives from Save, so a new
// member must stand before Save to be counted.
static_assert(std::size(Icons) == HudActionIconCount);

constexpr std::string_view MapIconNames[] = {"School", "Shop", "Kitchen", "Warehouse", "Office", "Security"};
static_assert(std::size(MapIconNames) == MinimapIconKindCount);

const IconTexts& TextsOf(HudActionIcon kind) {
    // A negative value turns into a huge index and takes the fallback too. The recursion ends
    // after one step, as Interact has a row.
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(Icons) ? Icons[index] : TextsOf(HudActionIcon::Interact);
}

}  // namespace

std::string_view NameOf(HudActionIcon kind) {
    return TextsOf(kind).name;
}

std::string_view NameOf(MinimapIconKind kind) {
    // There is no fallback here, so `kind` must be a member of the enum.
    return MapIconNames[static_cast<int>(kind)];
}

std::string_view HudIconLabel(HudActionIcon kind) {
    return TextsOf(kind).caption;
}

std::string_view HudIconDescription(HudActionIcon kind, bool mobile) {
    // The full Jump hint names a key, so mobile gets the plain caption instead.
    return kind == HudActionIcon::Jump && mobile ? HudIconLabel(kind) : TextsOf(kind).description;
}

}  // namespace lumora
