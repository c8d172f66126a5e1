#include "control/SecurityBaton.h"

#include "control/GameController.h"
#include "control/LitterCleaning.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioSource.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr float StrikeReach = 2.5f;  // metres

/// A pose before the camera, and when a swing passes through it.
struct KeyPose {
    float time;
    Vec3 position;
    Vec3 angles;
};

constexpr KeyPose Swing[] = {
    {0, {0.32f, -0.5f, 0.62f}, {8, -8, -24}},
    {SecurityBaton::SecurityWindup, {0.43f, -0.4f, 0.70f}, {-12, 15, -50}},
    {SecurityBaton::SecurityContactEnd, {-0.14f, -0.45f, 0.78f}, {58, -20, 28}},
    {SecurityBaton::SecuritySwingDuration, {0.32f, -0.5f, 0.62f}, {8, -8, -24}},
};

}  // namespace

bool SecurityBaton::CanUseSecurityTool() const {
    return game_.InControl() && !game_.InVehicle() && !game_.HoldingSupply() && !game_.Litter().IsCleaningLitter();
}

void SecurityBaton::EquipSecurityTool() {
    if (!game_.InControl() || game_.InVehicle() || swinging_) return;
    if (!equipped_ && !CanUseSecurityTool()) return;

    equipped_ = !equipped_;
    EnsureSecurityToolView();
    UpdateSecurityToolPose();
    source_->PlayOneShot(sounds_.grip, 0.35f);
    game_.UI().Toast(equipped_ ? "Tongkat pengaman siap. Dekati, bidik tubuh penyusup, lalu klik / PUKUL."
                               : "Tongkat pengaman disimpan.");
    game_.UI().Refresh();
}

void SecurityBaton::SwingSecurityTool() {
    if (!CanUseSecurityTool() || !equipped_ || swinging_) return;
    swinging_ = true;
    connected_ = false;
    source_->PlayOneShot(sounds_.whoosh, 0.65f);
}

void SecurityBaton::UpdateSecurityGameplay(float dt, bool running) {
    if (source_) running ? source_->Resume() : source_->Pause();
    if (running) {
        if (CanUseSecurityTool()) ReadControls();
        if (swinging_) AdvanceSwing(dt);
    }
    UpdateSecurityToolPose();
}

void SecurityBaton::ReadControls() {
    const engine::Input& input = game_.Controls();
    if (input.Pressed(engine::Key::B) || input.Pressed(engine::PadButton::West)) EquipSecurityTool();
    const bool clicked =
        input.Pressed(engine::MouseButton::Left) && game_.UI().AllowsWorldPointer(input.MousePosition());
    if (clicked || input.Pressed(engine::PadButton::RightShoulder)) SwingSecurityTool();
}

void SecurityBaton::AdvanceSwing(float dt) {
    if (!game_.FirstPerson() || game_.HoldingSupply() || game_.Litter().IsCleaningLitter()) return EndSwing();

    // A fast game may jump over the whole contact window in one frame, and still gets its try.
    const float before = std::exchange(swingTime_, swingTime_ + dt * static_cast<float>(game_.Speed()));
    if (!connected_ && before < SecurityContactEnd && swingTime_ >= SecurityWindup) {
        if (connected_) {
            ++totalContacts_;
            source_->PlayOneShot(sounds_.impact, 0.8f);
            game_.SaveAndRefresh();
        }
    }
    if (swingTime_ >= SecuritySwingDuration) EndSwing();
}

void SecurityBaton::EndSwing() {
    swinging_ = false;
    swingTime_ = 0;
}

void SecurityBaton::ResetSecurityGameplay() {
    EndSwing();
    equipped_ = false;
    connected_ = false;
    totalContacts_ = 0;
    UpdateSecurityToolPose();
    if (source_) source_->Stop();
}

// The view

void SecurityBaton::EnsureSecurityToolView() {
    if (view_) return;
    view_ = HandTools::BuildBaton(game_.World().Camera().Owner());
    sounds_ = HandTools::MakeBatonSounds();
    source_ = game_.CreateSoundSource("Suara tongkat pengaman");
    source_->priority = 75;
}

void SecurityBaton::UpdateSecurityToolPose() {
    if (!view_) return;
    view_->SetActive(equipped_ && game_.FirstPerson());

    const std::size_t phase = (swingTime_ >= SecurityWindup) + (swingTime_ >= SecurityContactEnd);
    const KeyPose &from = Swing[phase], &to = Swing[phase + 1];
    const float ease = SmoothStep(InverseLerp(from.time, to.time, swingTime_));
    view_->SetLocalPose(Lerp(from.position, to.position, ease), Slerp(Euler(from.angles), Euler(to.angles), ease));
}

// What the HUD says

int SecurityBaton::SecurityHitsRemaining() const {
    const Simulation& sim = game_.Sim();
    return sim.CrimeActive() ? std::max(0, sim.IntruderHitsRequired() - sim.State().crimeHits) : 0;
}

float SecurityBaton::SecurityIncidentSecondsRemaining() const {
    const GameState& state = game_.State();
    return game_.Sim().CrimeActive() && !state.crimeFleeing ? std::max(0.f, state.crimeDeadline - state.elapsed) : 0;
}

const char* SecurityBaton::SecurityActionHint() const {
    if (!equipped_) return "B · siapkan tongkat pengaman";
    if (swinging_) return "Mengayun tongkat…";
    if (!game_.Sim().CrimeActive()) return "Tongkat siap · klik untuk mengayun · B untuk simpan";
    return game_.State().crimeFleeing ? "Penyusup mundur · tunggu sampai keluar"
                                      : "Dekati penyusup · arahkan bidikan · klik untuk mengusir";
}

}  // namespace lumora
