#include "world/StreetBuilder.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace WorldMapLayout;

constexpr float VergeHeight = 0.058f;
constexpr float LongestPiece = 24;  ///< Keeps a piece of surface or finish within a grid cell's reach.
constexpr float FinishStep = 2;     ///< The finish is tested, and stops, in steps of this length.

/// A kind of strip that runs along a street.
struct Trim {
    RoadBand band;
    float beyondEdge;  ///< From the asphalt's edge to the strip's middle.
    float width;
    float height;
    std::string_view color;
};

constexpr Trim EdgeLine{RoadBand::EdgeLine, -0.27f, 0.105f, 0.132f, "DADBCF"};
constexpr Trim CenterDash{RoadBand::CenterLine, 0, 0.13f, 0.137f, "E2DFC9"};
constexpr Trim Sidewalk{RoadBand::Sidewalk, SidewalkOffset, SidewalkWidth, SidewalkHeight, StreetColors::Paving};
constexpr Trim Kerb{RoadBand::Sidewalk, SidewalkGap - 0.06f, 0.12f, 0.155f, StreetColors::Kerb};

/// A strip along the line, with discs that round its ends and fill the outside of its bends.
StreetMesh BuildRoadSurface(const Polyline& corners, float width, float height, RoadSurfaceUnion& paved) {
    constexpr int DiscSides = 16;
    StreetMesh mesh;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 start = corners[i - 1];
        const Vec3 end = corners[i];
        const Vec3 side = RightOf(Normalized(end - start)) * (width / 2);
        const int pieces = CeilToInt(Distance(start, end) / LongestPiece);
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec3 a = Lerp(start, end, static_cast<float>(piece) / pieces);
            const Vec3 b = Lerp(start, end, static_cast<float>(piece + 1) / pieces);
            paved.Add({a - side, a + side, b + side, b - side}, height, mesh);
        }
    }
    for (const Vec3 corner : corners) {
        RoadSurfaceUnion::Polygon disc;
        for (int k = 0; k < DiscSides; ++k) disc.push_back(corner + Yaw(360.f * k / DiscSides) * Vec3(0, 0, width / 2));
        paved.Add(disc, height, mesh);
    }
    return mesh;
}

/// One trim on one side of a street. Steps that follow each other in a straight line are laid as a single strip.
class TrimRun {
public:
    TrimRun(WorldSite& site, StyledRoad& road, const Trim& trim) : site_(site), road_(road), trim_(trim) {}

    /// Takes the step beside the centre line from `from` to `to`, if it is clear. `outward` points to its side.
    bool Extend(Vec3 from, Vec3 to, Vec3 outward) {
        const Vec3 offset = outward * (road_.width / 2 + trim_.beyondEdge);
        const Vec3 a = from + offset;
        const Vec3 b = to + offset;
        if (!site_.streets.StreetDecorationClear(road_, a, b, trim_.width, trim_.band)) return false;

        if (Distance(end_, a) > 0.01f || Distance(start_, b) > LongestPiece) {
            Lay();
            start_ = a;
        }
        end_ = b;
        return true;
    }

    /// Lays what has been gathered.
    void Lay() {
        if (start_ == end_) return;
        site_.batches.StreetStrip(start_, end_, trim_.width, trim_.height, trim_.color);
        if (&trim_ == &Sidewalk) road_.pavement.Add(start_, end_, trim_.width);
        start_ = end_;
    }

private:
    WorldSite& site_;
    StyledRoad& road_;
    const Trim& trim_;
    Vec3 start_{0};
    Vec3 end_{0};
};

/// `side` is 1 for the right of the street and -1 for its left.
Sequence FinishSide(WorldSite& site, StyledRoad& road, float side, TimeSlice& slice) {
    TrimRun edgeLine(site, road, EdgeLine);
    TrimRun sidewalk(site, road, Sidewalk);
    TrimRun kerb(site, road, Kerb);
    for (std::size_t i = 1; i < road.path.size(); ++i) {
        const Vec3 start = road.path[i - 1];
        const float length = Distance(start, road.path[i]);
        const Vec3 direction = Normalized(road.path[i] - start);
        const Vec3 outward = RightOf(direction) * side;
        for (int step = 0; step * FinishStep < length; ++step) {
            const Vec3 from = start + direction * (step * FinishStep);
            const Vec3 to = start + direction * std::min((step + 1) * FinishStep, length);
            if (!road.local) edgeLine.Extend(from, to, outward);
            if (sidewalk.Extend(from, to, outward)) kerb.Extend(from, to, outward);
        }
        if (slice.Spent()) co_yield Pause::Slice;
    }
    edgeLine.Lay();
    sidewalk.Lay();
    kerb.Lay();
}

void PaintCenterDashes(WorldSite& site, const StyledRoad& road) {
    constexpr int DashLength = 4;
    constexpr int DashPeriod = 10;
    const float length = WorldMapLayout::Length(road.corners);
    for (int distance = DashLength; distance < length - 5; distance += DashPeriod) {
        const Vec3 a = Along(road.corners, distance);
        const Vec3 b = Along(road.corners, distance + DashLength);
        // A dash that began before a bend would cut its corner.
        const bool straight = Distance(a, b) > DashLength - 0.01f;
        if (straight && site.streets.StreetDecorationClear(road, a, b, CenterDash.width, CenterDash.band)) {
            site.batches.StreetStrip(a, b, CenterDash.width, CenterDash.height, CenterDash.color);
        }
    }
}

}  // namespace

void StreetBuilder::BuildStreet(std::string_view name, const Polyline& path, float width, bool local) {
    if (path.size() < 2) return;
    const StyledRoad& road = site_.streets.Add(path, width, local);
    WorldKit& kit = site_.kit;

    StreetMesh verge = BuildRoadSurface(road.corners, width + (local ? 0.65f : 1.1f), VergeHeight, vergeUnion_);
    if (!verge.triangles.empty()) {
        kit.Surface(fmt::format("Bahu {}", name), std::move(verge), kit.Materials().Mat("969A8F", GroundLayer::Verge));
    }

    StreetMesh asphalt = BuildRoadSurface(road.corners, width, StyledRoad::Height, site_.ground.Asphalt());
    if (!asphalt.triangles.empty()) {
        engine::Node& surface = kit.Surface(name, std::move(asphalt), kit.Materials().AsphaltMaterial());
        site_.ground.AddRoadCollider(surface.Add<engine::MeshCollider>(surface.Get<engine::MeshRenderer>()->GetMesh()));
    }
}

Sequence StreetBuilder::BuildStreetFinishIncrementally() {
    TimeSlice slice;
    for (StyledRoad& road : site_.streets.StyledRoads()) {
        co_await FinishSide(site_, road, -1, slice);
        co_await FinishSide(site_, road, 1, slice);
        road.sidewalksReady = true;
        if (!road.local) PaintCenterDashes(site_, road);
    }
}

}  // namespace lumora
