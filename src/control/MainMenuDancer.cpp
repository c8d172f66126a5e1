/*
 * Loads a jointed figure, records its rest pose, and poses it afresh in each late update for as
 * long as no game has started. The beat comes from the music's sample position while that plays,
 * and from real frame time otherwise. PoseAtBeat lays joint angles over the rest pose, then
 * PlantFoot bends the legs so that the feet stay where they rested. Each pose starts from rest, so
 * beats may be posed in any order. Without a model, posing does nothing.
 */
#include "control/MainMenuDancer.h"

#include "audio/MainMenuMusic.h"
#include "control/GameController.h"
#include "core/Log.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr Vec3 CourtyardPosition{-9, 0, 0.9f};

// clang-format off
enum Joint {
    // These values index both Names and bones_, so the lists must keep one order. PlantFoot also
    // needs each shin and foot to follow its thigh directly.
    Hips, Spine, Chest, UpperChest, Neck, Head,
    ShoulderL, UpperArmL, ForearmL, HandL, ShoulderR, UpperArmR, ForearmR, HandR,
    ThighL, ShinL, FootL, ToeL, ThighR, ShinR, FootR, ToeR,
};

constexpr std::array<const char*, MainMenuDancer::JointCount> Names{
    "Hips", "Spine", "Chest", "UpperChest", "Neck", "Head",
    "ShoulderL", "UpperArmL", "ForearmL", "HandL", "ShoulderR", "UpperArmR", "ForearmR", "HandR",
    "ThighL", "ShinL", "FootL", "ToeL", "ThighR", "ShinR", "FootR", "ToeR",
};
// clang-format on

}  // namespace

Vec3 MainMenuDancer::Position(const VillageWorld& world) {
    return world.Site().ground.OnGround(CourtyardPosition, 0.015f);
}

void MainMenuDancer::OnCreate() {
    const engine::ModelPtr model = GetScene().System<engine::Resources>().LoadModel(ResourcePath);
    if (!model) return;
    model_ = model->Instantiate(Owner(), Position(game_.World()), Yaw(166));
    model_->SetName("Menu Dancer (Zoduzor Local)");
    // One missing joint discards the whole figure, since PoseAtBeat uses every bone without a
    // check.
    if (!FindJoints()) return model_->DestroyNow();

    // Taken before the first pose, while the skeleton is still at rest. The inverse takes the
    // model's own turn out of the foot's rotation; PlantFoot puts it back.
    const auto footing = [this](const engine::Node& foot) {
        return Footing{model_->ToLocalPoint(foot.Position()), Inverse(model_->Rotation()) * foot.Rotation()};
    };
    leftFoot_ = footing(*bones_[FootL].node);
    rightFoot_ = footing(*bones_[FootR].node);
    PoseAtBeat(0);
}

bool MainMenuDancer::FindJoints() {
    for (int i = 0; i < JointCount; ++i) {
        engine::Node* joint = model_->FindDescendant(Names[i]);
        if (!joint) {
            Log::Warning("Menu dancer has no {} joint.", Names[i]);
            return false;
        }
        bones_[i] = {joint, joint->LocalPosition(), joint->LocalRotation()};
    }
    return true;
}

void MainMenuDancer::OnDisable() {
    if (model_) model_->SetActive(false);
}

void MainMenuDancer::OnDestroy() {
    if (model_) model_->Destroy();
}

void MainMenuDancer::LateUpdate() {
    if (!model_) return;
    model_->SetActive(!game_.Started());
    if (game_.Started() || !game_.App().InFront()) return;

    constexpr double BeatsPerSecond = BeatsPerMinute / 60;
    const engine::AudioSource* source = music_.Source();
    usesMusicClock_ = source && source->IsPlaying() && source->Clip() && source->Clip()->sampleRate > 0;
    // 135 beats a minute are 2.25 a second, so sample 88200 at 44100 Hz is 2 s, or beat 4.5. The
    // fallback adds to the last value, so the dance goes on from the beat where the music stopped.
    clockBeats_ = usesMusicClock_ ? BeatsPerSecond * source->TimeSamples() / source->Clip()->sampleRate
                                  : clockBeats_ + BeatsPerSecond * std::max(0.f, Time().realDelta);
    PoseAtBeat(clockBeats_);
}

