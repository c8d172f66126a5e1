#pragma once

#include <array>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/sound/AudioClip.h"
#include "rules/Simulation.h"

namespace lumora {

namespace engine {
class AudioSource;
}

class GameController;

/// Beeps once, twice or three times for a danger level, then keeps quiet for a while.
class AlertBeeper {
public:
    AlertBeeper(GameController& game, std::string name) : game_(game), name_(std::move(name)) {}

    /// While the game stands still, so do the beep and the quiet time.
    void Update(float dt, bool running);
    bool Ready() const { return cooldown_ <= 0; }
    /// `level` is 1 to 3.
    void Sound(int level);
    void Reset();
    int Count() const { return count_; }

private:
    GameController& game_;
    std::string name_;
    engine::Handle<engine::AudioSource> source_;
    std::array<engine::AudioClipPtr, 4> clips_;  // by level
    float cooldown_ = 0;
    int count_ = 0;
};

/// Sounds when cleanliness, security or public trust falls into a worse band.
class EnvironmentAlerts {
public:
    explicit EnvironmentAlerts(GameController& game);

    void UpdateEnvironmentAlerts(float dt, bool running);
    /// The next running frame alerts once for whatever is already low.
    void ResetEnvironmentAlerts();
    int EnvironmentAlertCount() const { return beeper_.Count(); }

private:
    GameController& game_;
    AlertBeeper beeper_;
    std::array<int, 3> lastLevels_{};
    int pendingLevel_ = 0;
};

/// Announces each step by which a school nears and passes its deadline, once a day.
class DeliveryAlerts {
public:
    explicit DeliveryAlerts(GameController& game);

    /// 0 (nothing to say) to 3 (late).
    static int DeliveryWarningLevel(SchoolDeliveryStatus status);

    void UpdateDeliveryAlerts(float dt, bool running);
    void ResetDeliveryAlerts(bool preserveCurrentDay);
    int DeliveryAlertCount() const { return beeper_.Count(); }

private:
    /// The school's warning level if it has not been announced yet, else 0.
    int FreshLevel(int school) const;
    void Announce(int level);

    GameController& game_;
    AlertBeeper beeper_;
    std::array<int, Simulation::SchoolCount> notifiedLevels_{};
    int day_ = -1;
};

}  // namespace lumora
