/*
 * Builds the ranking page from the current online view in one pass: category and province
 * controls, then either a scrolling list of players or one status card, then two navigation
 * buttons. The list appears only when the view is connected and signed in and holds at least one
 * row that can be shown. Nothing here changes the view itself; a new category or province goes out
 * through ShowMultiplayerRankings. The widgets keep the state they were built with, so a changed
 * view shows only when the page is built again.
 */
#include <fmt/format.h>

#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/canvas/ScrollView.h"
#include "online/OnlinePageWidgets.h"
#include "online/OnlinePages.h"
#include "online/ServiceAnswers.h"
#include "tablet/PageWidgets.h"

namespace lumora {
namespace Palette {
inline constexpr Color RankingHeader = ColorOf("20394F");
inline constexpr Color OwnRow = ColorOf("284B68");
inline constexpr Color OwnRowEdge = ColorOf("78B9E7");
inline constexpr Color OwnRowAccent = ColorOf("A8D5F7");
inline constexpr Color OwnMarker = ColorOf("416E90");
inline constexpr Color OwnValue = ColorOf("FFD299");
inline constexpr Color OwnButton = ColorOf("345774");
inline constexpr Color PlainRank = ColorOf("14283D");
}  // namespace Palette

namespace {

// The name's box below is 330 wide, so a name that measures exactly 330 is kept whole.
constexpr float NameRoom = 331;  // units, for a name at its shown size

struct Medal {
    Color tile;
    const char* word;
};

/// Gold, silver and bronze for the first three.
std::optional<Medal> MedalOf(int rank) {
    switch (rank) {
        case 1: return Medal{ColorOf("F5CC77"), "EMAS"};
        case 2: return Medal{ColorOf("CAD9E7"), "PERAK"};
        case 3: return Medal{ColorOf("D9AA88"), "PERUNGGU"};
        default: return std::nullopt;
    }
}

// A row needs all three: the page dereferences profile and stats without a further check and uses
// the identifier in widget names and for the visit. ReadServiceAnswer resets a profile whose
// identifier is empty, so a row can arrive without one.
bool Shown(const MultiplayerRankingRow& row) {
    return row.profile && row.stats && !row.profile->profileId.empty();
}

/// Drops one character at a time from the end of the name, never its ellipsis, until the name fits its room.
void ShortenToFit(Label& name) {
    // Works on whole characters, not bytes, so a cut cannot split a UTF-8 sequence. If the name
    // already ends in "…" from CleanMultiplayerText, the first pass removes and re-adds it, and
    // later passes take letters: "Dapur…" stays as it is, then becomes "Dapu…".
    std::u32string kept = DecodeUtf8(name.Text());
    // Each pass removes at least one character, so the loop ends even when nothing fits.
    while (name.PreferredWidth() > NameRoom && kept.size() >= 2) {
        kept.pop_back();
        while (!kept.empty() && IsWhitespace(kept.back())) kept.pop_back();
        name.SetText(EncodeUtf8(kept) + "…");
    }
}

}  // namespace

void OnlinePages::BuildMultiplayerRankings() {
    const MultiplayerUiView& view = View();
    const MultiplayerRankCategory category = view.RankingCategory;
    const bool portions = category == MultiplayerRankCategory::DeliveredPortions;
    // An empty province identifier stands for the whole country; again("") below asks for just
    // that.
    const bool national = view.RankingProvinceId.empty();
    const std::string scope = national ? "Seluruh Indonesia" : ProvinceName(view.RankingProvinceId);
    const bool online = MultiplayerOnline();
    const bool busy = view.Busy;
    // Fixes category and province at build time, so a reload repeats the request this page shows.
    // The province is moved into the inner function, because that one lives on in a button after
    // this method has returned.
    const auto again = [this, category](std::string province) {
        return [this, category, province = std::move(province)] { ShowMultiplayerRankings(category, province); };
    };

    Image& page =
        MultiplayerShell("Ranking pengelola", "Bandingkan porsi tersalur dan saldo dapur para pengelola.", true);

    const auto control = [&](Widget& parent, std::string name, std::string_view label, const Rect& box, Action action,
                             bool enabled, Color color) -> Button& {
        Button& button = Named(ui_.Btn(parent, label, box, std::move(action), color), std::move(name));
        SetEnabled(button, enabled);
        Label& caption = *button.Caption();
        caption.fontSize = 18;
        FitValueText(caption, 16);
        return button;
    };

    const auto categoryControl = [&](std::string name, std::string_view label, std::string_view explanation, float x,
                                     MultiplayerRankCategory shows, bool active) {
        // The province is read when pressed, so switching category keeps the chosen scope. The
        // button of the active category can be pressed too and asks for its list again.
        const Action open = [this, shows] { ShowMultiplayerRankings(shows, View().RankingProvinceId); };
        Button& button = control(page, std::move(name), label, {x, 255, 421, 60}, open, !busy,
                                 active ? Palette::Orange : Palette::ControlFace);
        Label& caption = *button.Caption();
        // Overrides the caption that control set up: it moves into the upper strip, 5 to 33, which
        // leaves 34 to 56 of the 60 units for the explanation. The fit is repeated because size
        // and box have changed.
        caption.Place({18, 5, 385, 28});
        caption.align = Align::Left;
        caption.fontSize = 21;
        FitValueText(caption, 16);
        MultiplayerText(ui_, button, explanation, 14, {18, 34, 385, 22}, active ? Palette::Ink : Palette::UtilityMuted);
    };
    categoryControl("Ranking porsi", "Porsi tersalur", "Total porsi yang sudah disalurkan", 35,
                    MultiplayerRankCategory::DeliveredPortions, portions);
    categoryControl("Ranking saldo", "Saldo RULO", "Saldo dapur saat ini", 480, MultiplayerRankCategory::RuloBalance,
                    !portions);

    control(page, "Ranking semua provinsi", "Nasional", {35, 329, 210, 46}, again(""), !busy,
            national ? Palette::OnlineChosen : Palette::ControlFace);
    control(
        page, "Ranking pilih provinsi", national ? "Pilih provinsi" : "Provinsi: " + scope, {261, 329, 430, 46},
        [this] { ShowMultiplayerRankingProvincePicker(); }, !busy,
        national ? Palette::ControlFace : Palette::OnlineChosen);
    control(page, "Ranking muat ulang", "Muat ulang", {707, 329, 194, 46}, again(view.RankingProvinceId), online,
            Palette::ControlFace);

    Named(FitValueText(MultiplayerText(ui_, page, scope, 17, {35, 384, 540, 28}, Palette::White, Bold), 16),
          "Ranking cakupan aktif");

    // Pointers into the view's rows, good for this build only; the callbacks below must not keep
    // them.
    std::vector<const MultiplayerRankingRow*> rows;
    for (const MultiplayerRankingRow& row : view.RankingRows) {
        if (Shown(row)) rows.push_back(&row);
    }
    const auto count = rows.size();
    std::string counted;
    // Stays blank without a connection or a sign-in. While loading with 12 rows on hand it reads
    // "Memuat · 12 pengelola ditampilkan", with none "Memuat daftar…".
    if (view.Connected && view.SignedIn) {
        counted = !busy       ? fmt::format("{} pengelola ditampilkan", count)
                  : count > 0 ? fmt::format("Memuat · {} pengelola ditampilkan", count)
                              : "Memuat daftar…";
    }
    Named(MultiplayerText(ui_, page, counted, 15, {591, 386, 310, 25}, Palette::UtilityMuted, Regular, Align::TopRight),
          "Ranking jumlah ditampilkan");

    const std::string own = view.Profile ? view.Profile->profileId : "";
    if (view.Connected && view.SignedIn && count > 0) {
        Image& header = Named(Passive(Panel(page, {35, 419, 866, 32}, Palette::RankingHeader)), "Ranking judul kolom");
        MultiplayerText(ui_, header, "POSISI", 14, {14, 4, 70, 24}, Palette::UtilityMuted, Bold);
        MultiplayerText(ui_, header, "PENGELOLA", 14, {100, 4, 330, 24}, Palette::UtilityMuted, Bold);
        MultiplayerText(ui_, header, portions ? "PORSI TERSALUR" : "SALDO RULO", 14, {449, 4, 254, 24},
                        Palette::UtilityMuted, Bold, Align::TopRight);
        MultiplayerText(ui_, header, "DAPUR", 14, {722, 4, 126, 24}, Palette::UtilityMuted, Bold, Align::Top);

        engine::ScrollView& list = EmployeeScrollView(page, "Daftar ranking pemain", {35, 457, 866, 250});
        for (const MultiplayerRankingRow* row : rows) {
            const MultiplayerProfile& profile = *row->profile;
            const std::string& id = profile.profileId;
            const bool mine = !own.empty() && own == id;

            Image& card = UtilityCard(list.Content(), "Ranking pemain " + id, {0, 0, 866, 78});
            if (mine) {
                card.color = Palette::OwnRow;
                card.outline->color = Palette::OwnRowEdge;
                Named(Passive(Panel(card, {0, 8, 4, 62}, Palette::OwnRowAccent)), "Ranking sorotan dapur sendiri");
            }

            const std::optional<Medal> medal = MedalOf(row->rank);
            Image& tile = Named(Passive(Panel(card, {14, 10, 64, 58}, medal ? medal->tile : Palette::PlainRank)),
                                "Ranking posisi " + id);
            // A rank below 1 shows as a dash. With a medal the number moves up from 10 to 4, which
            // makes room for the word at 37.
            const std::string rank = row->rank < 1 ? "—" : fmt::format("{}", row->rank);
            FitValueText(MultiplayerText(ui_, tile, rank, 26, {3, medal ? 4.f : 10.f, 58, 33},
                                         medal ? Palette::Ink : Palette::White, Bold, Align::Top),
                         16);
            if (medal) MultiplayerText(ui_, tile, medal->word, 10, {3, 37, 58, 16}, Palette::Ink, Bold, Align::Top);

            std::string name = CleanMultiplayerText(profile.displayName, 48);
            if (name.empty()) name = "Nama belum tersedia";
            Label& shownName = Named(MultiplayerText(ui_, card, name, 21, {100, 9, 330, 32}, Palette::White, Bold),
                                     "Ranking nama " + id);
            // The fit comes first, so that the width measured for shortening is that of the final
            // text size.
            ShortenToFit(FitValueText(shownName, 16));
            // On the player's own row the box ends at 350 rather than 430, clear of the marker
            // that starts at 370.
            Named(FitValueText(MultiplayerText(ui_, card, ProvinceName(profile.provinceId), 16,
                                               {100, 43, mine ? 250.f : 330.f, 26}, Palette::UtilityMuted),
                               14),
                  "Ranking provinsi " + id);
            if (mine) {
                Image& marker =
                    Named(Passive(Panel(card, {370, 47, 60, 22}, Palette::OwnMarker)), "Ranking penanda ANDA");
                MultiplayerText(ui_, marker, "ANDA", 12, {3, 1, 54, 20}, Palette::White, Bold, Align::Center);
            }

            const PublicPlayerStats& stats = *row->stats;
            // Portions are shown as they come, while a negative balance is shown as zero: -500
            // gives Rupiah(0).
            const std::string value = portions ? MultiplayerNumber(stats.deliveredPortions)
                                               : Rupiah(std::max<std::int64_t>(stats.balance, 0));
            Named(FitValueText(MultiplayerText(ui_, card, value, 23, {449, 13, 254, 33},
                                               mine ? Palette::OwnValue : Palette::White, Bold, Align::TopRight),
                               14),
                  "Ranking nilai " + id);
            MultiplayerText(ui_, card, portions ? "porsi tersalur" : "rupiah", 14, {449, 47, 254, 22},
                            Palette::UtilityMuted, Regular, Align::TopRight);

            // id refers into the view's rows; capturing it by value gives the button its own
            // string, which lasts when the rows are replaced. The action is looked up on press and
            // may be unset.
            const Action visit = [this, id] {
                if (actions_.Visit) actions_.Visit(id);
            };
            control(card, "Kunjungi pemain " + id, mine ? "Dapurmu" : "Kunjungi", {722, 16, 126, 46}, visit,
                    !mine && online, mine ? Palette::OwnButton : Palette::ControlFace);
        }
    } else {
        const char* word = portions ? "porsi tersalur" : "saldo RULO";
        Image& card = UtilityCard(page, "Ranking status daftar", {35, 425, 866, 280});
        std::string heading, message;
        // Stays empty while the list loads, where the player can only wait, and then no button is
        // built.
        std::optional<std::pair<const char*, Action>> step;
        const auto signIn = [&] {
            heading = "Masuk untuk melihat ranking";
            message = "Gunakan akun pengelola untuk melihat peringkat nasional, provinsi, dan dapur pemain lain.";
            step.emplace("Masuk ke akun", [this] { ShowMultiplayerAuthentication(false); });
        };
        // A sign-out also ends the connection, so a signed-out player is asked to sign in, not to reconnect.
        if (!view.Configured) {
            heading = "Hubungkan layanan online";
            message = "Atur koneksi untuk melihat ranking dan mengunjungi dapur pengelola lain.";
            step.emplace("Pengaturan koneksi", [this] { ShowMultiplayerConnection(); });
        } else if (!view.SignedIn && !busy) {
            // Asked for here only while idle. During a load, a signed-out player without a
            // connection falls through to the connecting text instead.
            signIn();
        } else if (!view.Connected) {
            heading = busy ? "Menghubungkan layanan…" : "Ranking belum terhubung";
            message = "Koneksi online diperlukan untuk memuat daftar pengelola. Coba hubungkan kembali.";
            step.emplace("Coba lagi", actions_.Refresh);
        } else if (!view.SignedIn) {
            // Reached only while busy, since the idle case was taken above; the sign-in button is
            // therefore disabled.
            signIn();
        } else if (busy) {
            heading = "Memuat daftar pengelola…";
            message = fmt::format("Mengambil ranking {} untuk {}.", word, scope);
        } else if (!view.Error.empty()) {
            // From here on the view is connected, signed in and idle. The error only picks this
            // card; its own text is not printed.
            heading = "Ranking belum berhasil dimuat";
            message = "Daftar belum diterima. Muat ulang untuk mencoba kembali.";
            step.emplace("Coba lagi", again(view.RankingProvinceId));
        } else {
            heading = "Belum ada pengelola di daftar ini";
            message = fmt::format("Belum ada ranking {} untuk {}. Coba cakupan lain.", word, scope);
            step.emplace("Pilih provinsi", [this] { ShowMultiplayerRankingProvincePicker(); });
        }
        MultiplayerText(ui_, card, heading, 27, {24, 39, 818, 48}, Palette::White, Bold);
        MultiplayerText(ui_, card, message, 18, {24, 96, 818, 72}, Palette::UtilityMuted);
        if (step) {
            control(card, "Ranking aksi status", step->first, {24, 199, 310, 50}, step->second, !busy, Palette::Orange);
        }
    }

    MultiplayerText(ui_, page, "Porsi dan saldo mempunyai urutan peringkat masing-masing.", 14, {35, 710, 866, 24},
                    Palette::UtilityMuted);
    // Built outside both branches, so the ways off the page exist whatever the state.
    MultiplayerButton(
        ui_, page, "Ranking peta Indonesia", "Peta Indonesia", {35, 742}, 421, [this] { ShowMultiplayerProvinces(); },
        true, false);
    MultiplayerButton(
        ui_, page, "Ranking kembali", "Kembali", {480, 742}, 421, [this] { ShowMultiplayerHome(); }, true, false);
}

}  // namespace lumora
