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
    /// Whether the van stands where the guided stage needs it to do the stage's work at `targetId`: the van is told it
    /// is there, and to park and walk, only where the stage's own condition holds.
    bool VanThereFor(std::string_view targetId) const;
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
