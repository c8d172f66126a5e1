/*
 * Checks text from line breaking to drawn quads, using one real font that the fixture decodes anew
 * for each test. Layout is tested through bare line lengths, labels through the letters that the
 * canvas rig draws, and font decoding with cut and altered bytes. Labels are changed between
 * draws, so the tests also rely on each draw taking up the label's present size and font size.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/WorldText.h"
#include "support/engine/CanvasRig.h"

namespace lumora::engine {
namespace {

using testing::ElementsAre;

std::string LatoBytes() {
    return Resources().LoadBytes("LumoFont", ".ttf").value();
}

struct TextTest : testing::Test, test::CanvasRig {
    // A line's count includes the blanks it ends with but not the newline that broke it.
    std::vector<std::size_t> LineLengths(std::u32string_view text, float ems) {
        TextLayout layout;
        layout.Make(*font, text, ems);
        std::vector<std::size_t> lengths;
        for (const TextLayout::Line& line : layout.Lines()) lengths.push_back(line.count);
        return lengths;
    }
    Label& AddLabel(std::string_view text, int size, Vec2 box) {
        Label& label = Add<Label>(canvas, {0, 0, box.x, box.y});
        label.font = font;
        label.fontSize = size;
        label.SetText(text);
        return label;
    }
    // Each letter is a quad of four vertices. The count covers the whole canvas, so a test must
    // add nothing else that draws.
    std::size_t DrawnLetters() { return system.Draw().Vertices().size() / 4; }

    FontPtr font = Font::Decode(LatoBytes());
};

TEST_F(TextTest, LinesBreakAfterBlanksAndInsideAWordOnlyWhenItIsTooLong) {
    // The spare 0.2 of an advance keeps rounding from pushing out the fourth letter, while a fifth
    // still cannot fit.
    const float fourLetters = font->Find('o').advance * 4.2f;
    EXPECT_THAT(LineLengths(U"oo  oooo o", fourLetters), ElementsAre(4, 5, 1));
    EXPECT_THAT(LineLengths(U"o oooooo", fourLetters), ElementsAre(2, 4, 2));
    EXPECT_THAT(LineLengths(U"o\n\n  o", fourLetters), ElementsAre(1, 0, 3));
    // Even with no width at all a line takes one letter, or the layout would never get to the end.
    EXPECT_THAT(LineLengths(U"oo", 0), ElementsAre(1, 1));
}

TEST_F(TextTest, ATightBoxKeepsItsFirstLineAndAnyThatIsHalfInside) {
    Label& label = AddLabel("a\nb\nc", 20, {200, 1});
    EXPECT_LE(label.PreferredHeight(), 3 * 24.001f);
    EXPECT_EQ(DrawnLetters(), 1u);
    // 0.55 of three lines is 1.65 lines: the first is inside, so is more than half of the second,
    // and the third is out.
    label.size.y = label.PreferredHeight() * 0.55f;
    EXPECT_EQ(DrawnLetters(), 2u);
}

TEST_F(TextTest, BestFitShrinksNoFurtherThanNeededOrAllowed) {
    Label& label = AddLabel("Selamat datang", 20, {0, 30});
    // Measured at size 20, before the font grows, so that 20 is the largest size that fits the
    // width.
    label.size.x = label.PreferredWidth();
    EXPECT_TRUE(label.Fits());
    label.fontSize = 40;
    label.bestFitFrom = 10;
    EXPECT_EQ(label.ShownFontSize(), 20);
    label.size = {5, 5};
    // Nothing down to 10 fits a 5 by 5 box, so the lower limit is shown although it overflows.
    EXPECT_EQ(label.ShownFontSize(), 10);
}

TEST_F(TextTest, TextIsStillDrawnAfterTheAtlasHasFilled) {
    Label& label = AddLabel("ABCDEFGH", 0, {5000, 500});
    // The size must be set before drawing; the 0 given to AddLabel is never drawn.
    const auto atlasAt = [&](int size) {
        label.fontSize = size;
        EXPECT_EQ(DrawnLetters(), 8u);
        return system.Draw().Batches().back().texture;
    };
    const auto first = atlasAt(300);
    for (int size = 301; size < 310; ++size) atlasAt(size);
    EXPECT_NE(atlasAt(310), first);
}

TEST_F(TextTest, ADamagedFontIsRefused) {
    EXPECT_THROW(Font::Decode(LatoBytes().substr(0, 2000)), std::runtime_error);
    EXPECT_THROW(Font::Decode("not a font"), std::runtime_error);
}

TEST_F(TextTest, AFontCutShortOrDamagedAnywhereIsRefusedOrDrawsEveryLetter) {
    const std::string whole = LatoBytes();
    int refused = 0;
    for (int part = 1; part < 40; ++part) {
        const std::size_t at = whole.size() * part / 40;
        std::string damaged = whole;
        // XOR with a nonzero value changes every byte it touches, and the min keeps the last block
        // inside the string.
        for (std::size_t i = at; i < std::min(at + 64, whole.size()); ++i) damaged[i] ^= 0x5A;
        for (const std::string& bytes : {whole.substr(0, at), damaged}) {
            FontPtr cut;
            try {
                cut = Font::Decode(bytes, font);
            } catch (const std::runtime_error&) {
                ++refused;
                continue;
            }
            for (const char32_t letter : std::u32string_view(U"Selamat")) {
                const Glyph glyph = cut->Find(letter);
                // Rasterized through the glyph's own font, which need not be `cut`, since Decode
                // was also given the undamaged one.
                const GlyphBitmap bitmap = glyph.font->Rasterize(glyph.index, 24, 0.3f, true);
                EXPECT_GT(bitmap.coverage.size(), 0u) << part;
                EXPECT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.size.x * bitmap.size.y));
            }
        }
    }
    // 39 places with two kinds of damage make 78 attempts; more than half must be refused, so the
    // loop cannot pass on harmless damage alone.
    EXPECT_GT(refused, 40);
}

TEST_F(TextTest, WorldTextIsCentredOnItsNodeAndFacesBackward) {
    WorldText& sign = scene.CreateNode("Sign").Add<WorldText>("HOH", WorldTextStyle{font, 72, 0.5f});
    const Bounds bounds = sign.LocalBounds();
    EXPECT_NEAR(bounds.Size().y, 0.75f * 3.6f, 0.3f) << "capitals are about three quarters of the 3.6 m em";
    EXPECT_LT(Length(bounds.Center()), 0.1f);
    const std::vector<Vec3>& corners = sign.GetMesh()->Data().positions;
    // A negative z in the first triangle's normal means that the letters face backward.
    EXPECT_LT(Cross(corners[1] - corners[0], corners[2] - corners[0]).z, 0);

    sign.SetText("");
    EXPECT_TRUE(sign.LocalBounds().Empty());
}

}  // namespace
}  // namespace lumora::engine
