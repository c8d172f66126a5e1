#pragma once

#include <array>

#include "core/Math.h"
#include "engine/scene/Behaviour.h"

namespace lumora {

class GameController;
class MainMenuMusic;
class VillageWorld;

/// The figure that dances in the courtyard behind the main menu, posed in code from the music's own clock.
class MainMenuDancer final : public engine::Behaviour {
public:
    static constexpr auto ResourcePath = "Characters/MenuDancer";
    static constexpr double BeatsPerMinute = 135;
    static constexpr double LoopBeats = 16;
    static constexpr int JointCount = 22;

    /// The spot in the kitchen's courtyard that the menu camera frames.
    static Vec3 Position(const VillageWorld& world);

    MainMenuDancer(GameController& game, const MainMenuMusic& music) : game_(game), music_(music) {}

    /// Null when the model is missing or lacks a joint.
    engine::Node* Model() const { return model_.Get(); }
    /// Whether the last pose followed the music. Without music the dance goes on by the frame clock.
    bool UsesMusicClock() const { return usesMusicClock_; }
    /// 0 to under `LoopBeats`.
    double CurrentBeat() const { return currentBeat_; }

    void PoseAtBeat(double beat);

private:
    struct Bone {
        engine::NodeRef node;
        Vec3 restPosition{0};
        Quat restRotation = NoRotation;
    };

    /// Where a foot rests, in the dancer's space.
    struct Footing {
        Vec3 ankle{0};
        Quat rotation = NoRotation;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    bool FindJoints();
    void PlantFoot(int thighIndex, const Footing& footing);

    GameController& game_;
    const MainMenuMusic& music_;
    engine::NodeRef model_;
    std::array<Bone, JointCount> bones_;
    Footing leftFoot_, rightFoot_;
    double clockBeats_ = 0;
    double currentBeat_ = 0;
    bool usesMusicClock_ = false;
};

}  // namespace lumora
