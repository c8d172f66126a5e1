/*
 * Measures a start-up stage by stage and logs the result as one JSON record. The stage being timed
 * is the last in Stages, which starts with one entry and is never emptied here. Elapsed time and
 * frames are taken when a stage ends, while work is added as it is reported.
 */
#include "control/StartupDiagnostics.h"

#include "core/Log.h"
#include "engine/scene/Behaviour.h"

namespace lumora {

StartupDiagnostics::StartupDiagnostics(const engine::FrameTime& time, int targetFrameRate)
    : TargetFPS(targetFrameRate), Stages{{FirstStage}}, time_(time), startFrame_(time.frame), stageFrame_(time.frame) {
    // Two thirds of a frame, which leaves the rest for drawing the loading screen.
    FrameBudgetMilliseconds = Clamp(660.0 / std::max(30, targetFrameRate), 6, 20);
}

void StartupDiagnostics::ChangeStage(std::string_view name) {
    if (Stages.back().Name == name) return;
    EndStage();
    Stages.push_back({std::string(name)});
    sinceStage_.Restart();
    stageFrame_ = time_.frame;
}

void StartupDiagnostics::EndStage() {
    Stages.back().ElapsedMilliseconds = sinceStage_.Milliseconds();
    Stages.back().Frames = static_cast<int>(time_.frame - stageFrame_);
}

void StartupDiagnostics::RecordWork(std::size_t stage, double milliseconds) {
    WorkMilliseconds += milliseconds;
    Stages[stage].WorkMilliseconds += milliseconds;
    ++CheckpointCount;
}

void StartupDiagnostics::RecordSlice(double milliseconds) {
    LargestWorkSliceMilliseconds = std::max(LargestWorkSliceMilliseconds, milliseconds);
}

void StartupDiagnostics::Complete(bool succeeded) {
    // Closes the last stage before the record is written; its time and frames would otherwise be
    // logged as 0.
    EndStage();
    TotalMilliseconds = sinceStart_.Milliseconds();
    FrameCount = static_cast<int>(time_.frame - startFrame_);
    Succeeded = succeeded;
    Log::Info("[LumoraStartup] {}", WriteJson(*this));
}

}  // namespace lumora
