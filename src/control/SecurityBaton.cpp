/*
 * Runs the baton from key press to hit, and words the HUD texts about the intruder.
 * UpdateSecurityGameplay drives a frame: it updates the encounter, reads the controls, advances a
 * swing in progress and then poses the model from swingTime_. The encounter itself decides whether
 * a strike lands; this class chooses when to ask and counts the answers. The model, its sounds and
 * the audio source are built the first time the baton is taken out, so code that may run earlier
 * tests view_ or source_ first.
 */
#include "control/SecurityBaton.h"

#include "control/GameController.h"
#include "control/LitterCleaning.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioSource.h"
#include "facilities/IntruderEncounter.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

// Also spelled out as "2,5 m" in the texts of AdviceLine, so change them together.
constexpr float StrikeReach = 2.5f;  // metres

/// A pose before the camera, and when a swing passes through it.
struct KeyPose {
    float time;
    Vec3 position;
    Vec3 angles;
};

// Times must rise, and the last pose equals the first, so that the baton does not jump when
// EndSwing sets the time back to 0.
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

// Stowing asks for less than taking out: with the baton already out, a carried supply or litter
// cleaning does not prevent putting it away. A swing in progress blocks both.
void SecurityBaton::EquipSecurityTool() {
    if (!game_.InControl() || game_.InVehicle() || swinging_) return;
    if (!equipped_ && !CanUseSecurityTool()) return;

    equipped_ = !equipped_;
    // Has to come before the sound, since it creates source_ and loads the sounds.
    EnsureSecurityToolView();
    UpdateSecurityToolPose();
    source_->PlayOneShot(sounds_.grip, 0.35f);
    game_.UI().Toast(equipped_ ? "Tongkat pengaman siap. Dekati, bidik tubuh penyusup, lalu klik / PUKUL."
                               : "Tongkat pengaman disimpan.");
    game_.UI().Refresh();
}

// Needs no test of source_, because equipped_ becomes true only in EquipSecurityTool, which builds
// the view. swingTime_ is already 0 here, left so by EndSwing.
void SecurityBaton::SwingSecurityTool() {
    if (!CanUseSecurityTool() || !equipped_ || swinging_) return;
    swinging_ = true;
    // Cleared at the start of a swing and not at its end, so SecurityHitsThisSwing still reports
    // the last swing while the baton rests.
    connected_ = false;
    source_->PlayOneShot(sounds_.whoosh, 0.65f);
}

void SecurityBaton::UpdateSecurityGameplay(float dt, bool running) {
    game_.World().Intruder().UpdateSecurityEncounter(game_.Sim(), dt, running, game_.Speed());
    if (source_) running ? source_->Resume() : source_->Pause();
    if (running) {
        // Controls come before the advance, so a swing begun in this frame also moves in this
        // frame. While not running, swingTime_ stands still and the pose freezes with it.
        if (CanUseSecurityTool()) ReadControls();
        if (swinging_) AdvanceSwing(dt);
    }
    UpdateSecurityToolPose();
}

void SecurityBaton::ReadControls() {
    const engine::Input& input = game_.Controls();
    // Equipping is handled before striking: both pressed in one frame with the baton stowed take
    // it out and swing it at once.
    if (input.Pressed(engine::Key::B) || input.Pressed(engine::PadButton::West)) EquipSecurityTool();
    const bool clicked =
        input.Pressed(engine::MouseButton::Left) && game_.UI().AllowsWorldPointer(input.MousePosition());
    if (clicked || input.Pressed(engine::PadButton::RightShoulder)) SwingSecurityTool();
}

