#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/Toolkit.h"

namespace lumora {

/// The owner's tablet as the modal layer sees it: while it is open, it frames every screen and takes the back step.
class ModalFrame {
public:
    /// The name of the image that `Decorate` lays over the panel, which a dark page recolours.
    static constexpr auto SurfaceName = "Tablet app surface";

    virtual bool IsOpen() const = 0;
    /// Adds the frame to a fresh panel. It may close itself instead.
    virtual void Decorate(Image& panel, float height) = 0;
    virtual bool TryBack() = 0;
    /// Closes it and forgets the state of its pages.
    virtual void Reset() = 0;

protected:
    ~ModalFrame() = default;
};

/// The layer that holds the one open screen, with its title, subtitle and way back.
class ModalHost {
public:
    static constexpr float PanelWidth = 936;
    static constexpr float MinScale = 0.45f;

    /// `close` is what the close icon does, and the back icon when there is no step to take.
    ModalHost(Toolkit& toolkit, Action close);

    /// It must stay for as long as the host is used.
    void SetFrame(ModalFrame& frame) { frame_ = &frame; }
    bool Framed() const { return frame_ && frame_->IsOpen(); }
    void ResetFrame();

    bool IsOpen() const { return layer_.ActiveSelf(); }
    /// The raw title, by which a screen is recognised. It stays after closing.
    const std::string& Title() const { return title_; }
    Widget& Layer() const { return layer_; }
    /// Null on a screen that has none.
    Label* TitleLabel() const { return screen_.title.Get(); }
    Label* SubtitleLabel() const { return screen_.subtitle.Get(); }

    /// Replaces the screen by an empty layer, for one that lays itself out.
    Widget& OpenBare(std::string title);
    /// Replaces the screen by a light panel with a header, and returns that panel.
    Image& OpenPanel(std::string title, std::string subtitle, float height, bool closable);
    /// Turns the panel just opened into a dark utility page.
    void Darken(Image& panel, HudActionIcon icon);
    /// An image on the layer that reaches beyond the safe area to the screen's edges.
    Image& FullScreenModalShade(std::string name, Color color);
    void Close();

    /// Called at once and then every frame with the safe area's size, to scale the screen to it.
    void SetFit(std::function<void(Vec2 room)> fit);
    void Fit();

    void SetBack(Action back);
    /// A back step that goes before the tablet's, until the next screen opens.
    void SetFirstBack(Action back) { screen_.firstBack = std::move(back); }
    /// False when there was no step to take.
    bool TryNavigateBack();

    bool IsUtilityPage() const { return IsOpen() && screen_.utility; }
    /// Stands in a dark page's subtitle until the next screen opens.
    void SetFeedback(std::string feedback) { screen_.feedback = std::move(feedback); }
    /// Makes the notices the feedback of this dark page, which would otherwise hide them.
    void ShowNoticesAsFeedback() { screen_.noticesAsFeedback = true; }
    /// A light screen shows a notice in place of its subtitle.
    void RefreshSubtitle(std::string_view notice);

private:
    /// What goes with the screen.
    struct Screen {
        Handle<Image> shade;
        Handle<Label> title;
        Handle<Label> subtitle;
        Handle<Button> backButton;
        std::string subtitleText;
        std::string feedback;
        Action back;
        Action firstBack;
        std::function<void(Vec2)> fit;
        bool utility = false;
        bool noticesAsFeedback = false;
    };

    Button& ModalIconButton(Widget& panel, std::string name, HudActionIcon icon, Vec2 corner, Action action);
    void PlaceTitle();
    void FitPanel(Widget& panel, Vec2 room) const;

    Toolkit& toolkit_;
    Action close_;
    Widget& layer_;
    ModalFrame* frame_ = nullptr;
    std::string title_;
    Screen screen_;
};

}  // namespace lumora
