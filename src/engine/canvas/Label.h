#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Font.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLayout.h"

namespace lumora::engine {

/// Plain text in a box. The first line is always drawn; a later one while at least half of it is inside.
class Label : public Graphic {
public:
    FontPtr font = Font::BuiltIn();
    int fontSize = 14;    ///< The em, in canvas units.
    int bestFitFrom = 0;  ///< Above 0: drawn at the largest size from this up to `fontSize` that fits the box.
    Align align = Align::TopLeft;
    float lineSpacing = 1;  ///< Multiplies the font's line pitch.
    bool wraps = true;
    bool truncates = true;  ///< Off: lines below the box are drawn too.

    const std::string& Text() const { return text_; }
    /// Costs a comparison when nothing changes.
    void SetText(std::string_view text);

    /// Of the longest line at `fontSize`, were nothing wrapped.
    float PreferredWidth() const;
    /// Of all lines at `fontSize` in the box's width.
    float PreferredHeight() const;
    /// Whether the text fits the box without being wrapped, given `slack` more units each way.
    bool Fits(float slack = 0) const;
    /// The size at which it is drawn; see `bestFitFrom`.
    int ShownFontSize() const { return FittedSize(Extent()); }

protected:
    void Draw(Painter& painter) override;

private:
    const TextLayout& LaidOut(int points, float width) const;
    float HeightOf(std::size_t lines, int points) const;
    int FittedSize(Vec2 box) const;
    void DrawLines(Painter& painter, int points, Color ink, Vec2 offset) const;

    std::string text_;
    std::u32string characters_;
    mutable TextLayout layout_;
    mutable int layoutFont_ = 0;  // none: stale
    mutable float layoutEms_ = 0;
};

}  // namespace lumora::engine
