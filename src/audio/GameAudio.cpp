/*
 * Plays one-shot effects from a pool, runs the ambience and engine loops, and scales the volume of
 * sources registered by others. Each frame `Update` polls unfinished clips, lets `StateSounds`
 * call `Play` for what changed in the game, and adjusts the loops. `levelled_` remembers the own
 * gain of pooled and registered sources, so that `ApplyVolumes` can rescale them when the settings
 * or the availability change. `OnCreate` must run before the rest, because the pool and loops are
 * dereferenced without a test.
 */
#include "audio/GameAudio.h"

#include "audio/MainMenuMusic.h"
#include "control/GameController.h"
#include "control/VanDriving.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

// Rows of `Sounds` are looked up by enum value, so they must stand in the order of `GameSound`;
// the assertion below compares only the count. A row such as {"Jump"} takes the defaults: gain
// 0.65 and at most one start every 0.12 s.
struct SoundTraits {
    const char* name;
    float gain = 0.65f;
    float cooldown = 0.12f;  // seconds
    int priority = 100;      // lower is more important
    float pitchStep = 0;
};

// clang-format off
constexpr SoundTraits Sounds[] = {
    {"UiClick", 0.45f, 0.04f, 40}, {"UiBack", 0.45f, 0.04f, 40},
    {.name = "Success", .priority = 40}, {.name = "Error", .priority = 40},
    {"Footstep", 0.4f, 0.16f, 100, 0.055f}, {"Jump"}, {"Land"}, {"Pickup"}, {"Place"}, {"Load"},
    {"CookStart"}, {"Stir"}, {"CookReady"}, {"Wash"}, {"Sweep"}, {"Cash"}, {"Delivery"}, {"Upgrade"}, {"DayEnd"},
    {"Horn"}, {"Brake"}, {"EngineStart"}, {"EngineLoop"}, {"Door"},
    {"Hit"}, {.name = "CrimeAlert", .priority = 35}, {.name = "ProtestAlert", .priority = 35},
    {"Navigation"}, {"EmployeeHire"}, {"EngineStop"}, {"AmbientLoop"},
};
// clang-format on
static_assert(std::size(Sounds) == GameAudio::SoundCount);

constexpr float FullRevsKph = 65;

}  // namespace

GameAudio::GameAudio(GameController& game)
    : game_(game), settings_(game.App().GetPreferences()), stateSounds_(game, *this) {}

// Life

void GameAudio::OnCreate() {
    // Sources come first, since the handlers connected below lead to `ApplyVolumes`, which uses
    // them.
    pool_.emplace(Owner(), "Efek ", PoolSize);
    engine_ = CreateLoop("Mesin mobil", 150);
    ambience_ = CreateLoop("Lingkungan desa", 230);

    const auto onInterruption = [this](bool) { OnAvailabilityChanged(); };
    subscriptions_ = {
        settings_.Changed.Connect([this] { ApplyVolumes(); }),
        game_.App().FocusChanged.Connect(onInterruption),
        game_.App().PauseChanged.Connect(onInterruption),
        game_.World().Driving().Horn().SourceCreated.Connect([this](auto& horn) { RegisterLegacy(horn); }),
    };
    PollClips();
}

engine::AudioSource& GameAudio::CreateLoop(const char* name, int priority) {
    auto& source = Owner().CreateChild(name).Add<engine::AudioSource>();
    source.loop = true;
    source.priority = priority;
    return source;
}

void GameAudio::OnDestroy() {
    // Dropped first, so that no signal reaches this object while it is being taken down.
    subscriptions_.clear();
    settings_.Save();
    // The sources outlive this component when only it goes.
    for (const auto& source : pool_->Sources()) {
        if (source) source->Stop();
    }
    for (const auto& loop : {engine_, ambience_}) {
        if (loop) loop->Stop();
    }
}

bool GameAudio::Available() const {
    return Running() && game_.App().InFront();
}

void GameAudio::OnAvailabilityChanged() {
    if (Available()) {
        // Changes made while unavailable are taken as already seen; otherwise they would all sound
        // together on return.
        RebaseState();
    } else {
        // Stored now, as the application may be ended while it is in the background.
        settings_.Save();
        for (const Levelled& entry : levelled_) {
            if (entry.source) entry.source->Stop();
        }
    }
    ApplyVolumes();
}

void GameAudio::Update() {
    // Ahead of the availability test, so loading goes on in the background.
    if (loading_) PollClips();
    if (!Available()) return;
    ObserveState();
    UpdateLoops();
}

void GameAudio::PollClips() {
    loading_ = false;
    for (int i = 0; i < SoundCount; ++i) {
        if (effects_[i].clip) continue;
        const auto loaded =
            GetScene().System<engine::Resources>().PollClip(fmt::format("Audio/Sfx/{}", Sounds[i].name));
        // An empty result means still loading and keeps the polling alive. A finished load without
        // a clip becomes null and does not, and `Play` then returns false for that sound.
        effects_[i].clip = loaded.value_or(nullptr);
        loading_ |= !loaded;
    }
}

