/*
 * Finds room for cards and markers on a map by trying candidate spots and keeping the one with the
 * lowest score. MapLabelRect holds no state and judges each card against the boxes it is given.
 * MinimapMarkerLayout remembers a spot for each marker: Place keeps it while Clear allows, and
 * otherwise calls Search. Both look just at markers with a lower index, which must therefore be
 * placed first.
 */
#include "ui/MapPlacement.h"

#include <algorithm>

namespace lumora {
namespace {

// Cards
constexpr Vec2 FirstChoice{12, -MapCardSize.y / 2};  // of the corner from the point
constexpr Vec2 CardStep = MapCardSize + Vec2(12, 10);
constexpr Vec2i CardSteps{3, 4};  // each way
constexpr Vec2 CardGap{5, 4};
// One overlap weighs as much as a distance of 1000, since distances are scored by their squares.
constexpr float OverlapPenalty = 1e6f;

// Minimap markers
constexpr float MarkerHalf = MinimapMarkerLayout::MarkerSide / 2;
constexpr float OwnerHalf = 16;
constexpr float Elbow = MarkerHalf + 1;  // half the square that a marker wants free
// Comes to 92 by 64. A marker's centre is held there while its point may run on as far as the
// limits below.
constexpr Vec2 Limit = MinimapMarkerLayout::ViewSize * 0.5f - Elbow;
constexpr Vec2 AppearsWithin{100, 72};
constexpr Vec2 StaysWithin = AppearsWithin + 4.f;  // so that none flickers at the edge
constexpr float SearchClearance = 0.25f;
constexpr float EdgeClearance = 0.3f;
constexpr int GridReach = 96;
constexpr int GridStep = 12;
constexpr float JumpPenalty = 4;

bool Within(Vec2 point, Vec2 half) {
    return std::abs(point.x) < half.x && std::abs(point.y) < half.y;
}

Vec2 InView(Vec2 position) {
    return glm::clamp(position, -Limit, Limit);
}

}  // namespace

Rect MapLabelRect(Vec2 point, const Rect& bounds, std::span<const Rect> occupied) {
    const auto cardAt = [&](Vec2 corner) {
        // In bounds smaller than the card the outer `max` wins, so the card keeps to their minimum
        // corner and sticks out on the far side.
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

    // Holding a marker leaves `offset` as it was, even where the edge of the view cuts it short,
    // so the marker regains its full distance once its point moves back in.
    const Vec2 preferred = InView(marker.placed ? point + marker.offset : point);
    if (marker.placed && Clear(index, preferred, 0)) return marker.position = preferred;

    // `placed` must be set after this, as Search reads it to tell a first placing from a jump.
    marker.position = Search(index, point, preferred);
    marker.offset = marker.position - point;
    marker.placed = true;
    return marker.position;
}

void MinimapMarkerLayout::Reset() {
    for (Marker& marker : markers_) marker.placed = false;
}

bool MinimapMarkerLayout::Clear(std::size_t index, Vec2 position, float clearance) const {
    // Without clearance, centres collide when closer than 18 + 17 = 35 on both axes, or 34 for the
    // owner.
    const float room = Elbow + clearance;
    const auto inTheWay = [&](const Marker& other) {
        return other.placed && Within(position - other.position, Vec2(room + MarkerHalf));
    };
    return !Within(position, Vec2(room + OwnerHalf)) &&
           std::ranges::none_of(std::span(markers_).first(index), inTheWay);
}

Vec2 MinimapMarkerLayout::Search(std::size_t index, Vec2 point, Vec2 preferred) const {
    const float jumpPenalty = markers_[index].placed ? JumpPenalty : 0;
    // Stands when no candidate is clear, and the marker then overlaps something.
    Vec2 best = InView(point);
    float bestScore = Infinity;

    const auto consider = [&](Vec2 candidate) {
        const Vec2 position = InView(candidate);
        const float score = LengthSquared(position - point) + jumpPenalty * LengthSquared(position - preferred);
        // A gain of 0.01 or less does not count, so of nearly equal spots the earlier one stays.
        if (score >= bestScore - 0.01f || !Clear(index, position, SearchClearance)) return;
        best = position;
        bestScore = score;
    };
    const auto considerEdges = [&](Vec2 center, float half) {
        // Beside a marker this is 17 + 18 + 0.3 = 35.3, just beyond the 35.25 that Clear asks for
        // in a search. EdgeClearance must stay above SearchClearance, or the spots beside an
        // obstacle are refused.
        const float gap = half + Elbow + EdgeClearance;
        consider({center.x - gap, preferred.y});
        consider({center.x + gap, preferred.y});
        consider({preferred.x, center.y - gap});
        consider({preferred.x, center.y + gap});
    };

    consider(preferred);
    considerEdges(Vec2(0), OwnerHalf);
    for (const Marker& other : std::span(markers_).first(index)) {
        if (other.placed) considerEdges(other.position, MarkerHalf);
    }
    for (int y = -GridReach; y <= GridReach; y += GridStep) {
        for (int x = -GridReach; x <= GridReach; x += GridStep) consider(point + Vec2(x, y));
    }
    return best;
}

}  // namespace lumora
