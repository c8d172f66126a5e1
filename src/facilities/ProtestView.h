#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "facilities/ProtestPlaces.h"
#include "world/InteractionPoints.h"

namespace lumora {

class Simulation;
struct SchoolProtest;

namespace engine {
class Collider;
}

/// The oldest open protests as parents with placards on the sidewalks before the kitchen, each with an interaction
/// point. Figures are pooled, and never move while they show a protest.
class ProtestView {
public:
    static constexpr int FoodProtestAvatarLimit = 6;
    static constexpr float FoodProtestSpacing = 3.25f;  ///< Metres between two parents.

    explicit ProtestView(WorldSite& site) : site_(site) {}

    /// Without a simulation every parent leaves. Cheap when nothing changed.
    void SyncFoodProtests(const Simulation* sim);
    /// The parent's feet, facing the way from which they are spoken to; null while that protest is not shown.
    engine::Node* TryGetFoodProtestAvatar(int protestId) const;
    /// Synchronises, then checks figures and points against the rules and says how each fared.
    bool ValidateFoodProtests(const Simulation& sim, std::string& report);

    Signal<> AvatarsCreated;  ///< The pool has grown.

private:
    /// All that a point's texts are made of.
    struct Facts {
        int school;
        int victims;
        std::int64_t cost;
        int seconds;
        int points;

        bool operator==(const Facts&) const = default;
    };

    struct FoodProtestAvatar {
        int id = 0;  ///< Of the protest; 0 while the figure is free.
        engine::NodeRef root;
        engine::NodeRef visual;
        engine::Handle<engine::Collider> body;
        InteractionPoint point;  ///< A copy is listed with the world while the figure is shown.
        std::optional<Facts> shown;
    };

    /// Null when there is no room for another parent.
    FoodProtestAvatar* ShowParent(int protestId);
    std::optional<FoodProtestPose> TryChooseFoodProtestPose();
    FoodProtestAvatar CreateFoodProtestAvatar(int index);
    void HideFoodProtestAvatar(FoodProtestAvatar& avatar);
    void UpdateFoodProtestPoint(FoodProtestAvatar& avatar, const SchoolProtest& protest, const Simulation& sim);
    /// How many shown parents stand too near the position.
    int ParentsAround(Vec3 position) const;
    bool AvatarSound(const FoodProtestAvatar& avatar, const Simulation& sim) const;

    WorldSite& site_;
    std::vector<FoodProtestAvatar> foodProtestAvatars_;
    std::optional<std::vector<FoodProtestPose>> foodProtestPoses_;  // found on first need
};

}  // namespace lumora