VisitAudio& GameAudio::Visits() {
    if (!visits_) visits_.emplace(game_, *this);
    return *visits_;
}

// Effects

bool GameAudio::Play(GameSound sound, std::optional<Vec3> position) {
    if (!Known(sound) || sound == GameSound::EngineLoop || sound == GameSound::AmbientLoop) return false;
    // Relies on the enum's order: only the four sounds before `Footstep` may play on the main
    // menu.
    if (sound >= GameSound::Footstep && !game_.Started()) return false;
    const SoundTraits& traits = Sounds[static_cast<int>(sound)];
    Effect& effect = effects_[static_cast<int>(sound)];
    if (CurrentGain() <= 0 || !effect.clip || Time().elapsed < effect.nextAllowed) return false;

    // The wait starts even if no source is idle below, whereas `played` counts only sounds that
    // got one. A footstep at 10.00 s blocks the next until 10.16 s.
    effect.nextAllowed = Time().elapsed + traits.cooldown;
    engine::AudioSource* source = pool_->TakeIdle();
    if (!source) return false;

    if (position) source->Owner().SetPosition(*position);
    source->spatialBlend = position ? 1 : 0;
    source->priority = traits.priority;
    source->SetClip(effect.clip);
    // For footsteps the pitch runs 0.945, 1, 1.055 and round again; a step of 0 keeps it at 1.
    source->SetPitch(CyclingPitch(effect.played++, traits.pitchStep));
    SetLegacyGain(*source, traits.gain);
    source->Play();
    return true;
}

// Levels

void GameAudio::RegisterLegacy(engine::AudioSource& source) {
    // The volume of a known source already includes the effects setting, and reading it as the
    // source's own gain would apply that twice: 0.8 at half effects stands at 0.4 and would drop
    // to 0.2.
    const bool known = std::ranges::any_of(levelled_, [&](const Levelled& e) { return e.source.Get() == &source; });
    if (!known && !OwnSource(source)) SetLegacyGain(source, source.Volume());
}

/// The sources whose level this component or the music sets by itself.
bool GameAudio::OwnSource(const engine::AudioSource& source) const {
    const auto is = [&](const engine::Handle<engine::AudioSource>& own) { return own.Get() == &source; };
    const MainMenuMusic* music = game_.Owner().Get<MainMenuMusic>();
    return is(engine_) || is(ambience_) || std::ranges::any_of(pool_->Sources(), is) ||
           (music && music->Source() == &source);
}

void GameAudio::SetLegacyGain(engine::AudioSource& source, float gain) {
    // Removing the old entry keeps one per source, so the reused pool does not make the list grow.
    // Dead sources go too.
    std::erase_if(levelled_, [&](const Levelled& entry) { return !entry.source || entry.source.Get() == &source; });
    levelled_.push_back({source, gain});
    source.SetVolume(gain * CurrentGain());
}

void GameAudio::ApplyVolumes() {
    const float gain = CurrentGain();
    std::erase_if(levelled_, [](const Levelled& entry) { return !entry.source; });
    for (const Levelled& entry : levelled_) entry.source->SetVolume(entry.gain * gain);
    // At zero gain pooled effects are stopped, which frees their sources. Registered sources only
    // fall to volume 0 here and can be heard again when the gain returns.
    if (gain <= 0) {
        for (const auto& source : pool_->Sources()) source->Stop();
    }
    UpdateLoops();
}

// Loops

void GameAudio::UpdateLoops() {
    const bool outdoors = Available() && game_.Playing();
    SetLoop(*ambience_, GameSound::AmbientLoop, outdoors, 0.13f, 1);

    // At 32.5 km/h `revs` is 0.5, giving gain 0.34 and pitch 1.225; above 65 both stay at their
    // top.
    const float revs = Clamp01(game_.Driving().VehicleSpeedKph() / FullRevsKph);
    SetLoop(*engine_, GameSound::EngineLoop, outdoors && game_.InVehicle(), Lerp(0.24f, 0.44f, revs),
            Lerp(0.85f, 1.6f, revs));
}

void GameAudio::SetLoop(engine::AudioSource& source, GameSound sound, bool active, float gain, float pitch) {
    source.SetPitch(pitch);
    source.SetVolume(active ? gain * settings_.EffectsGain() : 0);
    if (source.Volume() <= 0) return source.Stop();
    // Called every frame, so a loop that already runs must not be started again.
    if (source.IsPlaying()) return;
    source.SetClip(effects_[static_cast<int>(sound)].clip);
    source.Play();
}

}  // namespace lumora
