/*
 * Builds the texts, fields, buttons and empty cards of the online pages on top of GameUI, and
 * turns figures, seconds and province codes into the words shown there. Each builder hangs its
 * widget under the given parent and returns a reference, so that a page can keep it or adjust it.
 * Nothing is remembered between calls. A button's look when it cannot be pressed is settled in
 * SetEnabled alone, both at creation and whenever a page switches it later.
 */
#include "online/OnlinePageWidgets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Numbers.h"
#include "engine/canvas/InputField.h"
#include "online/ProvinceCatalog.h"

namespace lumora {

Label& MultiplayerText(GameUI& ui, Widget& parent, std::string_view value, int size, const Rect& box, Color color,
                       Weight weight, Align align) {
    return ui.Text(parent, value, size, box, color, weight, align);
}

engine::InputField& MultiplayerInput(GameUI& ui, Widget& parent, std::string name, std::string_view value,
                                     std::string_view placeholder, Vec2 corner, float width, bool password,
                                     std::function<void(const std::string&)> changed, int limit) {
    auto& field = Bg(Box<engine::InputField>(parent, std::move(name), {corner.x, corner.y, width, OnlineFieldHeight}),
                     Palette::OnlineField);
    Toolkit::StyleButtonStates(field);
    field.characterLimit = limit;
    field.masked = password;
    // Leaves 16 at either side and 8 below: a field 400 wide gets a text area of 368.
    field.TextArea().Place({16, 9, width - 32, 37});

    const auto style = [&ui](Label& label, int size, Color color) {
        label.fontSize = size;
        label.color = color;
        ui.Restyle(label, Regular);
    };
    style(field.TextLabel(), 20, Palette::Ink);
    style(field.Placeholder(), 17, Palette::Muted);
    field.Placeholder().SetText(placeholder);
    field.SetText(value);  // after the font is chosen, which the caret is measured by
    // Attached last, so the starting value set above cannot reach the handler as if it had been
    // typed.
    field.onChanged = std::move(changed);
    return field;
}

Button& MultiplayerButton(GameUI& ui, Widget& parent, std::string name, std::string_view label, Vec2 corner,
                          float width, Action action, bool enabled, bool primary) {
    Button& button = ui.Btn(parent, label, {corner.x, corner.y, width, OnlineButtonHeight}, std::move(action),
                            primary ? Palette::Orange : Palette::ControlFace);
    SetEnabled(button, enabled);
    return Named(button, std::move(name));
}

void SetEnabled(Button& button, bool enabled) {
    constexpr float FadedLabel = 0.55f;
    // The toolkit's disabled tint all but hides a dark face on a dark page; this keeps its outline in sight.
    constexpr Color FadedFace{0.8f, 0.82f, 0.86f, 0.72f};
    button.tints.disabled = FadedFace;
    button.interactable = enabled;
    // Written in both directions, so enabling the button again undoes the fade. A button without a
    // caption changes its face only.
    if (Label* label = button.Caption()) label->alpha = enabled ? 1 : FadedLabel;
}

Image& MultiplayerEmpty(GameUI& ui, Widget& parent, std::string_view heading, std::string_view message, float y) {
    Image& card = UtilityCard(parent, "Multiplayer tanpa data pemain", {35, y, 866, 156});
    MultiplayerText(ui, card, heading, 24, {20, 18, 826, 39}, Palette::White, Bold);
    MultiplayerText(ui, card, message, 17, {20, 65, 826, 73}, Palette::UtilityMuted);
    return card;
}

std::string MultiplayerNumber(std::int64_t value) {
    return GroupedNumber(std::max<std::int64_t>(value, 0));
}

std::string MultiplayerClock(float seconds) {
    constexpr float Longest = 20 * 60;
    // NaN and infinity count as no time, not as the longest. 61.2 seconds round up to 62 and show
    // "01:02"; 5000 are cut to 1200 and show "20:00".
    const float shown = std::isfinite(seconds) && seconds > 0 ? std::min(seconds, Longest) : 0;
    const int whole = CeilToInt(shown);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string ProvinceName(std::string_view id) {
    const ProvinceDefinition* province = ProvinceCatalog::TryGet(id);
    return province ? std::string(province->name) : "Pilih provinsi";
}

}  // namespace lumora
