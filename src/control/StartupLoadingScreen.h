#pragma once

#include <array>
#include <optional>
#include <string>

#include "control/StartupDiagnostics.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Behaviour.h"

namespace lumora {

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

/// Covers the display while the game is built, and offers another try when that fails. It is laid out in pixels and
/// made without the UI toolkit, which does not exist yet.
class StartupLoadingScreen final : public engine::Behaviour {
public:
    static StartupLoadingScreen& Show(engine::Node& parent);

    /// 0..1; it never falls.
    float Progress() const { return progress_; }
    const std::string& Stage() const { return stage_; }
    bool Visible() const { return Running(); }

    /// A blank stage keeps the last one. Ignored after a failure.
    void SetProgress(float progress, std::string_view stage);
    /// Removes the screen.
    void Complete();
    void ShowFailure();
    /// Reloads the scene.
    void Retry();
    void RefreshLayout();

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    void BuildArtwork();
    void BuildPot();
    void BuildSpinner();
    void BuildRetry();
    void LayOutRoomy(Vec2 size);
    void LayOutMedium(Vec2 size);
    void LayOutCompact(Vec2 size);
    void ShowProgressParts(bool bar, bool activity);
    void ApplyProgress();

    std::optional<engine::Canvas> canvas_;
    // Parts of the canvas, which never removes any.
    engine::Widget *content_{}, *artwork_{}, *spinner_{};
    engine::Label *title_{}, *subtitle_{}, *stageText_{}, *percent_{}, *activity_{};
    engine::Image *track_{}, *fill_{};
    engine::Button* retry_{};
    std::array<engine::Widget*, 3> steam_{};

    Vec2 fittedTo_{0};
    double shownAt_ = 0;
    float progress_ = 0;
    std::string stage_ = StartupDiagnostics::FirstStage;
    bool failed_ = false;
};

}  // namespace lumora
