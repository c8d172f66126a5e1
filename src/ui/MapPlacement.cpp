#include "ui/MapPlacement.h"

#include <algorithm>

namespace lumora {
namespace {

// Cards
constexpr Vec2 FirstChoice{12, -MapCardSize.y / 2};  // of the corner from the point
constexpr Vec2 CardStep = MapCardSize + Vec2(12, 10);
constexpr Vec2i CardSteps{3, 4};  // each way
constexpr Vec2 CardGap{5, 4};
constexpr float OverlapPenalty = 1e6f;

// Minimap markers
constexpr float MarkerHalf = MinimapMarkerLayout::MarkerSide / 2;
constexpr float OwnerHalf = 16;
constexpr float Elbow = MarkerHalf + 1;  // half the square that a marker wants free
constexpr Vec2 Limit = MinimapMarkerLayout::ViewSize * 0.5f - Elbow;
constexpr Vec2 AppearsWithin{100, 72};
constexpr Vec2 StaysWithin = AppearsWithin + 4.f;  // so that none flickers at the edge
constexpr float SearchClearance = 0.25f;
// A marker that cannot stand on its own spot moves outward along its bearing from the owner, and turns aside from
// that bearing only as far as it must: a turn of one radian weighs as much as moving 100 units farther out.
constexpr float RadialStep = 2;
constexpr float TurnStep = Radians(6);
constexpr int TurnSteps = 30;  // each way, so that every direction is tried
constexpr float TurnWeight = 100;
constexpr float RayReach = 130;          // beyond the marker's own spot, enough to cross the view
constexpr float KeptTurn = Radians(12);  // off its bearing, a marker still keeps its spot

bool Within(Vec2 point, Vec2 half) {
    return std::abs(point.x) < half.x && std::abs(point.y) < half.y;
}

Vec2 InView(Vec2 position) {
    return glm::clamp(position, -Limit, Limit);
}

/// Radians between the directions of two points from the owner.
float BearingError(Vec2 position, Vec2 point) {
    return std::abs(std::remainder(std::atan2(position.y, position.x) - std::atan2(point.y, point.x), 2 * Pi));
}

}  // namespace

Rect MapLabelRect(Vec2 point, const Rect& bounds, std::span<const Rect> occupied) {
    const auto cardAt = [&](Vec2 corner) {
        const Vec2 inside = glm::max(glm::min(corner, bounds.Max() - MapCardSize), bounds.Min());
        return Rect{inside.x, inside.y, MapCardSize.x, MapCardSize.y};
    };

    Rect best = cardAt(point + FirstChoice);
    float bestScore = Infinity;
    for (int row = -CardSteps.y; row <= CardSteps.y; ++row) {
        for (int column = -CardSteps.x; column <= CardSteps.x; ++column) {
            const Rect card = cardAt(point + FirstChoice + CardStep * Vec2(column, row));
            const Rect padded = Rect::Between(card.Min() - CardGap, card.Max() + CardGap);
            const auto overlaps =
                std::ranges::count_if(occupied, [&](const Rect& box) { return box.Overlaps(padded); });
            const float score = LengthSquared(NearestMapCardPoint(card, point) - point) + OverlapPenalty * overlaps;
            if (score < bestScore) {
                best = card;
                bestScore = score;
            }
        }
    }
    return best;
}

Vec2 NearestMapCardPoint(const Rect& card, Vec2 point) {
    return glm::clamp(point, card.Min(), card.Max());
}

std::optional<Vec2> MinimapMarkerLayout::Place(std::size_t index, Vec2 point) {
    Marker& marker = markers_[index];
    if (!Within(point, marker.placed ? StaysWithin : AppearsWithin)) {
        marker.placed = false;
        return std::nullopt;
    }

    // A marker shows where its place lies whenever the spot is free, and else keeps a spot in the same direction
    // from the owner for as long as it can, so that it does not wander while the map slides.
    const Vec2 exact = InView(point);
    const bool kept = marker.placed && Clear(index, marker.position, 0) &&
                      BearingError(marker.position, exact) <= KeptTurn &&
                      LengthSquared(marker.position) >= LengthSquared(exact);
    if (Clear(index, exact, 0)) {
        marker.position = exact;
    } else if (!kept) {
        marker.position = Search(index, exact);
    }
    marker.placed = true;
    return marker.position;
}

void MinimapMarkerLayout::Reset() {
    for (Marker& marker : markers_) marker.placed = false;
}

bool MinimapMarkerLayout::Clear(std::size_t index, Vec2 position, float clearance) const {
    const float room = Elbow + clearance;
    const auto inTheWay = [&](const Marker& other) {
        return other.placed && Within(position - other.position, Vec2(room + MarkerHalf));
    };
    return !Within(position, Vec2(room + OwnerHalf)) &&
           std::ranges::none_of(std::span(markers_).first(index), inTheWay);
}

Vec2 MinimapMarkerLayout::Search(std::size_t index, Vec2 point) const {
    const float distance = Length(point);
    const float bearing = distance > 0.01f ? std::atan2(point.y, point.x) : Pi / 2;  // north when on the owner
    Vec2 best = point;
    float bestScore = Infinity;
    for (int step = 0; step <= TurnSteps; ++step) {
        for (const float side : {1.f, -1.f}) {
            if (step == 0 && side < 0) continue;
            const float turn = TurnStep * static_cast<float>(step) * side;
            if (Square(TurnWeight * turn) >= bestScore) continue;
            // A ray that meets the view's edge slides along it.
            const Vec2 direction{std::cos(bearing + turn), std::sin(bearing + turn)};
            for (float reach = distance; reach <= distance + RayReach; reach += RadialStep) {
                const Vec2 position = InView(direction * reach);
                const float score =
                    Square(Length(position) - distance) + Square(TurnWeight * BearingError(position, point));
                if (score < bestScore && Clear(index, position, SearchClearance)) {
                    best = position;
                    bestScore = score;
                }
            }
        }
    }
    return best;
}

}  // namespace lumora
