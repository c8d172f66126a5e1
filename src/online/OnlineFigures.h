#pragma once

#include <map>
#include <span>
#include <string>

#include "online/MultiplayerModels.h"
#include "online/VisitPresentation.h"

namespace lumora {

class OnlinePlay;

/// Counts the metres that a figure glides into footsteps.
class StepCounter {
public:
    explicit StepCounter(float stride) : stride_(stride) {}

    /// True when this move ends a step. A leap is no step.
    bool Advance(float metres) {
        walked_ += metres;
        if (metres >= 1 || walked_ < stride_) return false;
        walked_ = 0;
        return true;
    }

private:
    float stride_;
    float walked_ = 0;
};

/// The guards and other players in a kitchen, as figures that glide to where the service last saw them.
class OnlineFigures {
public:
    explicit OnlineFigures(OnlinePlay& online) : online_(online) {}

    /// Makes the figures of newcomers and removes those of everyone not named. The player needs none.
    void ObserveRoomActors(std::span<const GuardPatrolState> guards, std::span<const VisitGuestState> guests,
                           std::optional<std::string_view> selfProfileId);
    void AnimateOnlineActors(float dt);
    void ClearOnlineActors() { ObserveRoomActors({}, {}, {}); }

    std::size_t Count() const { return actors_.size(); }
    /// By "guard:" and its id, or "guest:" and the profile id. Null when there is none.
    engine::Node* Find(const std::string& key) const;

private:
    struct Actor {
        engine::NodeRef body;
        engine::NodeRef nameTag;
        Vec3 target{0};
        StepCounter steps{0.9f};
        std::optional<std::string> guardMode;
        bool seen = false;  // in the answer being observed
    };

    Actor& EnsureVisitActor(const std::string& key, std::string_view label, OnlineRole role, Vec3 target);
    void ObserveGuard(const GuardPatrolState& guard);

    OnlinePlay& online_;
    std::map<std::string, Actor> actors_;
};

}  // namespace lumora
