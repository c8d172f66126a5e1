#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "online/MultiplayerUiView.h"
#include "online/ProvinceCatalog.h"
#include "ui/GameUI.h"

namespace lumora {

namespace engine {
class InputField;
class ScrollView;
}  // namespace engine

/// The online pages, in the order of their numbers.
enum class MultiplayerPage {
    None,
    Home,
    Auth,
    Profile,
    ProvincePicker,
    Provinces,
    Rankings,
    Notifications,
    Visit,
    Connection
};

/// The online pages, reached as `ui.Get<OnlinePages>()`. They read the client's view, which they keep by reference,
/// and reach the client only through its actions. A page is rebuilt only when the client publishes a view that
/// changes what it shows, so that scrolling, focus and typing outlast the service's frequent answers; the pages that
/// take an account or an address are never rebuilt by an answer at all.
class OnlinePages final : public UiConcern {
public:
    explicit OnlinePages(GameUI& ui);

    // ---- The client's side ----

    /// Keeps the view and the actions, and draws from them.
    void BindMultiplayer(MultiplayerUiView& view, MultiplayerUiActions actions);
    /// Rebuilds the open page when what it shows has changed, else only its status line.
    void RefreshMultiplayerView(MultiplayerUiView& view);

    const MultiplayerUiView& View() const { return *view_; }
    const MultiplayerUiActions& Actions() const { return actions_; }
    /// Real seconds since the latest view arrived, by which the visit HUD counts the service's clock down.
    double MultiplayerSecondsSinceView() const { return std::max(0.0, realSeconds_ - receivedAt_); }

    // ---- Queries ----

    /// An online page is on screen.
    bool MultiplayerPageOpen() const;
    /// "Home", "Rankings" … while one is open, else empty.
    std::string MultiplayerPageName() const;
    /// Connected, signed in and not busy: what every request of the pages waits for.
    bool MultiplayerOnline() const;
    MultiplayerPage Page() const { return page_; }

    // ---- Opening the pages ----

    void ShowMultiplayerHome();
    void ShowMultiplayerAuthentication(bool registering);
    /// Signed out it is the sign-in page.
    void ShowMultiplayerProfile();
    void ShowMultiplayerProvinces();
    /// The only way to change the ranking scope. An empty province stands for all of Indonesia.
    void ShowMultiplayerRankings(MultiplayerRankCategory category, std::string_view provinceId);
    void ShowMultiplayerNotifications();
    void ShowMultiplayerVisit();
    void ShowMultiplayerConnection();
    /// `chosen` decides where to go with the province; "Kembali" returns to the page that was open.
    void ShowMultiplayerProvincePicker(std::function<void(const ProvinceDefinition&)> chosen, bool ranking);
    void ShowMultiplayerRankingProvincePicker();
    /// Makes the province the one chosen, and shows its rankings.
    void OpenMultiplayerProvince(const ProvinceDefinition& province);

    /// Forgets the typed password, in its field too.
    void ClearMultiplayerPassword();

    // ---- Test hooks ----

    std::string MultiplayerSignature() const;

private:
    /// What the player has typed or picked and not yet sent.
    struct Drafts {
        std::string username;
        std::string password;
        std::string name;
        std::string province;
    };

    void Update(float seconds) override;

    void Open(MultiplayerPage page);
    void RenderMultiplayerPage();
    void UpdateMultiplayerStatus();
    void MultiplayerBack();
    /// Opens the dark page with the four tabs or without them, and returns it.
    Image& MultiplayerShell(std::string title, std::string subtitle, bool tabs);
    void AddTabs(Image& page);
    /// For a page's own refusal, until the next status update.
    void SayOnStatusLine(std::string_view message);

    // AccountPages.cpp
    void BuildMultiplayerHome();
    void BuildMultiplayerAuth();
    void BuildMultiplayerProfile();
    void SubmitAuth();
    void SubmitProfile();
    // ProvincePickers.cpp
    void BuildMultiplayerProvincePicker();
    void BuildMultiplayerProfileProvincePicker();
    void BuildMultiplayerRankingProvincePicker();
    void PopulateMultiplayerRankingProvinces(engine::ScrollView& list);
    // ProvincesMapPage.cpp
    void BuildMultiplayerProvinces();
    void SetMultiplayerMapCategory(MultiplayerRankCategory category);
    // RankingsPage.cpp
    void BuildMultiplayerRankings();
    // ActivityPages.cpp
    void BuildMultiplayerNotifications();
    void BuildMultiplayerVisit();
    void BuildMultiplayerConnection();

    GameUI& ui_;
    MultiplayerUiView emptyView_;
    MultiplayerUiView* view_ = &emptyView_;  // the client's, once bound
    MultiplayerUiActions actions_;
    MultiplayerPage page_ = MultiplayerPage::None;
    Handle<Image> body_;
    Handle<Label> status_;
    Handle<engine::InputField> nameInput_, usernameInput_, passwordInput_, endpointInput_;
    Handle<Button> authSubmit_, profileSubmit_, connectionSubmit_;
    Drafts drafts_;
    std::string signature_;
    bool registering_ = false;
    bool previousSignedIn_ = false;
    std::function<void(const ProvinceDefinition&)> provinceChosen_;
    MultiplayerPage provinceReturnPage_ = MultiplayerPage::None;
    bool pickingRankingProvince_ = false;
    std::string provinceSearch_;
    double realSeconds_ = 0;  // since start-up
    double receivedAt_ = 0;
};

// What the menus, the tablet and the controller open.
void ShowMultiplayerHome(GameUI& ui);
void ShowMultiplayerVisit(GameUI& ui);

}  // namespace lumora
