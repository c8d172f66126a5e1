#pragma once

#include <vector>

namespace lumora {

namespace engine {
class Control;
class Widget;
}  // namespace engine

class GameUI;

/// Fills the sound tab of the settings, and appends its controls to `navigation`.
void BuildAudioSettings(GameUI& ui, engine::Widget& page, std::vector<engine::Control*>& navigation);

}  // namespace lumora
