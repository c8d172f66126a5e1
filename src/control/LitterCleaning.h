#pragma once

#include <string>

#include "control/OwnerProbe.h"

namespace lumora {

class GameController;
struct LitterItem;

/// Sweeping up the litter in the kitchen yard, with a broom that shows before the camera.
class LitterCleaning {
public:
    static constexpr float LitterReach = 2.35f;          ///< Metres, on the level.
    static constexpr float LitterCleanDuration = 1.25f;  ///< Seconds of game time.

    explicit LitterCleaning(GameController& game);

    void UpdateLitterGameplay(float dt, bool running);
    void ResetLitterGameplay();
    void FindNearbyLitter();
    void CleanNearbyLitter();

    /// The item that could be cleaned now, or null.
    const LitterItem* NearbyLitter() const { return Find(nearbyId_); }
    const LitterItem* ActiveCleaningLitter() const { return Find(cleaningId_); }
    /// There is one, and no interaction point is nearer.
    bool LitterActionAvailable() const;
    bool IsCleaningLitter() const { return cleaningId_ != None; }
    /// 0..1.
    float CleaningProgress() const;
    std::string EnvironmentActionHint() const;

private:
    static constexpr int None = -1;

    const LitterItem* Find(int id) const;
    /// The owner is on foot in an open day, and not looking at the map.
    bool OwnerPresent() const;
    bool LitterPathClear(Vec3 position);
    void AdvanceCleaning(float dt);
    void StopCleaning();
    void PoseBroom();

    GameController& game_;
    VillageWorld& world_;
    OwnerProbe probe_;
    int nearbyId_ = None;
    int cleaningId_ = None;
    float cleanTimer_ = 0;
    engine::NodeRef broom_;
};

}  // namespace lumora