void SecurityBaton::AdvanceSwing(float dt) {
    if (!game_.FirstPerson() || game_.HoldingSupply() || game_.Litter().IsCleaningLitter()) return EndSwing();

    // A fast game may jump over the whole contact window in one frame, and still gets its try.
    const float before = std::exchange(swingTime_, swingTime_ + dt * static_cast<float>(game_.Speed()));
    // Tests whether the step from before to swingTime_ touches the contact window. With dt 0.1 at
    // speed 4, the first step goes from 0 to 0.4 and passes 0.18 to 0.34 entirely, yet it still
    // tries. In slower steps a miss is tried again on the next frame within the window, until
    // connected_ stops it.
    if (!connected_ && before < SecurityContactEnd && swingTime_ >= SecurityWindup) {
        const engine::Node& eye = game_.World().Camera().Owner();
        connected_ =
            game_.World().Intruder().TryStrikeIntruder(game_.Sim(), eye.Position(), eye.Forward(), StrikeReach);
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

// May run before the baton was ever taken out, hence the test of source_. The pose is updated
// after the flags are cleared, which hides the model.
void SecurityBaton::ResetSecurityGameplay() {
    EndSwing();
    equipped_ = false;
    connected_ = false;
    totalContacts_ = 0;
    UpdateSecurityToolPose();
    if (source_) source_->Stop();
    game_.World().Intruder().ResetSecurityEncounter();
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

    // Counts the key times already passed, giving 0, 1 or 2, so phase + 1 stays inside Swing. At
    // 0.26 s the phase is 1, and 0.26 lies halfway from 0.18 to 0.34, so the baton is drawn
    // halfway between the second and third pose.
    const std::size_t phase = (swingTime_ >= SecurityWindup) + (swingTime_ >= SecurityContactEnd);
    const KeyPose &from = Swing[phase], &to = Swing[phase + 1];
    const float ease = SmoothStep(InverseLerp(from.time, to.time, swingTime_));
    view_->SetLocalPose(Lerp(from.position, to.position, ease), Slerp(Euler(from.angles), Euler(to.angles), ease));
}

// What the HUD says

SecurityTargetContext SecurityBaton::SecurityTargetInfo() const {
    const engine::Node& eye = game_.World().Camera().Owner();
    return game_.World().Intruder().GetSecurityTargetContext(game_.Sim(), eye.Position(), eye.Forward(), StrikeReach);
}

int SecurityBaton::SecurityHitsRemaining() const {
    const Simulation& sim = game_.Sim();
    // Clamped, so hits beyond the required number do not show as a negative rest.
    return sim.CrimeActive() ? std::max(0, sim.IntruderHitsRequired() - sim.State().crimeHits) : 0;
}

float SecurityBaton::SecurityIncidentSecondsRemaining() const {
    const GameState& state = game_.State();
    // Zero also stands for no incident and for an intruder already fleeing, so it does not by
    // itself mean that the deadline has passed.
    return game_.Sim().CrimeActive() && !state.crimeFleeing ? std::max(0.f, state.crimeDeadline - state.elapsed) : 0;
}

const char* SecurityBaton::SecurityActionHint() const {
    if (!equipped_) return "B · siapkan tongkat pengaman";
    if (swinging_) return "Mengayun tongkat…";
    if (!game_.Sim().CrimeActive()) return "Tongkat siap · klik untuk mengayun · B untuk simpan";
    return game_.State().crimeFleeing ? "Penyusup mundur · tunggu sampai keluar"
                                      : "Dekati penyusup · arahkan bidikan · klik untuk mengusir";
}

std::string SecurityBaton::SecurityTargetHint() const {
    return SecurityContextHint(game_.UI().Touch(), SecurityTargetInfo());
}

std::string SecurityBaton::SecurityContextHint(bool touch, const SecurityTargetContext& target) const {
    return fmt::format("{}\n{}\n{}", IntruderLine(target), DeadlineLine(), AdviceLine(touch, target));
}

std::string SecurityBaton::IntruderLine(const SecurityTargetContext& target) const {
    if (!game_.Sim().CrimeActive()) return "Tongkat pengaman siap";
    std::string line = game_.State().crimeKind == Simulation::ThiefCrimeKind ? "Pencuri" : "Ormas";
    // A distance that is not finite is left out of the line. Below 10 m it is given with one
    // decimal, from there on with none.
    if (std::isfinite(target.Distance)) {
        line += fmt::format(" · {} m", DecimalNumber(target.Distance, target.Distance < 10 ? 1 : 0));
    }
    if (!game_.State().crimeFleeing) line += fmt::format(" · sisa {} pukulan", SecurityHitsRemaining());
    return line;
}

std::string SecurityBaton::DeadlineLine() const {
    if (!game_.Sim().CrimeActive()) return "Area aman · tidak ada penyusup";
    if (game_.State().crimeFleeing) return "Penyusup menuju pintu keluar";
    // Rounded up, so 0.2 s left still reads 1, and 0 appears when the time is used up.
    return fmt::format("{} dtk sebelum kerugian", CeilToInt(SecurityIncidentSecondsRemaining()));
}

// The first match wins. Full hands come first because they keep the baton from being used; a swing
// comes next, then the cases with nobody left to strike, and the target's status matters last.
std::string SecurityBaton::AdviceLine(bool touch, const SecurityTargetContext& target) const {
    if (game_.HoldingSupply()) return "Turunkan bahan sebelum menjaga RULO.";
    if (game_.Litter().IsCleaningLitter()) return "Selesaikan bersih-bersih dahulu.";
    if (swinging_) return fmt::format("Ayunan {}% · tunggu tongkat siap.", RoundToInt(100 * SecuritySwingProgress()));
    if (!game_.Sim().CrimeActive() || game_.State().crimeFleeing) {
        if (!equipped_) return "Awasi sampai penyusup keluar RULO.";
        return touch ? "Ketuk Simpan tongkat bila selesai." : "B: simpan tongkat bila selesai.";
    }

    switch (target.Status) {
        case SecurityTargetStatus::Missing: return "Cari penyusup di pintu masuk RULO.";
        case SecurityTargetStatus::OutOfRange:
            return equipped_ ? "Datangi RULO; dekati sampai 2,5 m." : "Pakai tongkat, lalu dekati sampai 2,5 m.";
        case SecurityTargetStatus::NeedsAim: return "Hadapkan bidikan ke tubuh penyusup.";
        case SecurityTargetStatus::Blocked: return "Terhalang; dekati dari sisi terbuka.";
        // Both leave the switch for the strike advice below.
        case SecurityTargetStatus::Fleeing:
        case SecurityTargetStatus::Reachable: break;
    }
    if (touch) return equipped_ ? "Ketuk Ayun tongkat untuk mengusir." : "Ketuk Pakai tongkat untuk bersiap.";
    return equipped_ ? "Klik kiri / RB: ayun untuk mengusir." : "B: pakai tongkat untuk bersiap.";
}

}  // namespace lumora
