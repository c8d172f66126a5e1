#pragma once

#include <string>

#include "ui/GameUI.h"
#include "world/WorldMapNavigation.h"

/// What the maps have in common. Points are from the parent's top left corner, y downward.
namespace lumora {

namespace Palette {

inline constexpr Color AtlasSurface = UtilityShell;
inline constexpr Color AtlasCard = UtilityCard;
inline constexpr Color AtlasEdge = UtilityEdge;
inline constexpr Color AtlasText = ColorOf("F0F4F7");
inline constexpr Color AtlasMuted = UtilityMuted;
inline constexpr Color AtlasAmber = ColorOf("F2B654");
inline constexpr Color AtlasActive = ColorOf("83C7AD");
/// The disc under the owner's arrow on the minimap.
inline constexpr Color OwnerDisc{0.035f, 0.13f, 0.105f, 0.85f};

/// The colour of a service's status text.
constexpr Color AtlasStatus(bool open) {
    return open ? AtlasActive : AtlasMuted;
}

/// The colour of a place's dot or pictogram.
constexpr Color AtlasMark(bool open) {
    return open ? AtlasAmber : AtlasMuted;
}

}  // namespace Palette

/// A straight line with soft edges and perhaps an outline, on a widget that fills its parent.
class MapLine final : public engine::Graphic {
public:
    Vec2 from{0};
    Vec2 to{0};
    float width = 2;
    float startDot = 0;  ///< The diameter of a dot at `from`.

private:
    void Draw(engine::Painter& painter) override;
};

/// A plain rectangle. Pointers pass through it, as through the dot and the line.
Image& MapPiece(Widget& parent, std::string name, const Rect& box, Color color);
Image& MapDot(Widget& parent, std::string name, Vec2 center, float diameter, Color color);
MapLine& AtlasLine(Widget& parent, Vec2 from, Vec2 to, Color color, float width = 2);
/// Points up until it is turned, on a short tail. Its position is from the parent's centre, y up.
Image& MapArrow(GameUI& ui, Widget& parent, std::string name, Vec2 position, Vec2 size, Color color);

/// Where the van points while the owner drives, else where the owner looks: degrees clockwise from north.
float OwnerHeading(const GameController& game);

/// Whether the kitchen's level opens the services of that level.
bool LevelOpen(const GameUI& ui, int level);
MinimapIconKind KindOf(const MapLocation& location);
HudActionIcon MapFacilityGlyph(const MapLocation& location);
std::string MapLocationShortStatus(const MapLocation& location, bool open);

/// The pictogram of a place on a dark tile.
void BuildMapFacilityIcon(GameUI& ui, Widget& parent, const MapLocation& location, Vec2 corner, float side);

}  // namespace lumora
