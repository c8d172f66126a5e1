/*
 * Builds three pages of the online section: the account's notifications, the summary of the
 * current visit and the form for the service address. Each builder reads the state through View(),
 * gets its page from MultiplayerShell and sets texts, colours and enabled flags from that state as
 * it is during the build. Presses go out through the callbacks in actions_ or lead to another
 * page. Notice texts and the host's name pass through CleanMultiplayerText with a length before
 * they reach a label.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "online/OnlinePageWidgets.h"
#include "online/OnlinePages.h"
#include "online/ServiceAnswers.h"
#include "online/VisitHud.h"
#include "tablet/PageWidgets.h"

namespace lumora {
namespace {

constexpr std::size_t NoticeLength = 240;
constexpr std::size_t HostNameLength = 38;
constexpr int EndpointLimit = 240;
// The visit page clamps the hit count to this, but the "/ 2" in its text is written out, so the
// two have to change together.
constexpr int MostGuardHits = 2;

}  // namespace

// Notifications

void OnlinePages::BuildMultiplayerNotifications() {
    // Three cases: signed in with notices gives the list, signed in without any gives the "none
    // yet" text, and anything else asks the player to sign in.
    const MultiplayerUiView& view = View();
    Image& page =
        MultiplayerShell("Riwayat kunjungan", "Kunjungan dan aktivitas dapurmu dicatat oleh layanan online.", true);
    if (view.Connected && view.SignedIn && !view.Notifications.empty()) {
        std::vector<const MultiplayerNotification*> newest;
        // Only pointers are gathered, so the view's own order stays untouched. They point into
        // view.Notifications and serve only while this page is being built.
        for (const MultiplayerNotification& notice : view.Notifications) newest.push_back(&notice);
        // Newest first. The sort is stable, so notices with equal times keep the order of the
        // view: times 100, 300, 300 come out as the first 300, the second 300, then 100.
        std::ranges::stable_sort(newest, std::greater{}, &MultiplayerNotification::timestampUnixMs);

        engine::ScrollView& list = EmployeeScrollView(page, "Pemberitahuan akun online", {35, 265, 866, 448});
        for (const MultiplayerNotification* notice : newest) {
            Image& card = UtilityCard(list.Content(), "Pemberitahuan " + notice->id, {0, 0, 866, 125});
            MultiplayerText(ui_, card, notice->read ? "SUDAH DIBACA" : "BARU", 12, {18, 11, 610, 24},
                            notice->read ? Palette::UtilityMuted : Palette::Orange, Bold);
            MultiplayerText(ui_, card, CleanMultiplayerText(notice->text, NoticeLength), 17, {18, 43, 648, 64});
            // The button can be pressed long after the build, so the id is captured by value
            // instead of the pointer into the view. MarkNotice is looked up on the press, and an
            // unset callback makes the press do nothing.
            const Action mark = [this, id = notice->id] {
                if (actions_.MarkNotice) actions_.MarkNotice(id);
            };
            // A notice that is already read keeps its button, disabled and with the other caption.
            MultiplayerButton(ui_, card, "Baca pemberitahuan " + notice->id, notice->read ? "Dibaca" : "Tandai dibaca",
                              {687, 53}, 163, mark, !notice->read && MultiplayerOnline(), false);
        }
    } else if (view.Connected && view.SignedIn) {
        MultiplayerEmpty(ui_, page, "Belum ada pemberitahuan", "Aktivitas kunjungan yang diterima akan muncul di sini.",
                         265);
    } else {
        MultiplayerEmpty(ui_, page, "Riwayat belum tersedia",
                         "Masuk ke layanan online untuk membaca pemberitahuan akunmu.", 265);
    }
    // Reloading does not ask for a sign-in, unlike the list above; only a busy view disables it.
    MultiplayerButton(ui_, page, "Riwayat muat ulang", "Muat ulang", {35, 742}, 421, actions_.Refresh, !view.Busy,
                      false);
    MultiplayerButton(
        ui_, page, "Riwayat kembali", "Kembali", {480, 742}, 421, [this] { ShowMultiplayerHome(); }, true, false);
}

// The visit

void OnlinePages::BuildMultiplayerVisit() {
    const MultiplayerUiView& view = View();
    Image& page = MultiplayerShell("Kunjungan dapur",
                                   "Pilih Kunjungi pada daftar pemain untuk masuk ke dapur pengelola lain.", true);
    // A visit can be present and yet over. Then the card still shows its figures under the
    // "finished" heading, while both buttons below are disabled.
    if (const auto& visit = view.Visit) {
        const bool active = visit->Active();
        Image& card = UtilityCard(page, "Ringkasan kunjungan online", {35, 265, 866, 273});
        std::string heading = "Kunjungan selesai";
        // The profile of the host may be missing during an active visit, so the heading falls back
        // to a text without a name.
        if (active) {
            heading = visit->hostProfile
                          ? "Di dapur " + CleanMultiplayerText(visit->hostProfile->displayName, HostNameLength)
                          : "Kunjungan berlangsung";
        }
        MultiplayerText(ui_, card, heading, 25, {20, 16, 826, 43}, Palette::White, Bold);
        MultiplayerText(ui_, card, "Sisa waktu harian: " + MultiplayerClock(visit->remainingDailySeconds), 19,
                        {20, 70, 826, 38}, Palette::UtilityMuted, Bold);
        // Negative amounts are shown as zero: a provisional loot of -500 reads the same as 0. The
        // first figure is what is being carried, the second what is kept after leaving.
        MultiplayerText(ui_, card,
                        fmt::format("Terbawa: {}\nTersimpan setelah keluar: {}",
                                    Rupiah(std::max<std::int64_t>(visit->provisionalLoot, 0)),
                                    Rupiah(std::max<std::int64_t>(visit->securedLoot, 0))),
                        21, {20, 119, 826, 77}, Palette::Orange, Bold);
        // The count is held within 0 and 2 for display, so 3 hits would still read "2 / 2".
        MultiplayerText(ui_, card,
                        fmt::format("Penjaga: {} / 2 pukulan. Barang terbawa belum aman sampai kamu keluar.",
                                    std::clamp(visit->guardHits, 0, MostGuardHits)),
                        16, {20, 211, 826, 47}, Palette::UtilityMuted);

        const bool enabled = MultiplayerOnline() && active;
        // The pages are closed first and the overlay is refreshed after that, so the refresh runs
        // with the pages already gone.
        MultiplayerButton(
            ui_, page, "Kembali ke dunia kunjungan", "Lanjutkan kunjungan", {35, 568}, 421,
            [this] {
                ui_.CloseToOwner();
                ui_.Get<VisitHud>().RefreshMultiplayerOverlay();
            },
            enabled, true);
        MultiplayerButton(ui_, page, "Keluar kunjungan online", "Keluar & simpan hasil", {480, 568}, 421,
                          actions_.LeaveVisit, enabled, false);
    } else {
        MultiplayerEmpty(
            ui_, page, "Belum ada kunjungan aktif",
            "Temukan pengelola melalui Peta provinsi atau Ranking. Batas kunjungan harian adalah 20 menit.", 265);
        // The search needs the service, so it is disabled offline; the way back below stays
        // enabled.
        MultiplayerButton(
            ui_, page, "Cari dapur pemain", "Cari pengelola", {35, 455}, 866, [this] { ShowMultiplayerProvinces(); },
            MultiplayerOnline(), true);
    }
    MultiplayerButton(
        ui_, page, "Kunjungan kembali", "Kembali", {655, 742}, 246, [this] { ShowMultiplayerHome(); }, true, false);
}

// The address

void OnlinePages::BuildMultiplayerConnection() {
    const MultiplayerUiView& view = View();
    Image& page =
        MultiplayerShell("Pengaturan koneksi", "Alamat layanan untuk pengujian multiplayer Android dan PC.", false);
    MultiplayerText(ui_, page, "Alamat layanan", 19, {35, 225, 866, 36}, Palette::White, Bold);
    // The field is kept in a member because its text is read only when the connect button is
    // pressed, after this method has returned.
    endpointInput_ = MultiplayerInput(ui_, page, "Alamat backend multiplayer", view.Endpoint, "https://alamat-layanan",
                                      {35, 276}, 866, false, nullptr, EndpointLimit);
    MultiplayerText(ui_, page,
                    "Gunakan alamat layanan yang sama di kedua perangkat. Setelah terhubung, masuk dengan akun yang "
                    "sama.",
                    18, {35, 371, 866, 86}, Palette::UtilityMuted);
    const Action connect = [this] {
        const std::string address = endpointInput_ ? Trim(endpointInput_->Text()) : std::string();
        if (actions_.SetEndpoint) actions_.SetEndpoint(address);
    };
    // Neither a connection nor a sign-in is asked for, since this page is where the address is set
    // before either exists.
    connectionSubmit_ = MultiplayerButton(ui_, page, "Simpan koneksi online", "Hubungkan layanan", {35, 522}, 866,
                                          connect, !view.Busy, true);
    MultiplayerButton(
        ui_, page, "Koneksi kembali", "Kembali", {655, 742}, 246, [this] { ShowMultiplayerHome(); }, true, false);
}

}  // namespace lumora
