/*
 * Turns a text into a mesh with one quad for each visible letter. The setters compare first and
 * call `Rebuild` only on a change; it lays the text out in ems, scales that to metres and replaces
 * the mesh and the size together. The node's origin is the alignment point of the text.
 */
#include "engine/canvas/WorldText.h"

#include "core/Text.h"
#include "engine/canvas/GlyphAtlas.h"

namespace lumora::engine {
namespace {

/// Sharp on a sign that fills the view, and small enough for the atlas to hold several alphabets.
constexpr float AtlasEm = 96;

// Expects `subMeshes[0]` to exist. `first` is read before the corners are added, so the second
// quad uses indices 4, 5, 6 and 4, 6, 7.
void AddQuad(MeshData& mesh, const Rect& box, const Rect& uv, Pixel color) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.positions.emplace_back(box.Min() + corner * box.Size(), 0);
        mesh.normals.push_back(Axis::Back);
        mesh.uvs.push_back(uv.Min() + corner * uv.Size());
        mesh.colors.push_back(color);
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.subMeshes[0].push_back(first + corner);
}

}  // namespace

// The base is initialised before `style_`, so the font is read before the style is moved from. The
// mesh is not built until `OnCreate`.
WorldText::WorldText(std::string_view text, WorldTextStyle style, MaterialPtr material)
    : MeshRenderer(nullptr, material ? material : style.font->WorldMaterial()), text_(text), style_(std::move(style)) {}

void WorldText::OnCreate() {
    MeshRenderer::OnCreate();
    SetCastsShadows(false);
    Rebuild();
}

void WorldText::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Rebuild();
}

void WorldText::SetStyle(const WorldTextStyle& style) {
    if (style == style_) return;
    style_ = style;
    Rebuild();
}

// The colour is stored in the vertices, so a new one rebuilds the mesh.
void WorldText::SetColor(Color color) {
    WorldTextStyle style = style_;
    style.color = color;
    SetStyle(style);
}

void WorldText::SetCharacterSize(float characterSize) {
    WorldTextStyle style = style_;
    style.characterSize = characterSize;
    SetStyle(style);
}

void WorldText::Rebuild() {
    Font& font = *style_.font;
    TextLayout layout;
    layout.Make(font, DecodeUtf8(text_));
    // The default style gives 48 x 0.1 / 10 = 0.48 metres.
    const float em = style_.fontSize * style_.characterSize / 10;
    const Vec2 share = AlignShare(style_.align);
    // An empty text still has one line, which would otherwise give it a height.
    size_ = text_.empty() ? Vec2(0) : Vec2(layout.Width(), layout.Lines().size() * font.LinePitch()) * em;

    MeshData mesh;
    mesh.subMeshes.emplace_back();
    // The box's top lies at `size_.y * share.y`: at 0 for a top alignment, so the text hangs below
    // the node, and at the full height for a bottom one.
    float baseline = size_.y * share.y - font.Baseline() * em;
    for (const TextLayout::Line& line : layout.Lines()) {
        for (const TextLayout::Letter& letter : layout.Letters(line)) {
            const AtlasGlyph* image = font.WorldAtlas().Find(letter.glyph, AtlasEm);
            // A skipped letter still keeps its room, because the pen comes from the layout.
            if (!image || image->box.width <= 0) continue;
            // Each line is shifted by its own width: centred lines of 4 and 2 ems start at -2 and
            // -1.
            const Vec2 pen((letter.x - line.width * share.x) * em, baseline);
            const float metresPerTexel = em / AtlasEm;
            const Rect box =
                Rect::Between(pen + image->box.Min() * metresPerTexel, pen + image->box.Max() * metresPerTexel);
            AddQuad(mesh, box, image->uv, ToPixel(style_.color));
        }
        baseline -= font.LinePitch() * em;
    }
    SetMesh(mesh.positions.empty() ? nullptr : MakeMesh("Text", std::move(mesh)));
}

}  // namespace lumora::engine
