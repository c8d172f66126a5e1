/*
 * Keeps one screen at a time on a layer of the toolkit's root. Opening a screen empties the layer
 * and resets everything that belonged to the last one, after which the header, shade, fit and back
 * steps are set anew, so opening has to come first. The layer's active state is the only record of
 * whether a screen is open. Fitting scales the screen to the safe area, and a back step is looked
 * for in the screen's first step, then the tablet, then the screen's ordinary step.
 */
#include "ui/ModalHost.h"

#include <utility>

#include "text/PlayerTextCommon.h"

namespace lumora {
namespace {

constexpr float ScreenMargin = 48;
/// The tablet's navigation column widens a panel by this much on the left.
constexpr float FrameWidth = 216;

}  // namespace

ModalHost::ModalHost(Toolkit& toolkit, Action close)
    : toolkit_(toolkit), close_(std::move(close)), layer_(Hidden(Stretch(toolkit.Root(), "Panel layer"))) {}

void ModalHost::ResetFrame() {
    if (frame_) frame_->Reset();
}

// Dropping the old state together with the widgets matters, because its fit function may refer to
// a panel that has just been removed. The title is kept outside that state, so it outlasts the
// screen.
Widget& ModalHost::OpenBare(std::string title) {
    layer_.RemoveChildren();
    layer_.SetActive(true);
    toolkit_.Hud().SetActive(false);
    title_ = std::move(title);
    screen_ = {};
    return layer_;
}

Image& ModalHost::OpenPanel(std::string title, std::string subtitle, float height, bool closable) {
    OpenBare(std::move(title));
    FullScreenModalShade("Latar panel", {0.035f, 0.06f, 0.1f, 0.74f});
    Image& panel = Panel(layer_, "Panel", Anchor::Center, {0, 0}, {PanelWidth, height}, Palette::Paper);

    screen_.title = toolkit_.Text(panel, PlayerText::Common::DisplayTitle(title_), 29, {32, 24, 805, 49}, Palette::Ink,
                                  Bold, Align::Left);
    screen_.subtitle = toolkit_.Text(panel, subtitle, 15, {33, 86, 850, 34}, Palette::Muted);
    // Moved only after the label has been made from it. The copy is needed to restore the subtitle
    // once a notice or feedback is gone.
    screen_.subtitleText = std::move(subtitle);
    screen_.backButton = Hidden(ModalIconButton(panel, "Kembali", HudActionIcon::Back, {24, 18}, [this] {
        if (!TryNavigateBack()) close_();
    }));
    if (closable) ModalIconButton(panel, "Tutup", HudActionIcon::Close, {850, 18}, close_);

    if (Framed()) {
        frame_->Decorate(panel, height);
        // Asks again whether the tablet is open, since `Decorate` may have closed it. The back
        // button shows only if it still is.
        SetBack(nullptr);
    }
    SetFit([this, &panel](Vec2 room) { FitPanel(panel, room); });
    return panel;
}

// Works on a panel from `OpenPanel`, whose title and subtitle it uses unchecked. The utility flag
// is set first because placing the title and colouring the subtitle both depend on it.
void ModalHost::Darken(Image& panel, HudActionIcon icon) {
    screen_.utility = true;
    panel.color = Palette::UtilityShell;
    if (Image* surface = panel.Find<Image>(ModalFrame::SurfaceName)) surface->color = Palette::UtilityShell;

    toolkit_.UtilityGlyph(panel, icon, {102, 32}, 32);
    screen_.title->color = Palette::White;
    PlaceTitle();
    screen_.subtitle->fontSize = 16;
    screen_.subtitle->Place({35, 91, 866, 29});
    RefreshSubtitle({});
    Named(Passive(Panel(panel, {35, 125, 866, 1}, Palette::UtilityEdge)), "Batas header panel");
}

Button& ModalHost::ModalIconButton(Widget& panel, std::string name, HudActionIcon icon, Vec2 corner, Action action) {
    Button& button = toolkit_.Btn(panel, "", {corner.x, corner.y, 62, 62}, std::move(action), Palette::Line);
    toolkit_.CenteredGlyph(button, "Ikon tombol", icon, {0, 0}, 28, Palette::Ink);
    return Named(button, std::move(name));
}

Image& ModalHost::FullScreenModalShade(std::string name, Color color) {
    Image& shade = Stretch<Image>(layer_, std::move(name));
    shade.color = color;
    screen_.shade = shade;
    // Places the shade at once, without waiting for the next frame.
    Fit();
    return shade;
}

void ModalHost::Close() {
    layer_.SetActive(false);
    screen_.back = screen_.firstBack = nullptr;
    ResetFrame();
}

void ModalHost::SetFit(std::function<void(Vec2)> fit) {
    screen_.fit = std::move(fit);
    Fit();
}

// Does nothing while closed or before the layer has a size, which also keeps the divisions below
// from dividing by zero.
void ModalHost::Fit() {
    if (!IsOpen()) return;
    const Vec2 room = layer_.Extent();
    if (room.x <= 0 || room.y <= 0) return;
    if (screen_.shade) {
        // Anchors are shares of the layer and may lie outside 0 to 1: with 50 units of screen
        // beyond each side of a layer 1000 wide, they run from -0.05 to 1.05.
        const Rect screen = toolkit_.Root().Parent()->RectIn(layer_);
        screen_.shade->anchorMin = screen.Min() / room;
        screen_.shade->anchorMax = screen.Max() / room;
    }
    if (screen_.fit) screen_.fit(room);
}

// Shrinks to fit but never enlarges. With the tablet open and a room 768 wide, (768 - 48) / (936 +
// 216) gives 0.625 if the height allows it, and the panel moves right by 108 * 0.625 = 67.5, so
// that panel and column are centred together.
void ModalHost::FitPanel(Widget& panel, Vec2 room) const {
    const float frame = Framed() ? FrameWidth : 0;
    const Vec2 ratios = (room - ScreenMargin) / (panel.size + Vec2(frame, 0));
    const float ratio = std::min({ratios.x, ratios.y, 1.f});
    panel.scale = Vec2(std::max(ratio, MinScale));
    panel.position = {frame / 2 * ratio, 0};
}

void ModalHost::SetBack(Action back) {
    screen_.back = std::move(back);
    // A bare screen has no back button, but its step is stored all the same.
    if (!screen_.backButton) return;
    screen_.backButton->SetActive(screen_.back || Framed());
    PlaceTitle();
}

void ModalHost::PlaceTitle() {
    // Starts further right than on a light panel, to clear the glyph that spans 102 to 134.
    if (screen_.utility) return screen_.title->Place({148, 24, 680, 49});
    screen_.title->Place(screen_.backButton->ActiveSelf() ? Rect{102, 24, 728, 49} : Rect{32, 24, 798, 49});
}

bool ModalHost::TryNavigateBack() {
    if (!IsOpen()) return false;
    if (!screen_.firstBack && Framed() && frame_->TryBack()) return true;
    // The step is taken out before it runs, because it may open another screen or close this one
    // and so overwrite the stored state. It also means that a step runs only once.
    const Action back = std::exchange(screen_.firstBack ? screen_.firstBack : screen_.back, nullptr);
    if (back) back();
    return back != nullptr;
}

void ModalHost::RefreshSubtitle(std::string_view notice) {
    if (!screen_.subtitle) return;
    // A dark page shows its own feedback and ignores the notice, unless it has asked for notices.
    // An empty message brings the subtitle back.
    const std::string_view message = screen_.utility && !screen_.noticesAsFeedback ? screen_.feedback : notice;
    screen_.subtitle->SetText(message.empty() ? screen_.subtitleText : message);
    if (screen_.utility) {
        screen_.subtitle->color = message.empty() ? Palette::UtilityMuted : Palette::Orange;
    } else {
        screen_.subtitle->color = message.empty() ? Palette::Muted : Palette::Green;
    }
}

}  // namespace lumora
