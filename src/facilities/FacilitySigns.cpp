/*
 * Hangs lettering on walls and boards, each sign as a new child node that carries a world text.
 * Tables of signs run through `LetterAll`, which looks up the words to show and fits them where an
 * area is given, while `SupplySign` shows its text as it stands. Both end in `Letter`, which names
 * the node after the sign's own text and not after the words shown.
 */
#include "facilities/FacilitySigns.h"

#include "text/PlayerTextFacility.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

struct Lettering {
    std::string_view namePrefix;
    int fontSize;
};

constexpr Lettering KitchenLettering{"Tulisan RULO • ", 64};
constexpr Lettering CoopLettering{"Tulisan koperasi • ", 72};
constexpr Lettering SupplyLettering{"Tulisan pasokan • ", 64};

/// `sign.position` is in the parent's frame.
engine::WorldText& Letter(WorldKit& kit, engine::Node& parent, const Lettering& lettering, const FacilitySign& sign,
                          std::string_view shown) {
    const engine::WorldTextStyle style{kit.WorldFont(), lettering.fontSize, sign.characterSize, Color::Hex(sign.color)};
    return parent.CreateChild(std::string(lettering.namePrefix).append(sign.text), sign.position, Yaw(sign.yaw))
        .Add<engine::WorldText>(shown, style, kit.FacilitySignMaterial());
}

void LetterAll(const FacilityParts& parts, const Lettering& lettering, SignTable signs) {
    // Each row is copied, since the table's rows are const and the position is rewritten into the
    // parent's frame that `Letter` expects.
    for (FacilitySign sign : signs) {
        sign.position = parts.Local(sign.position);
        const std::string_view shown = PlayerText::FacilityCopy::Sign(sign.text);
        engine::WorldText& text = Letter(parts.Site().kit, parts.Parent(), lettering, sign, shown);
        if (sign.area != Vec2(0)) FacilityFitText(text, sign.area);
    }
}

}  // namespace

void KitchenSigns(const FacilityParts& parts, SignTable signs) {
    LetterAll(parts, KitchenLettering, signs);
}

void CoopSigns(const FacilityParts& parts, SignTable signs) {
    LetterAll(parts, CoopLettering, signs);
}

void SchoolSign(const FacilityParts& parts, std::string_view text, Vec3 position, Vec2 area, std::string_view color) {
    engine::WorldText& sign = SupplySign(parts.Site().kit, text, parts.Local(position), 0.26f, color, parts.Parent());
    FacilityFitText(sign, area, Infinity);
}

engine::WorldText& SupplySign(WorldKit& kit, std::string_view text, Vec3 position, float characterSize,
                              std::string_view color, engine::Node& parent, float yaw, bool floor) {
    engine::WorldText& sign = Letter(kit, parent, SupplyLettering, {text, position, characterSize, color}, text);
    // Replaces the rotation from `Letter`, which knows yaw alone and got 0 here; a floor sign
    // needs the pitch of 90 degrees as well.
    sign.Owner().SetLocalRotation(Euler(floor ? 90 : 0, yaw, 0));
    return sign;
}

}  // namespace lumora
