/*
 * Keeps one figure for each guard and each other player that the service reports, and moves it
 * smoothly between reports. ObserveRoomActors takes a report: it makes or updates figures, stores
 * their targets and drops those left out. AnimateOnlineActors then closes the gap to the target
 * frame by frame and plays footsteps. Both work on the map actors_, whose key prefix keeps a guard
 * and a guest with equal ids apart.
 */
#include "online/OnlineFigures.h"

#include "audio/VisitAudio.h"
#include "control/GameController.h"
#include "engine/render/Camera.h"
#include "online/MultiplayerGuardPresentation.h"
#include "online/OnlinePlay.h"
#include "village/VillageWorld.h"
#include "world/PersonAnimation.h"

namespace lumora {
namespace {

constexpr float GlideRate = 14;    // per second
constexpr float LongestGlide = 6;  // metres

}  // namespace

engine::Node* OnlineFigures::Find(const std::string& key) const {
    const auto found = actors_.find(key);
    return found == actors_.end() ? nullptr : found->second.body.Get();
}

void OnlineFigures::ObserveRoomActors(std::span<const GuardPatrolState> guards, std::span<const VisitGuestState> guests,
                                      std::optional<std::string_view> selfProfileId) {
    // Marks are cleared first and set again by EnsureVisitActor; whatever is still unmarked at the
    // end has left the room.
    for (auto& [key, actor] : actors_) actor.seen = false;
    for (const GuardPatrolState& guard : guards) ObserveGuard(guard);
    for (const VisitGuestState& guest : guests) {
        // An empty selfProfileId equals no id, so then nobody is skipped.
        if (guest.profileId == selfProfileId) continue;
        EnsureVisitActor("guest:" + guest.profileId, guest.displayName, OnlineRole::Guest,
                         VisitPresentation::VisitPosition(guest.x, guest.z));
    }
    std::erase_if(actors_, [](const auto& entry) {
        const Actor& actor = entry.second;
        // Destroyed while the entry still refers to the body, since the erase drops that
        // reference.
        if (!actor.seen) VisitPresentation::DestroyMultiplayerActor(actor.body.Get());
        return !actor.seen;
    });
}

void OnlineFigures::ObserveGuard(const GuardPatrolState& guard) {
    Actor& actor = EnsureVisitActor("guard:" + guard.id, "Satpam", OnlineRole::Guard,
                                    VisitPresentation::VisitPosition(guard.x, guard.z));
    // The cue marks the change to chasing. A guard first seen while already chasing has no earlier
    // mode and gives none, nor does one that goes on chasing.
    if (guard.mode == GuardPatrolState::Chase && actor.guardMode && actor.guardMode != guard.mode) {
        online_.PlayVisitCue(VisitCue::Detected, actor.target);
    }
    actor.guardMode = guard.mode;
    actor.body->SetRotation(Yaw(guard.headingDegrees));
    actor.body->Get<MultiplayerGuardPresentation>()->Strike(guard.lastStrikeUnixMs,
                                                            online_.Client().EstimatedServerNowUnixMs());
}

OnlineFigures::Actor& OnlineFigures::EnsureVisitActor(const std::string& key, std::string_view label, OnlineRole role,
                                                      Vec3 target) {
    // The lookup inserts an empty entry for a new key, which the test below then finds without a
    // body.
    Actor& actor = actors_[key];
    if (!actor.body) {
        engine::Node& body = online_.Presentation().MakeMultiplayerActor(label, role);
        // A new figure starts at its target, so it does not glide in from elsewhere.
        body.SetPosition(target);
        if (role == OnlineRole::Guard) {
            body.Add<MultiplayerGuardPresentation>(online_.Game().World().Site().kit.Materials().NewSurface("Baton"));
        }
        // This replaces the whole entry, with its step count and guard mode, so target and seen
        // must be set afterwards.
        actor = {.body = body, .nameTag = body.GetBelow<engine::WorldText>()->Owner()};
    }
    actor.target = target;
    actor.seen = true;
    return actor;
}

void OnlineFigures::AnimateOnlineActors(float dt) {
    const Quat facingCamera = online_.Game().World().Camera().Owner().Rotation();
    for (auto& [key, actor] : actors_) {
        if (!actor.body) continue;
        engine::Node& body = *actor.body;
        if (auto* animation = body.GetBelow<PersonAnimation>()) animation->SetSuspended(false);

        const Vec3 from = body.Position();
        // A gap of more than 6 metres is jumped in one frame; a shorter one is eased.
        const bool far = Distance(from, actor.target) > LongestGlide;
        body.SetPosition(far ? actor.target : Lerp(from, actor.target, EaseWeight(GlideRate, dt)));
        // Steps count the distance really moved this frame, not the gap to the target. With a
        // stride of 0.9 m and moves of 0.25 m, the fourth move ends a step.
        if (actor.steps.Advance(Distance(from, body.Position()))) {
            online_.PlayVisitCue(VisitCue::Footstep, body.Position());
        }
        actor.nameTag->SetRotation(facingCamera);
    }
}

}  // namespace lumora
