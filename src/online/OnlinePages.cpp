/*
 * Draws the online pages from the client's view and decides, when a new view arrives, whether the
 * open page is rebuilt or only its status line and submit buttons change. Pages open through Open,
 * which sets page_ and calls RenderMultiplayerPage; that clears the shared modal frame, runs the
 * page's builder and records a signature of the data behind it. RefreshMultiplayerView compares
 * this signature with one made from the new view. Widgets are held by handles that each rebuild
 * clears, while drafts live outside them. Until a view is bound, an empty one stands in.
 */
#include "online/OnlinePages.h"

#include <fmt/format.h>

#include "control/GameController.h"
#include "core/JsonRecord.h"
#include "engine/canvas/InputField.h"
#include "online/OnlinePageWidgets.h"
#include "online/ServiceAnswers.h"
#include "online/VisitHud.h"
#include "tablet/FrontEnd.h"

namespace lumora {
namespace {

constexpr std::size_t StatusLength = 260;
constexpr auto PreviewPrefix = "SERVER PENGEMBANGAN · ";

constexpr std::string_view PageNames[] = {"None",      "Home",     "Auth",          "Profile", "ProvincePicker",
                                          "Provinces", "Rankings", "Notifications", "Visit",   "Connection"};
// The names are looked up by the enum's value. This checks their count but not their order, so a
// new page goes into the same place in both lists.
static_assert(std::size(PageNames) == static_cast<std::size_t>(MultiplayerPage::Connection) + 1);

/// Equal exactly when every value added to it was, since each value carries its length.
class Signature {
public:
    // The length keeps neighbours apart: "ab", "c" gives "2:ab|1:c|", while "a", "bc" gives
    // "1:a|2:bc|".
    Signature& operator<<(std::string_view value) {
        fmt::format_to(std::back_inserter(text_), "{}:{}|", value.size(), value);
        return *this;
    }
    Signature& operator<<(bool value) { return *this << std::string_view(value ? "True" : "False"); }
    template <std::integral T>
    Signature& operator<<(T value) {
        return *this << std::string_view(fmt::format("{}", value));
    }
    // Takes the whole record, so a change in any field it writes counts. An absent record adds
    // "0:|", which no written record can equal.
    template <class Record>
    Signature& Json(const std::optional<Record>& record) {
        return *this << (record ? WriteJson(*record) : std::string());
    }

