/*
 * Lays text out in ems and draws it at a font size, so one layout serves several sizes while the
 * wrapping width in ems is the same. LaidOut keeps only the latest layout; measuring, fitting and
 * drawing all go through it and may replace one another's result. Draw picks the size, then
 * DrawLines places the lines, once for each effect copy and last for the text.
 */
#include "engine/canvas/Label.h"

#include "core/Text.h"
#include "engine/canvas/Painter.h"

namespace lumora::engine {
namespace {

/// A box made exactly as wide as its text must not wrap it through rounding.
constexpr float WrapSlack = 0.01f;

}  // namespace

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    characters_ = DecodeUtf8(text_);
    // No font has the id 0, so the next LaidOut has to lay out anew.
    layoutFont_ = 0;
}

// The reference shows this layout until a call with another font or width. A box 140 wide at 14
// points wraps at about 10 ems; unwrapped text has the same infinite width at every size.
const TextLayout& Label::LaidOut(int points, float width) const {
    const float ems = wraps ? (width + WrapSlack) / std::max(points, 1) : Infinity;
    if (layoutFont_ != font->Id() || layoutEms_ != ems) {
        layout_.Make(*font, characters_, ems);
        layoutFont_ = font->Id();
        layoutEms_ = ems;
    }
    return layout_;
}

float Label::HeightOf(std::size_t lines, int points) const {
    // The first line counts in full, later ones by lineSpacing: 3 lines at 10 points, a pitch of
    // 1.2 and a spacing of 1.5 make 48. There must be at least one line, as the count is unsigned.
    return font->LinePitch() * points * (1 + lineSpacing * (lines - 1));
}

float Label::PreferredWidth() const {
    return LaidOut(fontSize, Infinity).Width() * fontSize;
}

float Label::PreferredHeight() const {
    return HeightOf(LaidOut(fontSize, Extent().x).Lines().size(), fontSize);
}

bool Label::Fits(float slack) const {
    const Vec2 room = Extent() + slack;
    return PreferredWidth() <= room.x && PreferredHeight() <= room.y;
}

int Label::FittedSize(Vec2 box) const {
    int points = fontSize;
    // Ends at bestFitFrom without testing it, so the text may still overflow there.
    for (; bestFitFrom > 0 && points > bestFitFrom; --points) {
        const TextLayout& layout = LaidOut(points, box.x);
        if (HeightOf(layout.Lines().size(), points) <= box.y && layout.Width() * points <= box.x + WrapSlack) break;
    }
    return points;
}

void Label::Draw(Painter& painter) {
    if (text_.empty() || ShownColor().a <= 0) return;
    const int points = FittedSize(painter.Area().Size());

    if (shadow) DrawLines(painter, points, ShownColor(*shadow), shadow->offset);
    if (outline) {
        for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
            DrawLines(painter, points, ShownColor(*outline), outline->offset * side);
        }
    }
    DrawLines(painter, points, ShownColor(), Vec2(0));
}

void Label::DrawLines(Painter& painter, int points, Color ink, Vec2 offset) const {
    const Rect& box = painter.Area();
    const TextLayout& layout = LaidOut(points, box.width);
    const float pitch = font->LinePitch() * points * lineSpacing;
    // With a pitch of 12 and a spacing of 1, three lines count as 36 - 6 = 30 units; in a box of
    // 29 only two are drawn.
    std::size_t shown = layout.Lines().size();
    while (truncates && shown > 1 && HeightOf(shown, points) - pitch / 2 > box.height) --shown;

    const Vec2 share = AlignShare(align);
    float baseline = box.Max().y - (box.height - HeightOf(shown, points)) * share.y - font->Baseline() * points;
    for (const TextLayout::Line& line : layout.Lines().first(shown)) {
        const float start = box.x + (box.width - line.width * points) * share.x;
        for (const TextLayout::Letter& letter : layout.Letters(line)) {
            if (!letter.blank) painter.Letter(letter.glyph, {start + letter.x * points, baseline}, points, ink, offset);
        }
        baseline -= pitch;
    }
}

}  // namespace lumora::engine
