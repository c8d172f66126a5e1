/*
 * Builds two province pages behind one entry point: a plain choice for the profile, and a
 * searchable list with figures for the ranking. Both report the choice through the provinceChosen_
 * callback and go back to provinceReturnPage_, so whoever opens the picker must set these first.
 * The search text is a member, so it outlasts a rebuild of the page, and typing refills the rows
 * without rebuilding the input field.
 */
#include <map>

#include <fmt/format.h>

#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "online/OnlinePageWidgets.h"
#include "online/OnlinePages.h"
#include "online/ProvincesMap.h"
#include "tablet/PageWidgets.h"

namespace lumora {
namespace {

constexpr int SearchLimit = 48;

// An empty search matches every province. Names are compared without regard to case, codes by any
// part: "1" finds 11 and 12, but also 21 and 31.
bool Matches(const ProvinceDefinition& province, std::string_view search) {
    return search.empty() || ContainsIgnoreCase(province.name, search) || Contains(province.id, search);
}

}  // namespace

void OnlinePages::BuildMultiplayerProvincePicker() {
    // Both pickers share one page, and this flag decides which of them is built.
    if (pickingRankingProvince_) return BuildMultiplayerRankingProvincePicker();
    BuildMultiplayerProfileProvincePicker();
}

void OnlinePages::BuildMultiplayerProfileProvincePicker() {
    Image& page =
        MultiplayerShell("Pilih provinsi dapur",
                         "Pilih satu provinsi untuk profilmu. Pilihan tidak mengubah progres dapur lokal.", false);
    engine::ScrollView& list = EmployeeScrollView(page, "Pilihan provinsi profil", {35, 209, 866, 491});
    for (const ProvinceDefinition& province : ProvinceCatalog::All) {
        // The province is captured by reference, which holds because the catalogue's table
        // outlives the page.
        const Action choose = [this, &province] {
            // The callback is copied before the call, so it stays alive if it replaces
            // provinceChosen_ while running. An empty one makes the button do nothing.
            if (const auto chosen = provinceChosen_) chosen(province);
        };
        Named(ui_.Btn(list.Content(), province.name, {0, 0, 866, 56}, choose,
                      province.id == drafts_.province ? Palette::Orange : Palette::ControlFace),
              fmt::format("Pilih provinsi {}", province.id));
    }
    MultiplayerButton(
        ui_, page, "Kembali pilih provinsi", "Kembali", {655, 742}, 246, [this] { Open(provinceReturnPage_); }, true,
        false);
}

void OnlinePages::BuildMultiplayerRankingProvincePicker() {
    Image& page = MultiplayerShell(
        "Cari provinsi", "Pilih daerah untuk melihat ranking pengelola. Kode sesuai penanda pada peta.", false);
    engine::ScrollView& list = EmployeeScrollView(page, "Daftar provinsi ranking", {35, 330, 866, 383});
    MultiplayerText(ui_, page, "NAMA PROVINSI", 13, {35, 207, 866, 25}, Palette::UtilityMuted, Bold);
    // The input's callback can run after the list is gone, for example once the page has been
    // rebuilt, so it holds a handle that can be tested instead of a reference.
    const Handle<engine::ScrollView> shown(list);
    const auto searched = [this, shown](const std::string& text) {
        // Stored before the handle is tested, so the text is kept for the next build even when
        // there is no list to refill.
        provinceSearch_ = text;
        if (!shown) return;
        PopulateMultiplayerRankingProvinces(*shown);
        // The former scroll position belonged to rows that have just been replaced, so it is set
        // anew after the refill.
        shown->SetScroll(1);
    };
    MultiplayerInput(ui_, page, "Cari nama provinsi ranking", provinceSearch_, "Ketik nama provinsi atau kode…",
                     {35, 242}, 866, false, searched, SearchLimit);
    // The first fill takes the same path as a search, so text kept from before already narrows the
    // list.
    PopulateMultiplayerRankingProvinces(list);
    MultiplayerButton(
        ui_, page, "Kembali daftar provinsi ranking", "Kembali", {35, 742}, 866, [this] { Open(provinceReturnPage_); },
        true, false);
}

void OnlinePages::PopulateMultiplayerRankingProvinces(engine::ScrollView& list) {
    Widget& rows = list.Content();
    // Runs again at each change of the search text, so the old rows must go first or they would
    // pile up.
    rows.RemoveChildren();
    const MultiplayerUiView& view = View();
    const std::map<std::string, ProvinceOccupancy> occupancy = MultiplayerProvinceOccupancy(view);
    const bool portions = view.RankingCategory == MultiplayerRankCategory::DeliveredPortions;
    // Spaces around the text do not count: " 34 " finds code 34, and spaces alone list everything.
    const std::string search = Trim(provinceSearch_);

    bool any = false;
    for (const ProvinceDefinition& province : ProvinceCatalog::All) {
        if (!Matches(province, search)) continue;
        any = true;
        Image& card = UtilityCard(rows, fmt::format("Provinsi ranking {}", province.id), {0, 0, 866, 82});
        FitValueText(MultiplayerText(ui_, card, fmt::format("{}  {}", province.id, province.name), 19, {16, 8, 430, 30},
                                     Palette::White, Bold),
                     15);

        const auto entry = occupancy.find(std::string(province.id));
        // Null when the view is not connected, even if it still holds figures from before, and
        // when the province has no entry. The texts below then say that the data is unavailable.
        const ProvinceOccupancy* known = view.Connected && entry != occupancy.end() ? &entry->second : nullptr;
        const std::string counts = known ? fmt::format("{} pengelola · {} tamu", std::max(known->playerCount, 0),
                                                       std::max(known->guestCount, 0))
                                         : "Data online belum tersedia";
        MultiplayerText(ui_, card, counts, 13, {16, 44, 430, 24}, Palette::UtilityMuted);

        // The dash stands for an unknown value, so it cannot be mistaken for a real zero. Negative
        // balances and counts are shown as 0.
        std::string value = "—";
        if (known) {
            value = portions ? MultiplayerNumber(known->deliveredPortions) + " porsi"
                             : Rupiah(std::max<std::int64_t>(known->balance, 0));
        }
        FitValueText(MultiplayerText(ui_, card, value, 20, {456, 14, 226, 50}, Palette::Orange, Bold, Align::Right),
                     13);

        const Action choose = [this, &province] {
            if (const auto chosen = provinceChosen_) chosen(province);
        };
        // The rows are listed offline too; just this button depends on MultiplayerOnline().
        MultiplayerButton(ui_, card, fmt::format("Ranking provinsi {}", province.id), "Lihat ranking", {701, 16}, 149,
                          choose, MultiplayerOnline(), false);
    }
    // Tells an empty result apart from a list that failed to fill, and hints at searching by code.
    if (!any) {
        Image& card = UtilityCard(rows, "Provinsi tidak ditemukan", {0, 0, 866, 112});
        MultiplayerText(ui_, card, "Provinsi tidak ditemukan", 22, {18, 14, 830, 34}, Palette::White, Bold);
        MultiplayerText(ui_, card, "Coba nama lain atau gunakan kode dua digit pada peta.", 16, {18, 58, 830, 38},
                        Palette::UtilityMuted);
    }
}

}  // namespace lumora
