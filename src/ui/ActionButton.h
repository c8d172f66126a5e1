#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/HudActionIcon.h"
#include "ui/Layout.h"

namespace lumora {

class Toolkit;

/// The one box on the HUD that describes a round button, just above it.
class HudIconHint {
public:
    explicit HudIconHint(Toolkit& toolkit) : toolkit_(toolkit) {}

    void Show(Widget& source, std::string_view description);
    /// Only when it is showing for `source`.
    void Hide(const Widget& source);
    bool ShowsFor(const Widget& source) const { return source_.Get() == &source; }

private:
    Toolkit& toolkit_;
    Handle<Image> box_;
    Handle<Label> text_;
    Handle<Widget> source_;
};

/// A round HUD button, made by `Toolkit::IconActionButton`: a pictogram, a caption on a plate below, and a description
/// that shows while the mouse rests on it or a finger holds it. The setters cost nothing when nothing changes.
class ActionButton : public Button {
public:
    static constexpr float HoldSeconds = 0.65f;

    Image& Icon() const { return *icon_; }
    void Show(HudActionIcon kind, std::string_view caption, std::string_view description);
    /// Also takes the pictogram's own caption and description.
    void SetActionIcon(HudActionIcon kind);
    /// The plate widens for a long caption.
    void SetActionLabel(std::string_view caption);
    void SetActionHint(std::string_view description);

    void Click() override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerCancel() override;

protected:
    void OnDisable() override;
    void Update(float seconds) override;

private:
    friend class Toolkit;

    void Build(Toolkit& toolkit, HudActionIcon kind, std::optional<Color> faceColor);
    void DropHint();

    Toolkit* toolkit_ = nullptr;
    Handle<Image> icon_;
    Handle<Label> caption_;
    std::string description_;
    std::optional<float> hintIn_;  // seconds, while held and the hint has not shown yet
};

}  // namespace lumora
