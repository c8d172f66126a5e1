#pragma once

#include "rules/KitchenRecords.h"
#include "ui/HudParts.h"

/// What the player sees of the guide to the first delivery. The welcome and the success are pages of the tablet.
namespace lumora {

/// The current step, what to do for it and how. It stands where the status column otherwise does.
class OnboardingPanel final : public UiConcern {
public:
    explicit OnboardingPanel(GameUI& ui);

    static bool Wanted(const GameController& game);

    void Refresh() override;

private:
    void MindTheHands(OnboardingStage stage);

    GameUI& ui_;
    Image& panel_;
    Label& step_;
    Label& title_;
    Meter progress_;
    Label& instruction_;
    Label& controls_;
    Button& directions_;
};

/// Does nothing unless the guide is running.
void ShowOnboardingSkipConfirm(GameUI& ui);

/// A numbered step on a page of the guide book, by its top left corner.
Image& GuideCard(GameUI& ui, Widget& parent, Vec2 corner, std::string_view step, std::string_view title,
                 HudActionIcon icon, std::string_view description);

}  // namespace lumora
