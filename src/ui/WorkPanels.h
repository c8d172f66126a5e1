#pragma once

#include "ui/GameUI.h"

namespace lumora {

/// The owner's batch on the stove: a marker that runs through the green zone, and the button that stirs.
class CookingPanel final : public UiConcern {
public:
    explicit CookingPanel(GameUI& ui);

    void Refresh() override;
    void Update(float seconds) override;

private:
    void FollowStove();
    const char* Hint() const;

    GameUI& ui_;
    Image& panel_;
    Label& progress_;
    Label& hint_;
    Handle<Image> marker_;
    Handle<ActionButton> stir_;
};

/// Where the bought parcels are, and what to do with the one in hand.
class SupplyHud final : public UiConcern {
public:
    explicit SupplyHud(GameUI& ui);

    /// A parcel is in hand or on its way, and the owner is free to see to it.
    static bool Wanted(const GameController& game);

    void Refresh() override;

private:
    std::string Hint() const;

    GameUI& ui_;
    Image& panel_;
    Label& status_;
    Label& hint_;
};

}  // namespace lumora
