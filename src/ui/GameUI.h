#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Numbers.h"
#include "engine/scene/Behaviour.h"
#include "ui/ModalHost.h"
#include "ui/NoticeStrip.h"
#include "ui/Toolkit.h"

namespace lumora {

class GameController;
class Simulation;
class TouchLook;
class TouchStick;
struct GameState;

/// A part of the interface that lasts: a HUD panel, or what a family of screens remembers. See `GameUI::Get`.
class UiConcern {
public:
    virtual ~UiConcern() = default;

    /// Reads the game into its widgets: every 0.12 s and after every command.
    virtual void Refresh() {}
    /// Every frame.
    virtual void Update(float /*seconds*/) {}
};

/// Owns the whole interface. It keeps no copy of the game: a screen is a function `void ShowSomething(GameUI&)` that
/// opens a `Modal`, reads the state and lays out widgets, and shows a change by calling itself again.
class GameUI final : public engine::Behaviour, public Toolkit {
public:
    /// Builds the HUD, hidden. The controller's simulation and world must exist.
    GameUI(engine::Scene& scene, GameController& game);

    GameController& Game() const { return game_; }
    /// Replaced under open screens, so actions ask again instead of capturing them.
    Simulation& Sim() const;
    const GameState& State() const;

    /// The one `T`, made on first use from this interface or from nothing. Concerns are refreshed and updated in the
    /// order in which they were made.
    template <std::derived_from<UiConcern> T>
    T& Get() {
        static const std::size_t kind = concernKinds_++;
        if (UiConcern* present = Find(kind)) return static_cast<T&>(*present);
        if constexpr (std::is_constructible_v<T, GameUI&>) {
            return static_cast<T&>(Adopt(kind, std::make_unique<T>(*this)));
        } else {
            return static_cast<T&>(Adopt(kind, std::make_unique<T>()));
        }
    }

    /// Reads the game into the HUD and the notice.
    void Refresh();
    /// Runs a command, saves and refreshes.
    void Commit(const Action& action);
    /// A button's action that commits `action`.
    Action Committing(Action action);
    /// A button's action that shows a screen.
    Action Showing(void (*show)(GameUI&));

    // Screens. While one is open, play stands still.

    /// Opens a light panel, 936 wide, in place of any other screen. The raw title is the screen's identity.
    Image& Modal(std::string title, std::string subtitle, float height = 610);
    /// The same in dark colours, with a pictogram in its header.
    Image& UtilityPage(std::string title, std::string subtitle, float height, HudActionIcon icon);
    void SetModalBack(Action back) { modals_.SetBack(std::move(back)); }
    bool ModalOpen() const { return modals_.IsOpen(); }
    const std::string& ActiveModalTitle() const { return modals_.Title(); }
    bool TryNavigateBack() { return modals_.TryNavigateBack(); }
    /// Closes the screen and lets play go on.
    void CloseToOwner();
    /// Only closes the screen.
    void CloseModal();
    ModalHost& Modals() { return modals_; }

    // Notices

    void Toast(std::string_view text);
    /// Takes the notice down while it is the one up.
    void Withdraw(std::string_view text);
    /// On a dark page in its subtitle; elsewhere a toast.
    void UtilityFeedback(std::string message);
    bool HasActiveToast() const { return !notices_.Current().empty(); }
    NoticeStrip& Notices() { return notices_; }

    // On-screen controls

    bool ScreenControlsEnabled() const;
    void SetScreenControls(bool enabled);
    /// Whether texts should speak of tapping rather than of keys.
    bool Touch() const { return Mobile() || ScreenControlsEnabled(); }

    TouchStick& Stick();
    TouchLook& Look();
    Vec2 StickValue();
    /// The pixels swiped since the last call.
    Vec2 LookDelta();
    Vec2 DrivingLookValue();
    bool VehicleBrakeHeld();
    bool VehicleHandbrakeHeld();
    /// Lets go of every on-screen control.
    void ResetStick();
    /// True where nothing but the look area lies under that pixel.
    bool AllowsWorldPointer(Vec2 position);

private:
    void OnCreate() override;
    void Update() override;
    void RefreshNotification();
    UiConcern* Find(std::size_t kind) const { return kind < byKind_.size() ? byKind_[kind] : nullptr; }
    UiConcern& Adopt(std::size_t kind, std::unique_ptr<UiConcern> concern);

    static inline std::size_t concernKinds_ = 0;

    GameController& game_;
    ModalHost modals_;
    NoticeStrip notices_;
    std::vector<std::unique_ptr<UiConcern>> concerns_;
    std::vector<UiConcern*> byKind_;
};

}  // namespace lumora
