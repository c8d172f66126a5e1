#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "core/JsonRecord.h"

namespace lumora {

namespace engine {
struct FrameTime;
}

// The fields are named as their keys in the log line.

struct StartupStageDiagnostics {
    std::string Name;
    double ElapsedMilliseconds = 0;  ///< On the wall clock.
    double WorkMilliseconds = 0;
    int Frames = 0;

    LUMORA_JSON_FIELDS(Name, ElapsedMilliseconds, WorkMilliseconds, Frames)
};

/// Where the time of a start-up went.
class StartupDiagnostics {
public:
    static constexpr auto FirstStage = "Memulai persiapan";

    double TotalMilliseconds = 0;
    double WorkMilliseconds = 0;
    double LargestWorkSliceMilliseconds = 0;  ///< The most work done within one frame.
    double FrameBudgetMilliseconds = 0;
    int FrameCount = 0;
    int CheckpointCount = 0;  ///< Steps advanced.
    int TargetFPS = 0;
    bool Succeeded = false;
    std::vector<StartupStageDiagnostics> Stages;

    /// Starts the clock, and derives the budget of a frame from the target rate.
    StartupDiagnostics(const engine::FrameTime& time, int targetFrameRate);

    /// The same name again changes nothing.
    void ChangeStage(std::string_view name);
    std::size_t CurrentStage() const { return Stages.size() - 1; }
    void RecordWork(std::size_t stage, double milliseconds);
    void RecordSlice(double milliseconds);
    /// Stops the clock and logs the record.
    void Complete(bool succeeded);

    LUMORA_JSON_FIELDS(TotalMilliseconds, WorkMilliseconds, LargestWorkSliceMilliseconds, FrameBudgetMilliseconds,
                       FrameCount, CheckpointCount, TargetFPS, Succeeded, Stages)

private:
    void EndStage();

    const engine::FrameTime& time_;
    Stopwatch sinceStart_;
    Stopwatch sinceStage_;
    std::uint64_t startFrame_;
    std::uint64_t stageFrame_;
};

}  // namespace lumora
