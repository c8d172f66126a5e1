#pragma once

#include <array>
#include <optional>

#include "audio/SourcePool.h"
#include "core/Math.h"

namespace lumora {

class GameAudio;
class GameController;

enum class VisitCue { Footstep, Detected, Hit, Drawer, TapSuccess, TapMiss, Expelled, SafeExit, Cash };

/// The short cues of online visits, on sources of their own. With all of them busy, a cue cuts off a lesser one.
class VisitAudio {
public:
    static constexpr int VisitPoolSize = 4;
    static constexpr int VisitCueCount = static_cast<int>(VisitCue::Cash) + 1;

    VisitAudio(GameController& game, GameAudio& audio);

    /// With a position it sounds from there, damped behind a wall; without, it is private to the player.
    bool PlayVisitCue(VisitCue cue, std::optional<Vec3> position = {});
    int PlayedVisitCueCount(VisitCue cue) const { return cues_[static_cast<int>(cue)].played; }

private:
    struct Cue {
        engine::AudioClipPtr clip;
        double privateNextAllowed = 0;  // frame clock
        int played = 0;
    };

    float VisitOcclusionGain(Vec3 position) const;

    GameController& game_;
    GameAudio& audio_;
    SourcePool pool_;
    std::array<Cue, VisitCueCount> cues_;
};

}  // namespace lumora
