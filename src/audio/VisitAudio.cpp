/*
 * Plays short cues through a small pool of sources. A request passes its checks first, then takes
 * an idle source or steals one by priority, and only then counts as played. Sources are shared
 * between cues, so each play sets position, blend, priority, clip, pitch and gain afresh.
 */
#include "audio/VisitAudio.h"

#include "audio/GameAudio.h"
#include "control/GameController.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "village/VillageWorld.h"
#include "world/PersonAnimation.h"

namespace lumora {
namespace {

struct CueTraits {
    const char* path;
    float gain;
    int placedPriority;  // lower is more important
    int privatePriority;
    float pitchStep = 0.022f;
};

// Rows are looked up by the numeric value of VisitCue, so they must keep the enum's order; the
// assertion below compares only the counts.
constexpr CueTraits Cues[] = {
    {"Audio/Sfx/Footstep", 0.4f, 170, 40, 0.055f},
    {"Audio/Multiplayer/Whistle", 0.65f, 30, 30},
    {"Audio/Sfx/Hit", 0.65f, 35, 35},
    {"Audio/Multiplayer/Drawer", 0.65f, 100, 40},
    {"Audio/Multiplayer/LockClick", 0.5f, 100, 40},
    {"Audio/Multiplayer/Mistake", 0.5f, 100, 40},
    {"Audio/Multiplayer/Expelled", 0.65f, 35, 35},
    {"Audio/Multiplayer/SafeExit", 0.65f, 100, 40},
    {"Audio/Sfx/Cash", 0.65f, 100, 40},
};
static_assert(std::size(Cues) == VisitAudio::VisitCueCount);

constexpr float PrivateCooldown = 0.04f;  // seconds
constexpr float BehindWallGain = 0.38f;

}  // namespace

VisitAudio::VisitAudio(GameController& game, GameAudio& audio)
    : game_(game), audio_(audio), pool_(audio.Owner(), "Kunjungan ", VisitPoolSize) {
    auto& resources = game.GetScene().System<engine::Resources>();
    for (int i = 0; i < VisitCueCount; ++i) cues_[i].clip = resources.LoadClip(Cues[i].path);
}

bool VisitAudio::PlayVisitCue(VisitCue which, std::optional<Vec3> position) {
    const CueTraits& traits = Cues[static_cast<int>(which)];
    Cue& cue = cues_[static_cast<int>(which)];
    const double now = game_.Time().elapsed;
    if (!audio_.Available() || !game_.Started() || audio_.Settings().EffectsGain() <= 0 || !cue.clip) return false;
    // Only private cues have a cooldown: after one at 10.00 s, a repeat at 10.03 s is refused and
    // one at 10.05 s may play.
    if (position ? !IsFinite(*position) : now < cue.privateNextAllowed) return false;

    const int priority = position ? traits.placedPriority : traits.privatePriority;
    engine::AudioSource* source = pool_.TakeIdle();
    if (!source) source = pool_.Steal(priority);
    if (!source) return false;

    if (position) {
        source->Owner().SetPosition(*position);
    } else {
        // Set only once a source is in hand, so a refused request does not start the cooldown.
        cue.privateNextAllowed = now + PrivateCooldown;
    }
    source->spatialBlend = position ? 1 : 0;
    source->priority = priority;
    source->SetClip(cue.clip);
    source->SetPitch(CyclingPitch(cue.played++, traits.pitchStep));
    // A footstep behind a wall gets 0.4 * 0.38 = 0.152.
    audio_.SetLegacyGain(*source, traits.gain * (position ? VisitOcclusionGain(*position) : 1));
    source->Play();
    return true;
}

float VisitAudio::VisitOcclusionGain(Vec3 position) const {
    const Vec3 listener = game_.World().Camera().Owner().Position();
    const float distance = Distance(listener, position);
    // Also keeps the ray below at least about 0.2 m long and its direction well defined.
    if (distance <= 0.4f) return 1;

    std::array<engine::Hit, 16> hits;
    // Stops 0.2 m short, so that a surface right at the sound does not count as a wall.
    const std::size_t count = game_.GetScene().System<engine::Physics>().Raycast(
        {listener, Normalized(position - listener)}, distance - 0.2f, hits);
    // People do not muffle a cue, nor does anything within 0.15 m of the camera.
    const bool walled = engine::Physics::AnyInTheWay(hits, count, [](const engine::Hit& hit) {
        return hit.distance > 0.15f && !hit.collider->Owner().GetAbove<PersonAnimation>();
    });
    return walled ? BehindWallGain : 1;
}

}  // namespace lumora
