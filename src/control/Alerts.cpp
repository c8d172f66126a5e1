/*
 * Turns worsening conditions into beeps, with two watchers that each own a beeper. Every running
 * frame a watcher advances its beeper, works out danger levels from the simulation and sounds the
 * worst new one once the quiet time is over. The environment watcher remembers the last level of
 * each score, while the delivery watcher remembers what it has announced for each school and also
 * shows a notice.
 */
#include "control/Alerts.h"

#include "control/GameController.h"
#include "engine/sound/AudioSource.h"
#include "text/PlayerTextController.h"
#include "ui/GameUI.h"

namespace lumora {
namespace {

constexpr float QuietSeconds = 6;
constexpr int WorstLevel = 3;

/// As many beeps as the level: low, high, or warbling.
engine::AudioClipPtr MakeEnvironmentAlert(int level) {
    constexpr int Rate = 22050;
    constexpr double Slot = 0.23, Beep = 0.16, Turn = 2 * std::numbers::pi;
    std::vector<float> samples(CeilToInt(level * Slot * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Each beep opens a slot of 0.23 s and the rest stays silent: level 2 lasts 0.46 s, with
        // beeps at 0 to 0.16 s and 0.23 to 0.39 s.
        const double time = static_cast<double>(i) / Rate, inSlot = std::fmod(time, Slot);
        if (inSlot > Beep) continue;
        const double hertz = level == 1 ? 520 : level == 2 ? 760 : 980 + 180 * std::sin(30 * time);
        // The first sine is half a wave over the beep, so the loudness starts and ends at zero and
        // the beep does not click.
        samples[i] = static_cast<float>(0.23 * std::sin(Turn / 2 * inSlot / Beep) * std::sin(Turn * hertz * time));
    }
    return engine::MakeClip(fmt::format("Peringatan kondisi {}", level), Rate, samples);
}

}  // namespace

void AlertBeeper::Update(float dt, bool running) {
    // There is no source until the first beep.
    if (source_) running ? source_->Resume() : source_->Pause();
    if (running) cooldown_ = std::max(0.f, cooldown_ - dt);
}

void AlertBeeper::Sound(int level) {
    if (!source_) source_ = game_.CreateSoundSource(name_);
    // Each clip is built on first use and then kept; the level is the index, so slot 0 stays
    // empty.
    if (!clips_[level]) clips_[level] = MakeEnvironmentAlert(level);
    source_->PlayOneShot(clips_[level], 0.55f);
    cooldown_ = QuietSeconds;
    ++count_;
}

// Ends the quiet time at once but keeps the count.
void AlertBeeper::Reset() {
    cooldown_ = 0;
    if (source_) source_->Stop();
}

// The kitchen's condition

EnvironmentAlerts::EnvironmentAlerts(GameController& game)
    : game_(game), beeper_(game, "Suara peringatan kondisi RULO") {}

void EnvironmentAlerts::UpdateEnvironmentAlerts(float dt, bool running) {
    beeper_.Update(dt, running);
    if (!running) return;

    const Simulation& sim = game_.Sim();
    const std::array scores{sim.Cleanliness(), sim.SecurityScore(), sim.State().publicTrust};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const int level = Simulation::DangerLevelFor(scores[i]);
        // The level is stored even when it falls, so a score going 2, 0, 1 alerts again at 1. A
        // rise during the quiet time waits in pendingLevel_, where the worst one wins.
        if (level > std::exchange(lastLevels_[i], level)) pendingLevel_ = std::max(pendingLevel_, level);
    }
    if (pendingLevel_ > 0 && beeper_.Ready()) beeper_.Sound(std::exchange(pendingLevel_, 0));
}

void EnvironmentAlerts::ResetEnvironmentAlerts() {
    // With the last levels at zero, any score already in a danger band counts as a rise on the
    // next running frame.
    lastLevels_ = {};
    pendingLevel_ = 0;
    beeper_.Reset();
}

// The schools' deadlines

DeliveryAlerts::DeliveryAlerts(GameController& game) : game_(game), beeper_(game, "Suara peringatan pengantaran MBG") {}

int DeliveryAlerts::DeliveryWarningLevel(SchoolDeliveryStatus status) {
    switch (status) {
        case SchoolDeliveryStatus::DueSoon: return 1;
        case SchoolDeliveryStatus::Urgent: return 2;
        case SchoolDeliveryStatus::Overdue: return 3;
        case SchoolDeliveryStatus::Locked:
        case SchoolDeliveryStatus::Complete:
        case SchoolDeliveryStatus::Waiting: break;
    }
    return 0;
}

int DeliveryAlerts::FreshLevel(int school) const {
    const int level = DeliveryWarningLevel(game_.Sim().GetSchoolDeliveryStatus(school));
    return level > notifiedLevels_[school] ? level : 0;
}

void DeliveryAlerts::UpdateDeliveryAlerts(float dt, bool running) {
    running = running && game_.Playing();
    beeper_.Update(dt, running);
    if (!running) return;
    // Runs before the levels are read, so yesterday's marks cannot silence today's warnings.
    if (game_.State().day != day_) ResetDeliveryAlerts(false);

    int level = 0;
    for (int school = 0; school < Simulation::SchoolCount; ++school) {
        const bool served = game_.Sim().GetSchoolDeliveryStatus(school) == SchoolDeliveryStatus::Complete;
        // No level exceeds the worst one, so a served school stays silent until the marks are
        // cleared.
        if (served) notifiedLevels_[school] = WorstLevel;
        level = std::max(level, FreshLevel(school));
    }
    // While a toast is up or the beeper is quiet, nothing is marked as announced, so the warning
    // is tried again next frame at whatever level then holds.
    if (level > 0 && beeper_.Ready() && !game_.UI().HasActiveToast()) Announce(level);
}

/// One notice for all the schools that have reached the level.
void DeliveryAlerts::Announce(int level) {
    const Simulation& sim = game_.Sim();
    std::string names;
    int schools = 0, missing = 0, carried = 0, deadline = -1;
    for (int school = 0; school < Simulation::SchoolCount; ++school) {
        // Must be asked before the mark is set, which makes it 0. With one school at 3 and another
        // at 1, only the first is marked here; the other keeps its turn for a later notice.
        if (FreshLevel(school) != level) continue;
        notifiedLevels_[school] = level;
        ++schools;
        if (schools == 2) names += " dan ";
        if (schools <= 2) names += Simulation::SchoolNames[school];
        missing += sim.SchoolRemaining(school);
        carried += sim.SchoolInTransit(school);
        // A deadline is passed on only for a single school; with several it is -1. From the third
        // school on, names are left out but the totals still grow.
        deadline = schools == 1 ? Simulation::SchoolDeadlineMinute(school) : -1;
    }
    game_.UI().Toast(PlayerText::DeliveryAlertCopy::Warning(level, names, schools, missing, carried, deadline));
    beeper_.Sound(level);
}

void DeliveryAlerts::ResetDeliveryAlerts(bool preserveCurrentDay) {
    const int day = game_.State().day;
    // Marks survive only when asked for and the day is still the same one.
    if (!preserveCurrentDay || day != day_) notifiedLevels_ = {};
    day_ = day;
    beeper_.Reset();
}

}  // namespace lumora
