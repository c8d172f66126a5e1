/*
 * Builds the account pages of the online kitchen: home, sign-in with registration, and the
 * profile. Each page is drawn from the current view state, while what the player types goes into
 * `drafts_`, from which the inputs are filled again when a page is rebuilt. The submit methods
 * read those drafts, check them and pass them to the handlers in `actions_`, which do the online
 * work. The typed password is cleared on submitting and on the ways out that are built here.
 */
#include "control/GameController.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/app/Application.h"
#include "engine/canvas/InputField.h"
#include "online/OnlinePageWidgets.h"
#include "online/OnlinePages.h"
#include "online/ServiceAnswers.h"
#include "tablet/FrontEnd.h"

namespace lumora {
namespace {

constexpr int UsernameLimit = 32;
constexpr int PasswordLimit = 128;
constexpr int NameLimit = 40;

/// A figure of the online kitchen on its card, shrunk until it fits.
void ScoreCard(GameUI& ui, Widget& page, std::string name, float x, std::string_view heading, std::string_view value,
               int size, Color color) {
    Image& card = UtilityCard(page, std::move(name), {x, 423, 421, 109});
    MultiplayerText(ui, card, heading, 13, {18, 15, 385, 24}, Palette::UtilityMuted, Bold);
    FitValueText(MultiplayerText(ui, card, value, size, {18, 44, 385, 49}, color, Bold), 16);
}

Label& Caption(GameUI& ui, Widget& page, std::string_view text, const Rect& box, int size = 15) {
    return MultiplayerText(ui, page, text, size, box, Palette::UtilityMuted);
}

}  // namespace

// Home

void OnlinePages::BuildMultiplayerHome() {
    const MultiplayerUiView& view = View();
    Image& page = MultiplayerShell("Dapur bersama",
                                   "Satu akun untuk Android dan PC. Kenali pengelola dari seluruh Indonesia.", true);
    const bool busy = view.Busy;

    // Being signed in is not enough: the profile is optional and is dereferenced below. Without it
    // the page shows the invitation to sign in.
    if (view.SignedIn && view.Profile) {
        const MultiplayerProfile& profile = *view.Profile;
        Image& card = UtilityCard(page, "Profil akun online", {35, 265, 866, 140});
        MultiplayerText(ui_, card, CleanMultiplayerText(profile.displayName, 48), 29, {20, 15, 826, 47}, Palette::White,
                        Bold);
        // A session restored at start-up does not know the name it was signed in with.
        const std::string username = CleanMultiplayerText(view.Username, 40);
        // The separator appears only together with a username, so a restored session shows the
        // province alone.
        MultiplayerText(ui_, card, ProvinceName(profile.provinceId) + (username.empty() ? "" : " · " + username), 17,
                        {20, 69, 826, 34}, Palette::UtilityMuted);
        MultiplayerText(ui_, card, "RULO online tersimpan di akun. Simpanan lokal tetap tersedia.", 15,
                        {20, 105, 826, 25}, Palette::UtilityMuted);

        // Figures may not have arrived yet. The cards then say so, as a 0 would read like a real
        // result.
        const auto& stats = view.Stats;
        ScoreCard(ui_, page, "Total porsi online", 35, "PORSI TERSALUR",
                  stats ? MultiplayerNumber(stats->deliveredPortions) : "Belum dimuat", 29, Palette::White);
        // A negative balance is shown as zero; the stored figure is not touched.
        ScoreCard(ui_, page, "Saldo RULO online", 480, "SALDO RULO",
                  stats ? Rupiah(std::max<std::int64_t>(stats->balance, 0)) : "Belum dimuat", 28, Palette::Orange);

        // The three rows of account actions stand evenly between the score cards and the bottom row.
        constexpr float PlayRow = 547, ProfileRow = 612, AccountRow = 677;
        const bool online = view.OnlineKitchen;
        // A single button serves both directions: its label and its handler hang on the same flag,
        // so they must be switched together.
        MultiplayerButton(ui_, page, "Multiplayer mainkan RULO",
                          online ? "Kembali ke simpanan lokal" : "Mainkan RULO online", {35, PlayRow}, 866,
                          online ? actions_.ReturnOfflineKitchen : actions_.PlayOnlineKitchen, MultiplayerOnline(),
                          true);
        MultiplayerButton(
            ui_, page, "Multiplayer profil", "Ubah profil & provinsi", {35, ProfileRow}, 421,
            [this] { ShowMultiplayerProfile(); }, !busy, false);
        // Unlike its neighbours this stays enabled during a request, since it just opens another
        // page.
        MultiplayerButton(
            ui_, page, "Multiplayer kunjungan", view.Visit ? "Lihat kunjungan" : "Kunjungan dapur", {480, ProfileRow},
            421, [this] { ShowMultiplayerVisit(); }, true, false);
        // Drops the typed password even when no sign-out handler is set.
        const Action signOut = [this] {
            ClearMultiplayerPassword();
            if (actions_.SignOut) actions_.SignOut();
        };
        MultiplayerButton(ui_, page, "Multiplayer keluar akun", "Keluar akun", {35, AccountRow}, 421, signOut, !busy,
                          false);
        MultiplayerButton(ui_, page, "Multiplayer muat ulang", "Muat ulang online", {480, AccountRow}, 421,
                          actions_.Refresh, !busy, false);
    } else {
        MultiplayerEmpty(ui_, page, "Bawa dapurmu ke jaringan pengelola",
                         "Masuk atau buat akun untuk memilih provinsi, melihat ranking, dan mengunjungi dapur pemain "
                         "lain. Progres lokal tetap dapat dimainkan.",
                         265);
        // Both ways in need a configured service and no request under way; the connection settings
        // below do not, so a player can still get to them.
        const bool ready = view.Configured && !busy;
        MultiplayerButton(
            ui_, page, "Multiplayer masuk", "Masuk", {35, 442}, 421, [this] { ShowMultiplayerAuthentication(false); },
            ready, true);
        MultiplayerButton(
            ui_, page, "Multiplayer daftar", "Buat akun", {480, 442}, 421,
            [this] { ShowMultiplayerAuthentication(true); }, ready, false);
    }

    // Without a packaged address the player's own is the only one, and a typing error in it must stay mendable.
    const bool development = ui_.Game().App().Settings().developmentBuild;
    // The button is hidden only when a packaged address exists, the service is configured and this
    // is not a development build.
    if (!view.Configured || !view.HasPackagedEndpoint || development) {
        MultiplayerButton(
            ui_, page, "Multiplayer koneksi", "Pengaturan koneksi", {35, 742}, 421,
            [this] { ShowMultiplayerConnection(); }, true, false);
    }
    // Read once for the label. The handler asks again when pressed, because the game's state may
    // have changed since the page was drawn.
    const bool started = ui_.Game().Started();
    const Action leave = [this] {
        ClearMultiplayerPassword();
        if (ui_.Game().Started()) return ui_.CloseToOwner();
        ShowWelcome(ui_);
    };
    MultiplayerButton(ui_, page, "Multiplayer kembali", started ? "Kembali bermain" : "Menu utama", {655, 742}, 246,
                      leave, true, false);
}

// Signing in and registering

void OnlinePages::BuildMultiplayerAuth() {
    // One page serves both modes; `registering_` decides the texts, the extra fields and what
    // SubmitAuth demands.
    const MultiplayerUiView& view = View();
    Image& page = MultiplayerShell(registering_ ? "Buat akun pengelola" : "Masuk ke dapur bersama",
                                   "Gunakan akun yang sama di PC dan Android.", false);
    // Makes the handler of a tab. It captures the mode by value, as it runs long after this method
    // has returned, and redraws the page; the typed text comes back from `drafts_`.
    const auto mode = [this](bool registering) {
        return [this, registering] {
            registering_ = registering;
            RenderMultiplayerPage();
        };
    };
    MultiplayerButton(ui_, page, "Tab masuk online", "Masuk", {35, 202}, 421, mode(false), true, !registering_);
    MultiplayerButton(ui_, page, "Tab daftar online", "Buat akun", {480, 202}, 421, mode(true), true, registering_);

    Caption(ui_, page, "Nama pengguna", {35, 270, 421, 26});
    // Each change goes straight to the draft, so submitting never has to read the input itself.
    usernameInput_ = MultiplayerInput(
        ui_, page, "Nama pengguna online", drafts_.username, "Nama pengguna", {35, 303}, 421, false,
        [this](const std::string& text) { drafts_.username = text; }, UsernameLimit);
    Caption(ui_, page, "Kata sandi", {480, 270, 421, 26});
    passwordInput_ = MultiplayerInput(
        ui_, page, "Kata sandi online", drafts_.password, "Kata sandi", {480, 303}, 421, true,
        [this](const std::string& text) { drafts_.password = text; }, PasswordLimit);

    if (registering_) {
        Caption(ui_, page, "Nama yang dilihat pemain lain", {35, 380, 421, 26});
        nameInput_ = MultiplayerInput(
            ui_, page, "Nama profil online", drafts_.name, "Nama pengelola", {35, 413}, 421, false,
            [this](const std::string& text) { drafts_.name = text; }, NameLimit);
        Caption(ui_, page, "Provinsi dapur", {480, 380, 421, 26});
        // The choice is stored before the page is shown again, because the province button takes
        // its label from the draft. Passing true brings the player back to registering and not to
        // the sign-in tab.
        const Action pick = [this] {
            ShowMultiplayerProvincePicker(
                [this](const ProvinceDefinition& province) {
                    drafts_.province = province.id;
                    ShowMultiplayerAuthentication(true);
                },
                false);
        };
        MultiplayerButton(ui_, page, "Pilih provinsi akun", ProvinceName(drafts_.province), {480, 413}, 421, pick, true,
                          false);
    }

    Caption(ui_, page, "Kata sandi hanya dipakai untuk masuk dan tidak ditulis ke simpanan permainan.",
            {35, 501, 866, 51});
    // The handler lives on the page object and reads the drafts at the press, so it sees the
    // latest text.
    authSubmit_ = MultiplayerButton(
        ui_, page, "Kirim autentikasi online", registering_ ? "Buat akun & masuk" : "Masuk", {35, 579}, 866,
        [this] { SubmitAuth(); }, view.Configured && !view.Busy, true);
    // Submitting is disabled without a configured service, so the page offers the way to set one.
    if (!view.Configured) {
        MultiplayerButton(
            ui_, page, "Koneksi sebelum masuk", "Pengaturan koneksi", {35, 654}, 421,
            [this] { ShowMultiplayerConnection(); }, true, false);
    }
    // Leaves no typed password behind when the player turns back.
    const Action back = [this] {
        ClearMultiplayerPassword();
        ShowMultiplayerHome();
    };
    MultiplayerButton(ui_, page, "Kembali autentikasi", "Kembali", {655, 742}, 246, back, true, false);
}

// Checks the drafts and hands them to the register or sign-in handler. An incomplete form ends
// with a message and keeps the drafts, so the player can fill in the rest.
void OnlinePages::SubmitAuth() {
    // Spaces around the names are dropped, so "  budi " is sent as "budi" and a name of spaces
    // counts as empty. The password may hold spaces anywhere.
    const std::string username = Trim(drafts_.username);
    const std::string password = drafts_.password;  // exactly as typed
    const std::string name = Trim(drafts_.name);
    // Name and province matter only when registering. An id that the catalogue does not know
    // counts as no province chosen.
    const bool complete = !username.empty() && !password.empty() &&
                          (!registering_ || (!name.empty() && ProvinceCatalog::TryGet(drafts_.province) != nullptr));
    if (!complete) {
        return SayOnStatusLine(registering_ ? "Isi nama pengguna, kata sandi, nama pengelola, dan provinsi."
                                            : "Isi nama pengguna, kata sandi.");
    }

    // Must come after the copies above, which are what the handlers receive. It also comes before
    // the request, so a failed attempt needs the password typed again.
    ClearMultiplayerPassword();
    if (registering_) {
        if (actions_.Register) actions_.Register(username, password, name, drafts_.province);
    } else if (actions_.SignIn) {
        actions_.SignIn(username, password);
    }
}

// The profile

void OnlinePages::BuildMultiplayerProfile() {
    // Shares the name and province drafts, and `nameInput_`, with the registration form.
    Image& page =
        MultiplayerShell("Profil pengelola", "Nama dan provinsi akan terlihat di ranking dan daftar pemain.", true);
    Caption(ui_, page, "Nama pengelola", {35, 267, 866, 31}, 17);
    nameInput_ = MultiplayerInput(
        ui_, page, "Edit nama pengelola", drafts_.name, "Nama pengelola", {35, 309}, 866, false,
        [this](const std::string& text) { drafts_.name = text; }, NameLimit);
    Caption(ui_, page, "Provinsi dapur", {35, 396, 866, 31}, 17);
    // As when registering, the draft is set first, so the reopened page already shows the new
    // province on its button.
    const Action pick = [this] {
        ShowMultiplayerProvincePicker(
            [this](const ProvinceDefinition& province) {
                drafts_.province = province.id;
                Open(MultiplayerPage::Profile);
            },
            false);
    };
    MultiplayerButton(ui_, page, "Edit provinsi pengelola", ProvinceName(drafts_.province), {35, 440}, 866, pick, true,
                      false);
    Caption(ui_, page, "Porsi dan saldo ditampilkan sebagai dua kategori terpisah. Tidak ada skor gabungan.",
            {35, 535, 866, 63}, 17);
    // Enabled only while MultiplayerOnline() holds; SubmitProfile itself checks just the contents.
    profileSubmit_ = MultiplayerButton(
        ui_, page, "Simpan profil online", "Simpan profil", {35, 644}, 866, [this] { SubmitProfile(); },
        MultiplayerOnline(), true);
    MultiplayerButton(
        ui_, page, "Kembali profil online", "Kembali", {655, 742}, 246, [this] { ShowMultiplayerHome(); }, true, false);
}

// Sends name and province together, even if only one was changed. Both must be valid, and a failed
// check leaves the drafts as they were.
void OnlinePages::SubmitProfile() {
    const std::string name = Trim(drafts_.name);
    if (name.empty() || !ProvinceCatalog::TryGet(drafts_.province)) {
        return SayOnStatusLine("Isi nama pengelola dan pilih provinsi.");
    }
    if (actions_.SaveProfile) actions_.SaveProfile(name, drafts_.province);
}

}  // namespace lumora
