#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/GameUI.h"

namespace lumora {

namespace engine {
class InputField;
}

/// What the online pages are made of. Positions are from the page's top left corner, y downward.
namespace Palette {
inline constexpr Color OnlineField = ColorOf("F2F4F2");
inline constexpr Color OnlineError = ColorOf("FFC2A6");
inline constexpr Color OnlineConnected = ColorOf("9AD8AE");
inline constexpr Color OnlineChosen = ButtonBlue;            ///< The lit tab, and the ranking scope in use.
inline constexpr Color OnlineOverlay = ColorOf("14243AF5");  ///< The puzzle and the way-out boxes over a visit.
}  // namespace Palette

inline constexpr float OnlinePageHeight = 810;
inline constexpr float OnlineButtonHeight = 50;
inline constexpr float OnlineFieldHeight = 54;

/// White unless told otherwise. Texts of the service show exactly as sent.
Label& MultiplayerText(GameUI& ui, Widget& parent, std::string_view value, int size, const Rect& box,
                       Color color = Palette::White, Weight weight = Regular, Align align = Align::TopLeft);
/// A light field 54 high that holds at most `limit` UTF-16 units. Setting `value` raises no change.
engine::InputField& MultiplayerInput(GameUI& ui, Widget& parent, std::string name, std::string_view value,
                                     std::string_view placeholder, Vec2 corner, float width, bool password,
                                     std::function<void(const std::string&)> changed, int limit);
/// 50 high, orange when primary.
Button& MultiplayerButton(GameUI& ui, Widget& parent, std::string name, std::string_view label, Vec2 corner,
                          float width, Action action, bool enabled, bool primary);
/// A disabled button's face fades on a dark page; so does its label, which would otherwise seem to float.
void SetEnabled(Button& button, bool enabled);
/// The card that stands in for data that is not there.
Image& MultiplayerEmpty(GameUI& ui, Widget& parent, std::string_view heading, std::string_view message, float y);

/// Never below 0, with Indonesian thousands separators: "1.234.567".
std::string MultiplayerNumber(std::int64_t value);
/// Minutes and seconds of a visit's daily time, rounded up: "20:00" at most, "00:00" for none or nonsense.
std::string MultiplayerClock(float seconds);
/// The catalogue's name, or "Pilih provinsi" for a code it does not hold.
std::string ProvinceName(std::string_view id);

}  // namespace lumora
