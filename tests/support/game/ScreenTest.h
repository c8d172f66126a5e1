#pragma once

#include <fstream>

#include <gtest/gtest.h>

#include "support/game/TestGame.h"
#include "tablet/Screens.h"

namespace lumora::test {

inline void ExpectWholeTexts(Widget& widget) {
    if (!widget.ActiveInHierarchy()) return;
    if (const auto* text = dynamic_cast<Label*>(&widget)) {
        EXPECT_LE(text->PreferredHeight(), text->Extent().y + text->fontSize / 2.f) << text->Text();
    }
    for (const auto& child : widget.Children()) ExpectWholeTexts(*child);
}

/// A game, with what tests ask about its open screen.
class ScreenTest : public testing::Test, public TestGame {
protected:
    Widget& Layer() const { return UI().Modals().Layer(); }
    std::string Title() const { return UI().ActiveModalTitle(); }
    bool Framed() const { return Layer().Find("Tablet dark frame") != nullptr; }
    bool Offers(std::string_view caption) const { return engine::FindButton(Layer(), caption); }

    /// Opens the tablet on that app.
    void Open(const char* app) {
        ShowTablet(UI());
        Step();
        ASSERT_TRUE(Press(app));
    }

    GameState Saved() const {
        std::ifstream file(Game().SavePath());
        return ReadGameState(std::string(std::istreambuf_iterator(file), {}));
    }

    /// Expects that no text is cut, and photographs the screen.
    void Inspect(const std::string& name) {
        SCOPED_TRACE(name);
        Step();
        ExpectWholeTexts(Layer());
        Photograph(name);
    }
};

}  // namespace lumora::test
