#pragma once

#include "ui/ActionPrompts.h"
#include "ui/HudParts.h"

/// The on-screen buttons that come and go with where the owner stands.
namespace lumora {

/// A few words on a dark plate that fits around them, and goes when there are none.
class HintPlate {
public:
    /// The plate keeps to the top left corner of `box`, or to its bottom left one.
    HintPlate(GameUI& ui, Widget& parent, std::string name, const Rect& box, Vec2 corner, Color color, Weight weight);

    void Show(std::string_view words);

private:
    Vec2 largest_;
    Image& plate_;
    Label& text_;
};

/// The work button, the vehicle or put-back button beside it, and the line that says why one of them is greyed.
class InteractionControls final : public UiConcern {
public:
    explicit InteractionControls(GameUI& ui);

    /// Works at the station, or puts the parcel in hand down at its target.
    ActionButton& WorkButton() const { return work_; }

    void Refresh() override;
    void Update(float seconds) override;

private:
    /// What can be told without building a text. A frame in which it changes does not wait for the next refresh.
    struct Situation {
        bool work = false;
        bool vehicle = false;
        bool carrying = false;
        bool placeable = false;
        bool cleaning = false;
        bool driving = false;
        bool rolling = false;
        HudActionIcon icon{};

        bool operator==(const Situation&) const = default;
    };

    Situation Observe() const;
    void ShowWork(const ActionPrompt& prompt);
    void ShowVehicle(const ActionPrompt& prompt);

    GameUI& ui_;
    Widget& group_;
    HintPlate context_;
    ActionButton& work_;
    ActionButton& vehicle_;
    ActionButton& putBack_;
    Meter cleaning_;
    Situation now_;
};

/// The baton's two buttons, while an intruder is about or the baton is in hand. Advice stands in when neither applies.
class SecurityControls final : public UiConcern {
public:
    explicit SecurityControls(GameUI& ui);

    void Refresh() override;
    void Update(float) override { ShowButtons(); }

private:
    void ShowButtons();
    bool OffersButton() const { return equip_.ActiveSelf() || swing_.ActiveSelf(); }

    GameUI& ui_;
    Widget& group_;
    HintPlate hint_;
    ActionButton& equip_;
    ActionButton& swing_;
};

}  // namespace lumora
