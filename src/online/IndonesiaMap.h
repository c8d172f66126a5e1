#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Painter.h"

/// The provinces map: its geographic frame, the province markers and the land meshes of Indonesia and its neighbours.
namespace lumora {

/// A land mesh in the map's frame: each vertex from (0, 0) at the south-west corner to (1, 1) at the north-east.
struct PackedLand {
    std::vector<Vec2> Vertices;
    std::vector<std::uint16_t> Triangles;  ///< Three vertex indices each, wound clockwise with y north.
    int IslandCount = 0;

    int VertexCount() const { return static_cast<int>(Vertices.size()); }
    int TriangleCount() const { return static_cast<int>(Triangles.size() / 3); }
};

/// The packed land meshes that the outline tool wrote (IndonesiaOutlines.cpp).
namespace IndonesiaOutlines {
extern const std::string_view Coastline;
extern const std::string_view ContextLand;
}  // namespace IndonesiaOutlines

/// Nothing unless the text is base64 of the counts of islands, vertices and triangles, the vertices as pairs and the
/// triangles' indices, all unsigned 16-bit little-endian, ending after the last index, with every index in range.
std::optional<PackedLand> UnpackLand(std::string_view packed);

/// An equirectangular frame from 94.8° E to 141.2° E and from 11.2° S to 6.2° N.
namespace IndonesiaMapGeography {

inline constexpr float MinLongitude = 94.8f;
inline constexpr float MaxLongitude = 141.2f;
inline constexpr float MinLatitude = -11.2f;
inline constexpr float MaxLatitude = 6.2f;
inline constexpr float Aspect = 2.6666663f;  ///< Width over height.
/// The outlines that the land meshes were derived from.
inline constexpr std::string_view SourceUrl =
    "https://www.naturalearthdata.com/downloads/10m-cultural-vectors/10m-admin-0-countries/";

/// In degrees, x east and y north.
inline constexpr Rect GeographicBounds{MinLongitude, MinLatitude, MaxLongitude - MinLongitude,
                                       MaxLatitude - MinLatitude};

/// Into the frame's shares: (0, 0) south-west, (1, 1) north-east.
Vec2 Normalize(float longitude, float latitude);
/// The marker of a province code, in degrees (longitude, latitude); nothing for a code the catalogue does not hold.
std::optional<Vec2> TryProvinceLocation(std::string_view provinceId);

/// Unpacked on first use.
const PackedLand& Coastline();
/// The land of the neighbouring countries inside the frame, cut off at its edges.
const PackedLand& ContextLand();

}  // namespace IndonesiaMapGeography

/// Draws Indonesia, or its neighbours, as large as the frame's proportions allow inside its rectangle less the padding.
/// Pointers pass through it.
class IndonesiaMapGraphic : public engine::Graphic {
public:
    static constexpr Color LandColor{0.16f, 0.34f, 0.39f};

    IndonesiaMapGraphic();

    Vec2 Padding() const { return padding_; }
    /// Each side at least 0.
    void SetPadding(Vec2 padding);
    bool ContextLand() const { return contextLand_; }
    void SetContextLand(bool contextLand) { contextLand_ = contextLand; }

    const PackedLand& Land() const;
    int VertexCount() const { return Land().VertexCount(); }
    int TriangleCount() const { return Land().TriangleCount(); }
    int IslandCount() const { return Land().IslandCount; }

    /// In the widget's units, y up; empty when the padding leaves no room.
    Rect MapRect() const;
    Vec2 Project(float longitude, float latitude) const;
    Vec2 Project(Vec2 position) const { return Project(position.x, position.y); }
    Vec2 ProjectNormalized(Vec2 normalized) const;

protected:
    void Draw(engine::Painter& painter) override;

private:
    /// What the mesh was built for.
    struct Built {
        Rect rect;
        Color color;
        bool contextLand = false;
        bool operator==(const Built&) const = default;
    };

    Vec2 padding_{5, 5};
    bool contextLand_ = false;
    engine::FlatMesh mesh_;
    std::optional<Built> built_;
};

}  // namespace lumora
