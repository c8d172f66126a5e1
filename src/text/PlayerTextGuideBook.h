/*
 * Provides the pages of the in-game guide as constant data: a note on time and two sets of four
 * cards, one for the work flow and one for the controls. A card holds a title, a text and a touch
 * variant, so a reader can pick the variant without checking whether one was written. The key
 * names and rules are prose, so they have to be edited along with the behaviour they describe.
 */
#pragma once

#include <array>

/// The owner's pocket book. Its lines are broken by hand to suit the cards.
namespace lumora::PlayerText::GuideBook {

struct Step {
    const char* title;
    const char* text;
    // Defaults to the same pointer as text, so a card with two strings reads alike on both kinds
    // of device. Members are initialised in declaration order, so text has to stay above this one.
    const char* touchText = text;  ///< For a phone, and while the on-screen controls are on.
};

using Steps = std::array<Step, 4>;

inline constexpr auto Title = "Buku saku pengelola";
inline constexpr auto TimeHeading = "Waktu & simpanan";
// The stated default makes one game hour last 75 real seconds: 1,800 seconds divided by 24.
inline constexpr auto TimeNote =
    "1 hari = 24 jam permainan (default 30 menit pada 1×). Menu menghentikan waktu.\n"
    "Progres tersimpan otomatis; lewati sisa hari melalui Jeda.";

inline constexpr auto WorkFlow = "Alur kerja";
inline constexpr auto SeeWorkFlow = "Lihat alur kerja";
inline constexpr auto WorkFlowSubtitle = "Siapkan bahan, masak dan kemas, antar ke siswa, lalu kembangkan dapur.";
// Steps holds exactly four cards. A fifth fails to compile, but a missing one compiles and leaves
// its pointers null.
inline constexpr Steps WorkFlowSteps{{
    {"Menu & belanja",
     "Atur menu dan beli bahan di Kopdes.\nAmbil paket, lalu muat ke mobil.\nAntar dan simpan di gudang RULO."},
    {"Masak & kemas",
     "Masak, aduk di zona hijau.\nDi meja kemas: Kemas makanan.\nTunggu pengemasan selesai,\n"
     "lalu Muat untuk mengantar."},
    {"Antar & ambil wadah",
     "Ikuti peta menuju sekolah.\nSerahkan makanan dan ambil wadah.\nKurir dipesan lewat Pengiriman;\n"
     "wadah tetap kamu ambil sendiri."},
    {"Rawat & kembangkan",
     "Tutup hari untuk menerima uang\nsesuai porsi yang diterima siswa.\nUpgrade alat, lalu setujui sendiri\n"
     "kapasitas porsi lewat Peralatan."},
}};

inline constexpr auto Controls = "Kontrol";
inline constexpr auto SeeControls = "Lihat kontrol";
inline constexpr auto ControlsSubtitle = "Kenali kontrol sebelum bekerja. Tombol aksi mengikuti objek di dekatmu.";
// These cards give a third string because keys and the mouse mean nothing on a touch screen.
inline constexpr Steps ControlSteps{{
    {"Gerak & kamera",
     "WASD / panah: jalan / mengemudi.\nKlik kanan + mouse: arah pandang.\nC: kamera · V: peta / pemain.",
     "Analog kiri: jalan / mengemudi.\nGeser layar: arah pandang.\nAnalog kanan: kamera mobil."},
    {"Interaksi", "E: interaksi / bersihkan sampah.\nF: naik / turun mobil.\nSpasi: lompat / aduk saat memasak.",
     "Dekati objek, ketuk tombol aksi.\nKetuk paket untuk membawa barang.\nIkon orang + panah: lompat."},
    {"Mengemudi", "Spasi: rem · Shift: rem tangan.\nH: klakson · C: kamera.\nF: turun setelah mobil berhenti.",
     "Analog kiri: gas, mundur, belok.\nTahan Rem sampai mobil berhenti.\nBerhenti sebelum turun atau\n"
     "menyerahkan makanan."},
    {"Kelola & keamanan",
     "Tab: tablet · M: menu masakan.\nB: pakai / simpan alat.\nKlik kiri: ayun alat.\nEsc: kembali / jeda.",
     "Kelola: buka tablet RULO.\nBersihkan: sampah di sekitar.\nPakai alat lalu Ayun untuk\nmengusir penyusup."},
}};

}  // namespace lumora::PlayerText::GuideBook
