#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace lumora::engine {

/// One line of text with a caret, a selection and undo. Places count characters.
class LineEditor {
public:
    LineEditor();
    ~LineEditor();

    const std::u32string& Text() const { return text_; }
    /// Puts the caret at the end and forgets the undo history.
    void SetText(std::u32string text);

    int Caret() const;
    /// The selection's other end; the caret when nothing is selected.
    int SelectionAnchor() const;
    void MoveCaret(int place, bool selecting);

    /// Replaces the selection by what fits within `limit` UTF-16 units (0: no limit). Control characters are dropped.
    void Type(std::u32string_view typed, int limit);
    /// Arrows, Home, End, Backspace and Delete; with Control also A and Z.
    void Press(Key key, bool shift, bool control);

private:
    struct State;

    std::u32string text_;
    std::unique_ptr<State> state_;
};

}  // namespace lumora::engine
