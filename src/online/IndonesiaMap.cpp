/*
 * Turns packed land outlines into a mesh that fits a widget, and gives province capitals as points
 * on the same map. UnpackLand checks and decodes the text once per land, on first request, into
 * vertices held as shares of a fixed geographic frame. Normalize brings degrees into those shares,
 * and ProjectNormalized carries shares into widget units through MapRect, so points and land stay
 * aligned at whatever size the widget has. Draw keeps the projected mesh between frames and
 * rebuilds it when the rectangle, colour or chosen land differs.
 */
#include "online/IndonesiaMap.h"

#include <algorithm>
#include <array>

#include "core/Text.h"
#include "online/ProvinceCatalog.h"

namespace lumora {

namespace {

struct ProvinceMarker {
    std::string_view id;
    float longitude;
    float latitude;
};

/// Each province's capital.
constexpr std::array<ProvinceMarker, 38> Markers{{
    {"11", 95.32001f, 5.54998f},    {"12", 98.64809f, 3.58192f},   {"13", 100.35807f, -0.95806f},
    {"14", 101.42307f, 0.56691f},   {"15", 103.61005f, -1.58999f}, {"16", 104.74808f, -2.97809f},
    {"17", 102.26997f, -3.80004f},  {"18", 105.30002f, -5.4496f},  {"19", 106.15005f, -2.08004f},
    {"21", 104.47144f, 0.91683f},   {"31", 106.82749f, -6.17247f}, {"32", 107.56807f, -6.94808f},
    {"33", 110.41807f, -6.96467f},  {"34", 110.37501f, -7.77995f}, {"35", 112.74889f, -7.24729f},
    {"36", 106.14963f, -6.10998f},  {"51", 115.21998f, -8.65003f}, {"52", 116.13502f, -8.57954f},
    {"53", 123.58299f, -10.17867f}, {"61", 109.31998f, -0.02999f}, {"62", 113.90999f, -2.2096f},
    {"63", 114.84f, -3.44f},        {"64", 117.15f, -0.50004f},    {"65", 117.365f, 2.837f},
    {"71", 124.84999f, 1.48002f},   {"72", 119.83304f, -0.90704f}, {"73", 119.43008f, -5.13801f},
    {"74", 122.59731f, -3.95533f},  {"75", 123.07005f, 0.54998f},  {"76", 118.89f, -2.68f},
    {"81", 128.20003f, -3.71669f},  {"82", 127.568f, 0.737f},      {"91", 140.69998f, -2.53299f},
    {"92", 134.06927f, -0.87112f},  {"93", 140.40181f, -8.49319f}, {"94", 135.51341f, -3.35154f},
    {"95", 138.96f, -4.096f},       {"96", 131.285f, -0.85541f},
}};

constexpr float PackedScale = 65535;

// The mesh stays allocated until the process ends, so references to it hold even while other
// statics are being destroyed. Malformed text makes value() throw std::bad_optional_access.
const PackedLand& Unpacked(std::string_view packed) {
    // The texts are made by the outline tool, and the tests read them: a fault here is the build's.
    return *new PackedLand(UnpackLand(packed).value());
}

}  // namespace

std::optional<PackedLand> UnpackLand(std::string_view packed) {
    const std::optional<std::vector<std::uint8_t>> bytes = DecodeBase64(packed);
    // Six bytes hold the three counts, which must be present before word(1) and word(2) are read.
    if (!bytes || bytes->size() < 6 || bytes->size() % 2 != 0) return std::nullopt;
    const auto word = [&](std::size_t index) {
        return static_cast<std::uint16_t>((*bytes)[2 * index] | ((*bytes)[2 * index + 1] << 8));
    };
    const std::size_t vertices = word(1);
    const std::size_t triangles = word(2);
    // Exact equality refuses both truncated text and trailing data. For 4 vertices and 2 triangles
    // it wants 3 + 8 + 6 = 17 words, or 34 bytes.
    if (bytes->size() != 2 * (3 + 2 * vertices + 3 * triangles)) return std::nullopt;

    PackedLand land;
    land.IslandCount = word(0);
    land.Vertices.reserve(vertices);
    for (std::size_t i = 0; i < vertices; ++i) {
        // 0 stays 0 and 65535 becomes exactly 1, so no vertex can fall outside the frame.
        land.Vertices.emplace_back(word(3 + 2 * i) / PackedScale, word(4 + 2 * i) / PackedScale);
    }
    land.Triangles.reserve(3 * triangles);
    for (std::size_t i = 0; i < 3 * triangles; ++i) {
        const std::uint16_t index = word(3 + 2 * vertices + i);
        // An index equal to the count is already out of range: 4 vertices allow 0 to 3.
        if (index >= vertices) return std::nullopt;
        land.Triangles.push_back(index);
    }
    return land;
}

namespace IndonesiaMapGeography {

Vec2 Normalize(float longitude, float latitude) {
    // The result is not clamped. (118, -2.5) gives about (0.5, 0.5), while a place west of
    // MinLongitude gets a negative x.
    return {(longitude - MinLongitude) / GeographicBounds.width, (latitude - MinLatitude) / GeographicBounds.height};
}

std::optional<Vec2> TryProvinceLocation(std::string_view provinceId) {
    const auto found = std::ranges::find(Markers, provinceId, &ProvinceMarker::id);
    if (found == Markers.end()) return std::nullopt;
    return Vec2(found->longitude, found->latitude);
}

const PackedLand& Coastline() {
    static const PackedLand& land = Unpacked(IndonesiaOutlines::Coastline);
    return land;
}

const PackedLand& ContextLand() {
    static const PackedLand& land = Unpacked(IndonesiaOutlines::ContextLand);
    return land;
}

}  // namespace IndonesiaMapGeography

// The graphic

IndonesiaMapGraphic::IndonesiaMapGraphic() {
    color = LandColor;
}

void IndonesiaMapGraphic::SetPadding(Vec2 padding) {
    // A negative padding would let MapRect grow past the widget's own rectangle.
    padding_ = glm::max(padding, Vec2(0));
}

const PackedLand& IndonesiaMapGraphic::Land() const {
    return contextLand_ ? IndonesiaMapGeography::ContextLand() : IndonesiaMapGeography::Coastline();
}

Rect IndonesiaMapGraphic::MapRect() const {
    using IndonesiaMapGeography::Aspect;
    const Rect area = Frame().rect;
    const float byWidth = std::max(0.f, area.width - 2 * padding_.x);
    // The free height is expressed as the width it would allow, so the smaller of the two widths
    // fits both ways. An area of 410 by 210 with padding 5 leaves 400 by 200: the widths are 400
    // and about 533, and the map becomes 400 by about 150, centred.
    const float byHeight = std::max(0.f, area.height - 2 * padding_.y) * Aspect;
    const Vec2 size(std::min(byWidth, byHeight), std::min(byWidth, byHeight) / Aspect);
    return {area.Center().x - size.x / 2, area.Center().y - size.y / 2, size.x, size.y};
}

Vec2 IndonesiaMapGraphic::Project(float longitude, float latitude) const {
    return ProjectNormalized(IndonesiaMapGeography::Normalize(longitude, latitude));
}

Vec2 IndonesiaMapGraphic::ProjectNormalized(Vec2 normalized) const {
    const Rect map = MapRect();
    // No flip is needed, since y grows northward in the shares and upward in the widget.
    return map.Min() + normalized * map.Size();
}

void IndonesiaMapGraphic::Draw(engine::Painter& painter) {
    const Built wanted{MapRect(), ShownColor(), contextLand_};
    // An empty built_ differs from every value, so the first draw builds. The colour belongs to
    // the key because it is written into each vertex.
    if (built_ != wanted) {
        built_ = wanted;
        mesh_.vertices.clear();
        mesh_.indices.clear();
        // Without room the mesh stays empty, but built_ has recorded the key, so no build is tried
        // again until the key changes.
        if (wanted.rect.width > 0 && wanted.rect.height > 0) {
            const PackedLand& land = Land();
            for (const Vec2 vertex : land.Vertices) {
                mesh_.vertices.push_back({ProjectNormalized(vertex), wanted.color});
            }
            mesh_.indices.assign(land.Triangles.begin(), land.Triangles.end());
        }
    }
    if (!mesh_.indices.empty()) painter.Mesh(mesh_);
}

}  // namespace lumora
