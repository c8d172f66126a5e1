/*
 * Holds the Indonesian wording of the menus outside play, grouped by screen from the main menu to
 * quitting. Fixed phrases are inline constexpr pointers to literals, so several sources can
 * include the header and share one definition. The functions at the end carry numbers and are
 * therefore built at run time in the matching source file. Where a screen has two situations, such
 * as a first game or a replaced one, each has its own phrases and the caller picks.
 */
#pragma once

#include <string>
#include <string_view>

/// The menus outside play.
namespace lumora::PlayerText::FrontEnd {

// The main menu
inline constexpr auto MainMenuTitle = "Menu utama";
inline constexpr auto MainEyebrow = "JADI PEMILIK RULO";
inline constexpr auto Logo = "RULO";
inline constexpr auto Tagline = "Lumora Simulator";
inline constexpr auto Continue = "Lanjutkan";
inline constexpr auto NewGame = "Permainan Baru";
inline constexpr auto Settings = "Pengaturan";
inline constexpr auto Guide = "Panduan";
inline constexpr auto Credits = "Kredit";
inline constexpr auto Quit = "Keluar";
inline constexpr auto Back = "Kembali";
inline constexpr auto Location = "SUKARASA  /  DESA FIKTIF";
inline constexpr auto SavedHeading = "PERMAINAN TERSIMPAN";
inline constexpr auto SaveAvailableHeading = "SIMPANAN TERSEDIA";
inline constexpr auto FreshHeading = "PERJALANAN BARU";
inline constexpr auto ContinueHint = "Pilih Lanjutkan untuk bermain lagi";
inline constexpr auto FreshHint = "Mulai dari satu dapur di Sukarasa";

// A new game
inline constexpr auto ReplaceGameTitle = "Mulai perjalanan baru?";
inline constexpr auto ReplaceSubtitle = "Permainan baru akan menggantikan simpananmu di perangkat ini.";
// Adjacent literals are joined with nothing between them, so the space that ends the first piece
// is what keeps "permainan" and "lama" apart.
inline constexpr auto ReplaceWarning =
    "Hari, stok, peralatan, dan kepercayaan warga kembali ke awal.\nPilih Kembali jika ingin meneruskan permainan "
    "lama.";
// Tells the player that the old save survives until the new game has begun, so it must not be
// overwritten while the question is still open.
inline constexpr auto ReplaceTiming = "Simpanan lama diganti setelah permainan baru dimulai.";
inline constexpr auto StartNewGame = "Mulai permainan baru";
inline constexpr auto FirstGameTitle = "Mulai dari satu dapur";
inline constexpr auto FirstGameSubtitle = "Selamat datang di Sukarasa. Dua sekolah menunggu makan siang pertamamu.";
// The two starting schools are mentioned here and in FirstGameSubtitle; a different start changes
// both.
inline constexpr auto FirstGamePlan =
    "Pilih menu, belanja bahan di Koperasi, lalu masak\ndan antar makan siang ke dua sekolah pertama.";
inline constexpr auto FirstGameHelp =
    "Periksa tugas dan kelola dapur melalui tablet.\nBuka Panduan dari menu jeda jika perlu bantuan.\nPermainan "
    "tersimpan otomatis saat kamu bermain.";
inline constexpr auto StartFirstDay = "Mulai hari pertama";

// The pause menu
inline constexpr auto PauseTitle = "Permainan dijeda";
inline constexpr auto PausedHeading = "PERMAINAN DIJEDA";
// These mode names fit the second argument of PauseSummary: day 3 with DrivingMode gives "Hari 3
// /  Mengemudi".
inline constexpr auto DistrictMode = "Wilayah 3D";
inline constexpr auto DrivingMode = "Mengemudi";
inline constexpr auto WalkingMode = "Pemilik RULO";
inline constexpr auto SeeReport = "Lihat laporan hari ini";
inline constexpr auto Resume = "Lanjutkan permainan";
inline constexpr auto SaveAndMenu = "Simpan & Menu Utama";
// True only as long as opening this menu stops the clock; the guide book's TimeNote makes the same
// promise.
inline constexpr auto PauseHint = "Waktu berhenti selama menu ini terbuka.";

// Settings
inline constexpr auto SettingsTitle = "Pengaturan";
inline constexpr auto VisualControlsTab = "Visual / Kontrol";
inline constexpr auto AudioTab = "Suara";
inline constexpr auto Smoothness = "Kelancaran gambar";
inline constexpr auto Shadows = "Bayangan";
inline constexpr auto AmbientOcclusion = "Bayangan sudut (AO)";
inline constexpr auto ScreenControls = "Kontrol layar";
inline constexpr auto Enabled = "Aktif";
inline constexpr auto Disabled = "Nonaktif";
inline constexpr auto SettingsSaved = "Pengaturan tersimpan otomatis.";
// The counterpart of SettingsSaved for a failed write; it sends the player to check the device's
// storage space.
inline constexpr auto SettingsNotSaved = "Pengaturan belum tersimpan. Periksa ruang penyimpanan perangkat.";

// Credits
inline constexpr auto CreditsTitle = "Kredit";
inline constexpr auto CreditsSubtitle = "RULO — Lumora Simulator";
inline constexpr auto MadeWith = "Dibuat dengan mesin Lumora sendiri";
// The libraries, data and fonts are listed by hand, so adding or dropping one means editing this
// text.
inline constexpr auto AssetCredits =
    "Pustaka: SDL2, Bullet, FreeType, OpenAL Soft, libcurl, libsecret dan tinygltf.\n"
    "Pustaka kecil: meshoptimizer, stb, GLM, fmt, nlohmann/json dan utfcpp.\n"
    "Model kota, kendaraan, dan tokoh: dibangkitkan oleh program Lumora.\n"
    "Lingkungan, langit, dan ikon: dibangkitkan oleh program Lumora.\n"
    "Garis pantai peta Indonesia: Natural Earth — domain publik.\n"
    "Huruf: Lilita One, Nunito dan Lato — SIL Open Font License.\n"
    "Musik menu dan efek suara: digubah dan disintesis untuk Lumora.";
// The folder is plain text inside the sentence: if the licences move, nothing but an edit here
// keeps it right.
inline constexpr auto LicenseCredits =
    "Lisensi lengkap disertakan bersama permainan.\n"
    "Teksnya ada di folder assets/Licenses.\n"
    "Logo, gambar, dan aset permainan lain tidak digunakan.";
inline constexpr auto FictionNotice =
    "RULO pada judul berarti Lumora, bukan lembaga resmi.\n"
    "Permainan ini tidak berafiliasi dengan pemerintah maupun penyelenggara program makan gratis nasional.\n"
    "Tokoh, wilayah, aturan dana, dan kejadian adalah fiksi; biaya bantuan keamanan\n"
    "bukan tarif resmi dan angka risiko makanan adalah nilai permainan.";

// Quitting
inline constexpr auto QuitTitle = "Keluar dari permainan?";
// A game in progress is announced as saved before leaving, while the menu variant only says that
// the save can be continued later.
inline constexpr auto QuitPlayingSubtitle = "Permainan akan disimpan sebelum kamu keluar.";
inline constexpr auto QuitMenuSubtitle = "Simpananmu bisa dilanjutkan saat kembali bermain.";
inline constexpr auto QuitPlayingMessage = "Sampai jumpa di Sukarasa.\nLanjutkan pelayanan dapurmu saat kembali.";
inline constexpr auto QuitMenuMessage = "Sampai jumpa di Sukarasa.";
inline constexpr auto SaveAndQuit = "Simpan & Keluar";
// Asks for another try before leaving, so it suits a failed save that has kept the game open.
inline constexpr auto SaveFailed = "Belum bisa menyimpan. Coba lagi sebelum keluar.";

// Day 4 at level 2 gives "Hari 4  /  RULO Level 2".
std::string SaveSummary(int day, int level);
std::string PauseSummary(int day, std::string_view mode);
// The marker is appended only to the selected rate: 60 gives "60 FPS • aktif" when selected and
// "60 FPS" otherwise.
std::string FrameRate(int rate, bool selected);

}  // namespace lumora::PlayerText::FrontEnd
