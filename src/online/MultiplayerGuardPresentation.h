#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace lumora {

/// Puts a baton in an online guard's right hand and swings it, over the figure's own animation and in real time, when
/// the game service reports a strike. A figure with less than a whole arm swings what it has.
class MultiplayerGuardPresentation final : public engine::Behaviour {
public:
    static constexpr float StrikeDurationSeconds = 0.55f;

    /// `batonMaterial` becomes the baton's own.
    explicit MultiplayerGuardPresentation(engine::MaterialPtr batonMaterial) : material_(std::move(batonMaterial)) {}

    /// Joins the swing of a strike at that service time where it would be by now. Each strike is shown once.
    void Strike(std::int64_t serverStrikeUnixMs, std::int64_t serverNowUnixMs);
    /// Holds the swing at 0..1.
    void SetStrikeProgress(float normalized);

    std::int64_t LastStrikeUnixMs() const { return lastStrikeUnixMs_; }
    float StrikeProgress() const { return progress_; }
    bool IsStriking() const { return Running() && progress_ < 1; }
    bool HasRig() const { return upper_ && lower_ && hand_; }
    std::size_t TrackedBoneCount() const { return bones_.size(); }
    // Each of the three may be null.
    engine::Node* RightUpperArm() const { return upper_.Get(); }
    engine::Node* RightLowerArm() const { return lower_.Get(); }
    engine::Node* RightHand() const { return hand_.Get(); }
    engine::Node& BatonTransform() const { return *baton_; }

private:
    struct Bone {
        engine::NodeRef transform;
        Quat basis = NoRotation;  ///< As the animation left it.
        bool applied = false;
    };
    struct Swing;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override { RestoreBasis(); }
    void LateUpdate() override;

    void FindArm();
    void MakeBaton();
    void SetProgress(float progress);
    void RestoreBasis();
    void PoseWholeArm(const Swing& swing);
    void PoseUpperArm(const Swing& swing);
    void PoseBaton(const Swing& swing);

    engine::MaterialPtr material_;
    std::vector<Bone> bones_;
    engine::NodeRef upper_, lower_, hand_;
    engine::NodeRef baton_;
    Vec3 batonBasisPosition_{0};
    Quat batonBasisRotation_ = NoRotation;
    std::int64_t lastStrikeUnixMs_ = 0;
    float progress_ = 1;
    std::uint64_t strikeFrame_ = 0;
    bool automatic_ = false;  // the progress follows the clock
};

}  // namespace lumora
