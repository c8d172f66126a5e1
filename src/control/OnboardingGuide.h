#pragma once

#include <string_view>

#include "rules/KitchenRecords.h"

namespace lumora {

class GameController;

/// The first-delivery guide in the world: the rules keep its stages, this points at where each one is done.
class OnboardingGuide {
public:
    explicit OnboardingGuide(GameController& game) : game_(game) {}

    /// Lets the rules advance the guide; with `allowModal`, shows its success screen until that is acknowledged.
    void RefreshOnboardingGuide(bool allowModal);
    OnboardingStage OnboardingGuidanceStage() const;
    /// Near enough to the pick-up table for parcels to be carried over.
    bool VanAtCooperative() const;
    /// Starts directions to what the current stage needs.
    void NavigateOnboardingTarget();
    void SkipOnboarding();
    void AcknowledgeOnboarding();

private:
    void RouteTo(std::string_view id);
    void GuideToPickup();
    void GuideToPickupTable();
    void GuideToVanRear(const char* title);
    void GuideToStorage();
    void GuideToSchool();
    void GuideToOnboardingPoint(std::string_view id, const char* title, const char* place);

    GameController& game_;
};

}  // namespace lumora