void MainMenuDancer::PoseAtBeat(double beat) {
    if (!model_ || !std::isfinite(beat)) return;
    // Beat 18.5 wraps to 2.5, and -1 to 15. The motions below repeat every one or four beats,
    // which both divide 16, so the wrap makes no jump.
    currentBeat_ = beat - std::floor(beat / LoopBeats) * LoopBeats;
    // The legs have no entry in the turns below; without this reset PlantFoot would build on the
    // last frame's bend.
    for (const Bone& bone : bones_) bone.node->SetLocalPose(bone.restPosition, bone.restRotation);

    const float phase = static_cast<float>(currentBeat_) * Pi;
    const float sway = std::sin(phase / 2);                  // from side to side in four beats
    const float bounce = 0.5f - 0.5f * std::cos(2 * phase);  // lowest between the beats
    const float nod = std::sin(2 * phase);

    // The hips are 0.018 below rest on a beat and 0.038 half a beat later, which makes the planted
    // legs bend.
    bones_[Hips].node->SetLocalPosition(bones_[Hips].restPosition +
                                        Vec3(0.018f * sway, -0.018f - 0.02f * bounce, 0.004f * sway));
    const std::pair<Joint, Vec3> turns[] = {
        {Hips, {0, 6 * sway, -2 * sway}},
        {Spine, {3 + 2 * bounce, 0, 1.5f * sway}},
        {Chest, {-2, 5 * sway, 1.5f * sway}},
        {UpperChest, {0, 3 * sway, 0}},
        {Neck, {-2 * nod, -3 * sway, 0}},
        {Head, {2 * nod, -4 * sway, 2 * sway}},
        {ShoulderL, {0, -4, -3 - 2 * bounce}},
        {ShoulderR, {0, 4, 3 + 2 * bounce}},
        {UpperArmL, {0, -22 - 14 * sway, -58 + 9 * sway}},
        {UpperArmR, {0, 22 - 14 * sway, 58 + 9 * sway}},
        {ForearmL, {40, -62 - 14 * sway, 68 + 6 * bounce}},
        {ForearmR, {40, 62 - 14 * sway, -68 - 6 * bounce}},
        {HandL, {0, -6, -8}},
        {HandR, {0, 6, 8}},
    };
    for (const auto& [joint, angles] : turns)
        bones_[joint].node->SetLocalRotation(bones_[joint].restRotation * Euler(angles));

    // Last, because the hips carry the thighs and PlantFoot measures from where those now are.
    PlantFoot(ThighL, leftFoot_);
    PlantFoot(ThighR, rightFoot_);
}

/// Bends the knee forward until the ankle is back where it rests.
void MainMenuDancer::PlantFoot(int thighIndex, const Footing& footing) {
    engine::Node& thigh = *bones_[thighIndex].node;
    engine::Node& shin = *bones_[thighIndex + 1].node;
    engine::Node& foot = *bones_[thighIndex + 2].node;

    const Vec3 hip = thigh.Position();
    const Vec3 target = model_->ToWorldPoint(footing.ankle);
    const float upper = Distance(hip, shin.Position());
    const float lower = Distance(shin.Position(), foot.Position());
    // The lower bound keeps the division below finite; the upper one stops just short of a fully
    // straight leg.
    const float reach = Clamp(Distance(hip, target), 0.001f, upper + lower - 0.0001f);

    const Vec3 down = Normalized(target - hip);
    // By the law of cosines, this is how far down the line from hip to ankle the knee lies, and
    // the next value is how far off it. With both bones 0.45 and a reach of 0.8, that gives 0.4
    // along and about 0.21 out.
    const float along = (Square(upper) - Square(lower) + Square(reach)) / (2 * reach);
    const float out = std::sqrt(std::max(0.f, Square(upper) - Square(along)));
    const Vec3 knee = hip + down * along + Normalized(ProjectOnPlane(model_->Forward(), down)) * out;

    thigh.SetRotation(RotationBetween(shin.Position() - hip, knee - hip) * thigh.Rotation());
    // The thigh's turn has already moved the shin, so its position is read again here.
    shin.SetRotation(RotationBetween(foot.Position() - shin.Position(), target - shin.Position()) * shin.Rotation());
    foot.SetRotation(model_->Rotation() * footing.rotation);
}

}  // namespace lumora
