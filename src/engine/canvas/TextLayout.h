#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "engine/canvas/Font.h"

namespace lumora::engine {

/// Where a text stands in its box.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies left of and above a text: 0, 0.5 or 1 each.
constexpr Vec2 AlignShare(Align align) {
    return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) * 0.5f;
}

/// A text broken into lines, measured in ems. Making it anew reuses its memory.
class TextLayout {
public:
    struct Letter {
        Glyph glyph;
        float x = 0;  ///< The pen, from the start of the line.
        bool blank = false;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0;  ///< Without the blanks at which the line was wrapped.
    };

    /// Lines end at "\n" and are wrapped to `maxWidth` after a blank, or inside a word that is too long by itself.
    void Make(Font& font, std::u32string_view text, float maxWidth = Infinity);

    /// At least one once made.
    std::span<const Line> Lines() const { return lines_; }
    std::span<const Letter> Letters(const Line& line) const {
        return std::span(letters_).subspan(line.first, line.count);
    }
    float Width() const;

private:
    void EndLine(std::size_t end, bool wrapped);
    std::size_t LineStart() const { return lines_.empty() ? 0 : lines_.back().first + lines_.back().count; }

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
};

}  // namespace lumora::engine