    // Moves the text out, so it can be called only on a signature that is finished with.
    std::string Text() && { return std::move(text_); }

private:
    std::string text_;
};

/// Still in the open screen, and not merely waiting to be freed.
template <class T>
bool Present(const Handle<T>& widget, const Widget& layer) {
    return widget && widget->IsUnder(layer);
}

}  // namespace

OnlinePages::OnlinePages(GameUI& ui) : ui_(ui) {}

void OnlinePages::Update(float) {
    realSeconds_ += ui_.Time().realDelta;
    // Closing the screen over the sign-in page forgets the password at once.
    if (!MultiplayerPageOpen() && Present(passwordInput_, ui_.Modals().Layer())) ClearMultiplayerPassword();
}

// Binding

void OnlinePages::BindMultiplayer(MultiplayerUiView& view, MultiplayerUiActions actions) {
    // Stored before the refresh, so a page rebuilt by it already finds the new actions.
    actions_ = std::move(actions);
    RefreshMultiplayerView(view);
}

void OnlinePages::RefreshMultiplayerView(MultiplayerUiView& view) {
    view_ = &view;
    receivedAt_ = realSeconds_;
    // Updated even while no page is open. Otherwise a sign-in that happened earlier would look new
    // when the sign-in page is next refreshed.
    const bool wasSignedIn = std::exchange(previousSignedIn_, view.SignedIn);
    if (MultiplayerPageOpen()) {
        using enum MultiplayerPage;
        if (page_ == Auth && !wasSignedIn && view.SignedIn) {
            ClearMultiplayerPassword();
            Open(Home);
        } else if (page_ == Auth || page_ == Profile || page_ == Connection || MultiplayerSignature() == signature_) {
            // The submit buttons still follow the view here: while the client is busy the sign-in
            // button is disabled, yet the fields keep their text and focus.
            UpdateMultiplayerStatus();
        } else {
            // Status, error and busy are part of every signature, so a new status text alone also
            // leads here on a page such as Home.
            RenderMultiplayerPage();
        }
    }
    ui_.Get<VisitHud>().RefreshMultiplayerOverlay();
}

// Queries

bool OnlinePages::MultiplayerPageOpen() const {
    // page_ tells which page was opened last, not whether it is still on screen, and the tablet
    // uses the same panel. Hence the checks on the widget itself.
    return Present(body_, ui_.Modals().Layer()) && body_->ActiveInHierarchy() && ui_.ModalOpen();
}

std::string OnlinePages::MultiplayerPageName() const {
    return MultiplayerPageOpen() ? std::string(PageNames[static_cast<int>(page_)]) : std::string();
}

bool OnlinePages::MultiplayerOnline() const {
    return View().Connected && View().SignedIn && !View().Busy;
}

// Begins with the values every page depends on, then adds those of the open page only. Whatever a
// page newly shows from the view must be added to its case; otherwise a change in it stays unseen
// until something else changes.
std::string OnlinePages::MultiplayerSignature() const {
    const MultiplayerUiView& view = View();
    Signature signature;
    signature << view.Connected << view.SignedIn << view.Busy << view.Status << view.Error;

    using enum MultiplayerPage;
    switch (page_) {
        case Home:
            signature.Json(view.Profile).Json(view.Stats)
                << view.OnlineKitchen << (view.Visit ? view.Visit->sessionId : "");
            break;
        case Rankings:
            // The player's own profile id counts too, so a change of account redraws the list even
            // when its rows stay the same.
            signature << static_cast<int>(view.RankingCategory) << view.RankingProvinceId
                      << (view.Profile ? view.Profile->profileId : "");
            for (const MultiplayerRankingRow& row : view.RankingRows) {
                // A row without a profile is compared as an empty one.
                const MultiplayerProfile profile = row.profile.value_or(MultiplayerProfile{});
                signature << row.rank << profile.profileId << profile.displayName << profile.provinceId;
                if (row.stats) {
                    signature << row.stats->deliveredPortions << row.stats->balance;
                } else {
                    signature << ""
                              << "";
                }
            }
            break;
        case ProvincePicker:
            // Picking for the profile adds nothing beyond the shared values. Picking for the
            // rankings depends on the same figures as the Provinces page and goes on into its
            // case.
            if (!pickingRankingProvince_) break;
            [[fallthrough]];
        case Provinces:
            signature << static_cast<int>(view.RankingCategory);
            for (const ProvinceOccupancy& province : view.Provinces) {
                signature << province.provinceId << province.playerCount << province.guestCount
                          << province.deliveredPortions << province.balance;
            }
            break;
        case Notifications:
            for (const MultiplayerNotification& notice : view.Notifications) {
                signature << notice.id << notice.read << notice.text;
            }
            break;
        case Visit:
            if (view.Visit) {
                signature << view.Visit->sessionId << view.Visit->phase << view.Visit->guardHits
                          << view.Visit->provisionalLoot << view.Visit->securedLoot;
            } else {
                signature << ""
                          << ""
                          << ""
                          << ""
                          << "";
            }
            break;
        case None:
        // RefreshMultiplayerView settles these three before it compares signatures, so the shared
        // values are enough.
        case Auth:
        case Profile:
        case Connection: break;
    }
    return std::move(signature).Text();
}

// Opening the pages

void OnlinePages::Open(MultiplayerPage page) {
    // Set first, because the choice of builder, the lit tab and the signature all depend on it.
    page_ = page;
    RenderMultiplayerPage();
}

void OnlinePages::ShowMultiplayerHome() {
    Open(MultiplayerPage::Home);
}

void OnlinePages::ShowMultiplayerAuthentication(bool registering) {
    registering_ = registering;
    Open(MultiplayerPage::Auth);
}

void OnlinePages::ShowMultiplayerProfile() {
    if (!View().SignedIn) return ShowMultiplayerAuthentication(false);
    const MultiplayerProfile profile = View().Profile.value_or(MultiplayerProfile{});
    // The drafts start over from the view's profile, so edits that were not sent are dropped on
    // each opening.
    drafts_.name = profile.displayName;
    drafts_.province = profile.provinceId;
    Open(MultiplayerPage::Profile);
}

void OnlinePages::ShowMultiplayerProvinces() {
    Open(MultiplayerPage::Provinces);
}

void OnlinePages::ShowMultiplayerRankings(MultiplayerRankCategory category, std::string_view provinceId) {
    const std::string province(provinceId);  // it may be the view's own
    MultiplayerUiView& view = *view_;
    // Compared before the new scope is stored. Rows of another scope must not stand under the new
    // one; for an unchanged scope they stay in sight until the answer comes.
    if (category != view.RankingCategory || province != view.RankingProvinceId) view.RankingRows.clear();
    view.RankingProvinceId = province;
    view.RankingCategory = category;
    Open(MultiplayerPage::Rankings);
    // Asked for after the page is open. When offline, signed out or busy, the page still opens but
    // no request goes out.
    if (MultiplayerOnline() && actions_.LoadRankings) actions_.LoadRankings(category, province);
}

void OnlinePages::ShowMultiplayerNotifications() {
    Open(MultiplayerPage::Notifications);
}

void OnlinePages::ShowMultiplayerVisit() {
    Open(MultiplayerPage::Visit);
}

void OnlinePages::ShowMultiplayerConnection() {
    Open(MultiplayerPage::Connection);
}

void OnlinePages::ShowMultiplayerProvincePicker(std::function<void(const ProvinceDefinition&)> chosen, bool ranking) {
    pickingRankingProvince_ = ranking;
    provinceSearch_.clear();
    provinceChosen_ = std::move(chosen);
    // Must be read before Open, which overwrites page_ with the picker itself.
    provinceReturnPage_ = page_;
    Open(MultiplayerPage::ProvincePicker);
}

void OnlinePages::ShowMultiplayerRankingProvincePicker() {
    ShowMultiplayerProvincePicker([this](const ProvinceDefinition& province) { OpenMultiplayerProvince(province); },
                                  true);
}

void OnlinePages::OpenMultiplayerProvince(const ProvinceDefinition& province) {
    view_->SelectedProvinceId = province.id;
    ShowMultiplayerRankings(View().RankingCategory, province.id);
}

// Building

void OnlinePages::RenderMultiplayerPage() {
    // The tablet shares the modal panel, and starts afresh when it is opened next.
    ui_.Modals().ResetFrame();
    // Only the builder of the new page sets the handles it needs. Those left null tell
    // UpdateMultiplayerStatus which controls this page lacks.
    status_ = nullptr;
    nameInput_ = usernameInput_ = passwordInput_ = endpointInput_ = nullptr;
    authSubmit_ = profileSubmit_ = connectionSubmit_ = nullptr;

    using enum MultiplayerPage;
    switch (page_) {
        case None: break;
        case Home: BuildMultiplayerHome(); break;
        case Auth: BuildMultiplayerAuth(); break;
        case Profile: BuildMultiplayerProfile(); break;
        case ProvincePicker: BuildMultiplayerProvincePicker(); break;
        case Provinces: BuildMultiplayerProvinces(); break;
        case Rankings: BuildMultiplayerRankings(); break;
        case Notifications: BuildMultiplayerNotifications(); break;
        case Visit: BuildMultiplayerVisit(); break;
        case Connection: BuildMultiplayerConnection(); break;
    }
    // Taken from the view just drawn, so the next one is compared with what is on screen.
    signature_ = MultiplayerSignature();
    // The shell creates the status line empty, and this fills it and sets the submit buttons.
    UpdateMultiplayerStatus();
    ui_.Refresh();
}

void OnlinePages::UpdateMultiplayerStatus() {
    if (!status_) return;
    const MultiplayerUiView& view = View();
    // The three buttons wait for different things. Signing in needs a configured service but no
    // connection yet, saving a profile needs the full online state, and the connection page must
    // work even when nothing is configured.
    if (authSubmit_) SetEnabled(*authSubmit_, view.Configured && !view.Busy);
    if (profileSubmit_) SetEnabled(*profileSubmit_, MultiplayerOnline());
    if (connectionSubmit_) SetEnabled(*connectionSubmit_, !view.Busy);

    // An error hides the status, and the general sentence about the connection appears only when
    // both are empty.
    std::string text = !view.Error.empty() ? view.Error : view.Status;
    if (text.empty()) text = view.Connected ? "Terhubung ke layanan online." : "Layanan online belum tersedia.";
    text = CleanMultiplayerText(text, StatusLength);
    // The prefix is added after the cleaning, so it does not count towards StatusLength.
    status_->SetText(view.IsPreview ? PreviewPrefix + text : text);
    status_->color = !view.Error.empty() ? Palette::OnlineError
                     : view.Connected    ? Palette::OnlineConnected
                                         : Palette::UtilityMuted;
}

void OnlinePages::SayOnStatusLine(std::string_view message) {
    // Changes the words only; the colour stays that of the last status update.
    if (status_) status_->SetText(message);
}

Image& OnlinePages::MultiplayerShell(std::string title, std::string subtitle, bool tabs) {
    Image& page = ui_.UtilityPage(std::move(title), std::move(subtitle), OnlinePageHeight, HudActionIcon::Overview);
    // Toasts would otherwise be hidden behind a dark page.
    ui_.Modals().ShowNoticesAsFeedback();
    body_ = page;
    ui_.SetModalBack([this] { MultiplayerBack(); });
    if (tabs) AddTabs(page);

    // The tabs take up y 140 to 188, so the line starts at 198 below them; without tabs it moves
    // up to 137.
    const Rect line = tabs ? Rect{35, 198, 866, 52} : Rect{35, 137, 866, 52};
    Label& status = MultiplayerText(ui_, page, "", 14, line, Palette::UtilityMuted);
    if (View().IsPreview) status.name = "Status server pengembangan";
    status_ = status;
    return page;
}

void OnlinePages::AddTabs(Image& page) {
    using enum MultiplayerPage;
    struct Tab {
        const char* label;
        bool lit;
        Action open;
    };
    // The profile page has no tab of its own and lights "Akun". "Ranking" keeps the category but
    // goes back to all of Indonesia, and reads the category when pressed, not when built.
    const Tab tabs[] = {
        {"Akun", page_ == Home || page_ == Profile, [this] { ShowMultiplayerHome(); }},
        {"Peta provinsi", page_ == Provinces, [this] { ShowMultiplayerProvinces(); }},
        {"Ranking", page_ == Rankings, [this] { ShowMultiplayerRankings(View().RankingCategory, ""); }},
        {"Riwayat", page_ == Notifications, [this] { ShowMultiplayerNotifications(); }},
    };
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const Tab& tab = tabs[i];
        // A step of 220 with a width of 206 leaves gaps of 14. The fourth tab starts at 695 and
        // ends at 901, level with the right edge of the status line.
        Named(ui_.Btn(page, tab.label, {35 + 220.f * i, 140, 206, 48}, tab.open,
                      tab.lit ? Palette::OnlineChosen : Palette::ControlFace),
              fmt::format("Multiplayer tab {}", tab.label));
    }
}

// Leaving

void OnlinePages::MultiplayerBack() {
    // Any way back forgets the password. Every other page leads to Home first; from there a
    // started game gets its screen back, and otherwise the welcome screen opens.
    ClearMultiplayerPassword();
    if (page_ != MultiplayerPage::Home) return ShowMultiplayerHome();
    if (ui_.Game().Started()) return ui_.CloseToOwner();
    ShowWelcome(ui_);
}

void OnlinePages::ClearMultiplayerPassword() {
    // Draft and field are cleared separately: the draft outlives a rebuild, and the field may
    // already be gone.
    drafts_.password.clear();
    if (passwordInput_) passwordInput_->SetText("");
}

void ShowMultiplayerHome(GameUI& ui) {
    ui.Get<OnlinePages>().ShowMultiplayerHome();
}

void ShowMultiplayerVisit(GameUI& ui) {
    ui.Get<OnlinePages>().ShowMultiplayerVisit();
}

}  // namespace lumora
