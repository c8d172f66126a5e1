#pragma once

#include <string>

#include "control/HandTools.h"

namespace lumora {

namespace engine {
class AudioSource;
}

class GameController;
struct SecurityTargetContext;

/// The rubber baton with which the owner drives an intruder off. One swing lands one hit at most.
class SecurityBaton {
public:
    // Seconds of game time into a swing.
    static constexpr float SecurityWindup = 0.18f;
    static constexpr float SecurityContactEnd = 0.34f;
    static constexpr float SecuritySwingDuration = 0.68f;

    explicit SecurityBaton(GameController& game) : game_(game) {}

    void UpdateSecurityGameplay(float dt, bool running);
    void ResetSecurityGameplay();
    /// Takes it out, or stows it.
    void EquipSecurityTool();
    void SwingSecurityTool();

    bool CanUseSecurityTool() const;
    bool SecurityToolEquipped() const { return equipped_; }
    bool SecuritySwinging() const { return swinging_; }
    /// 0..1.
    float SecuritySwingProgress() const { return swingTime_ / SecuritySwingDuration; }
    int SecurityHitsThisSwing() const { return connected_ ? 1 : 0; }
    int SecurityTotalContacts() const { return totalContacts_; }

    /// The intruder as seen from the camera.
    SecurityTargetContext SecurityTargetInfo() const;
    int SecurityHitsRemaining() const;
    float SecurityIncidentSecondsRemaining() const;

    const char* SecurityActionHint() const;
    /// Three lines: who is there, how long is left, and what to do next.
    std::string SecurityContextHint(bool touch, const SecurityTargetContext& target) const;
    std::string SecurityTargetHint() const;

private:
    void ReadControls();
    void AdvanceSwing(float dt);
    void EndSwing();
    void EnsureSecurityToolView();
    void UpdateSecurityToolPose();
    std::string IntruderLine(const SecurityTargetContext& target) const;
    std::string DeadlineLine() const;
    std::string AdviceLine(bool touch, const SecurityTargetContext& target) const;

    GameController& game_;
    bool equipped_ = false;
    bool swinging_ = false;
    bool connected_ = false;
    float swingTime_ = 0;
    int totalContacts_ = 0;

    engine::NodeRef view_;
    engine::Handle<engine::AudioSource> source_;
    HandTools::BatonSounds sounds_;
};

}  // namespace lumora
