#include "core/Reach.h"

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace lumora::reach {

Bounds SliceBetween(const std::array<Vec3, 3>& corners, const std::array<float, 3>& heights, float low, float high) {
    Bounds slice;
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        const float from = heights[i], to = heights[next];
        if (from >= low && from <= high) slice.Include(corners[i]);
        // Where the edge crosses either height, the cut polygon has a corner.
        for (const float height : {low, high}) {
            if ((from - height) * (to - height) < 0)
                slice.Include(glm::mix(corners[i], corners[next], (height - from) / (to - from)));
        }
    }
    return slice;
}

float OutlineLeeway(const Bounds& box) {
    const Vec3 half = box.Extents();
    return 0.25f + (std::numbers::sqrt2_v<float> - 1) * std::min(half.x, half.z);
}

namespace {

/// Seen from above, in square metres; a wall's thin slice still counts for a little.
float AreaFromAbove(const Bounds& box) {
    const Vec3 size = box.Size() + 0.05f;
    return size.x * size.z;
}

/// At most how far the outline of `box` lies from the nearest of the slices, seen from above, by what lies on the
/// outline alone: a point in a gap along a side is no farther from drawn than half the gap, or all of it at a corner.
/// Nothing is open on the outline of anything shaped like a box, its walls or its floor.
float OpenOnTheOutline(std::span<const Bounds> slices, std::span<const std::uint32_t> piece, const Bounds& box) {
    constexpr float Touch = 0.01f;  // metres from a side that a slice may end and still lie on it
    std::vector<std::pair<float, float>> spans;
    const auto open = [&](int across, bool high) {
        const int along = 2 - across;
        const float side = high ? box.max[across] : box.min[across];
        spans.clear();
        for (const std::uint32_t i : piece) {
            const Bounds& slice = slices[i];
            if (high ? slice.max[across] >= side - Touch : slice.min[across] <= side + Touch)
                spans.emplace_back(slice.min[along], slice.max[along]);
        }
        std::ranges::sort(spans);
        float reached = box.min[along], farthest = 0;
        for (const auto& [from, to] : spans) {
            if (from > reached)
                farthest = std::max(farthest, (from - reached) * (reached == box.min[along] ? 1 : 0.5f));
            reached = std::max(reached, to);
        }
        return std::max(farthest, box.max[along] - reached);
    };
    return std::max({open(0, false), open(0, true), open(2, false), open(2, true)});
}

/// Whether every point of the outline of `box` lies within `reach` of one of the slices, seen from above: a slice
/// `gap` in from a side reaches along it as far as the rest of `reach` across that gap.
bool CloseAlongTheOutline(std::span<const Bounds> slices, std::span<const std::uint32_t> piece, const Bounds& box,
                          float reach) {
    std::vector<std::pair<float, float>> spans;
    const auto close = [&](int across, bool high) {
        const int along = 2 - across;
        spans.clear();
        for (const std::uint32_t i : piece) {
            const Bounds& slice = slices[i];
            const float gap = high ? box.max[across] - slice.max[across] : slice.min[across] - box.min[across];
            if (gap > reach) continue;
            const float beyond = std::sqrt(std::max(reach * reach - gap * gap, 0.f));
            spans.emplace_back(slice.min[along] - beyond, slice.max[along] + beyond);
        }
        std::ranges::sort(spans);
        float reached = box.min[along];
        for (const auto& [from, to] : spans) {
            if (from > reached) return false;
            reached = std::max(reached, to);
        }
        return reached >= box.max[along];
    };
    return close(0, false) && close(0, true) && close(2, false) && close(2, true);
}

/// At most how far the outline of `box` lies from the nearest of the slices, seen from above. The distance is counted
/// from cell to cell of a grid of about `cell` metres, and a cell's diagonal is added for the cells' own size.
float StandsOut(std::span<const Bounds> slices, std::span<const std::uint32_t> piece, const Bounds& box, float cell) {
    constexpr float MostCells = 1 << 14;
    const Vec2 low(box.min.x, box.min.z), size(box.Size().x, box.Size().z);
    cell = std::max({cell, 0.02f, std::sqrt(size.x * size.y / MostCells)});
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
    const auto column = [&](float x) { return std::clamp(static_cast<int>((x - low.x) / cell), 0, columns - 1); };
    const auto row = [&](float z) { return std::clamp(static_cast<int>((z - low.y) / cell), 0, rows - 1); };

    // The cells that something is drawn in: each slice is marked at its corners, and the sums over the grid fill it.
    std::vector<int> marks(static_cast<std::size_t>(columns + 1) * (rows + 1), 0);
    const auto mark = [&](int c, int r) -> int& { return marks[static_cast<std::size_t>(r) * (columns + 1) + c]; };
    for (const std::uint32_t i : piece) {
        const Bounds& slice = slices[i];
        if (slice.min.x <= box.min.x && slice.min.z <= box.min.z && slice.max.x >= box.max.x &&
            slice.max.z >= box.max.z)
            return 0;  // one slice fills all of it
        const int c0 = column(slice.min.x), c1 = column(slice.max.x) + 1;
        const int r0 = row(slice.min.z), r1 = row(slice.max.z) + 1;
        ++mark(c0, r0);
        --mark(c1, r0);
        --mark(c0, r1);
        ++mark(c1, r1);
    }
    std::vector<float> distance(static_cast<std::size_t>(columns) * rows);
    const auto at = [&](int c, int r) -> float& { return distance[static_cast<std::size_t>(r) * columns + c]; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (r > 0) mark(c, r) += mark(c, r - 1);
            if (c > 0) mark(c, r) += mark(c - 1, r);
            if (r > 0 && c > 0) mark(c, r) -= mark(c - 1, r - 1);
            at(c, r) = mark(c, r) > 0 ? 0 : Infinity;
        }
    }
    // Two passes of steps to the eight neighbours, a cell straight and a diagonal across: never shorter than the
    // straight line between the cells' middles.
    const float diagonal = cell * std::numbers::sqrt2_v<float>;
    const auto step = [&](int c, int r, int dc, int dr) {
        const int nc = c + dc, nr = r + dr;
        if (nc < 0 || nc >= columns || nr < 0 || nr >= rows) return;
        at(c, r) = std::min(at(c, r), at(nc, nr) + (dc != 0 && dr != 0 ? diagonal : cell));
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            for (const auto& [dc, dr] : {std::pair(-1, 0), {-1, -1}, {0, -1}, {1, -1}}) step(c, r, dc, dr);
        }
    }
    for (int r = rows - 1; r >= 0; --r) {
        for (int c = columns - 1; c >= 0; --c) {
            for (const auto& [dc, dr] : {std::pair(1, 0), {1, 1}, {0, 1}, {-1, 1}}) step(c, r, dc, dr);
        }
    }
    float worst = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (r == 0 || r == rows - 1 || c == 0 || c == columns - 1) worst = std::max(worst, at(c, r));
        }
    }
    return worst + diagonal;
}

/// The two halves of a piece, cut across x or across z between the middles of its slices where the halves' boxes
/// cover the least seen from above; the second is empty where no cut parts the slices.
std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> Halves(std::span<const Bounds> slices,
                                                                         std::span<const std::uint32_t> piece) {
    const auto inOrder = [&](int axis) {
        std::vector<std::uint32_t> order(piece.begin(), piece.end());
        std::ranges::stable_sort(order, {}, [&](std::uint32_t i) { return slices[i].Center()[axis]; });
        return order;
    };
    float least = Infinity;
    int bestAxis = 0;
    std::size_t cut = 0;
    for (const int axis : {0, 2}) {
        const std::vector<std::uint32_t> order = inOrder(axis);
        std::vector<float> after(order.size(), 0);  // the area of the box from each slice on
        Bounds box;
        for (std::size_t k = order.size(); k-- > 1;) {
            box.Include(slices[order[k]]);
            after[k] = AreaFromAbove(box);
        }
        box = {};
        for (std::size_t k = 1; k < order.size(); ++k) {
            box.Include(slices[order[k - 1]]);
            if (slices[order[k - 1]].Center()[axis] == slices[order[k]].Center()[axis]) continue;
            if (const float area = AreaFromAbove(box) + after[k]; area < least) {
                least = area;
                bestAxis = axis;
                cut = k;
            }
        }
    }
    if (cut == 0) return {{piece.begin(), piece.end()}, {}};
    const std::vector<std::uint32_t> order = inOrder(bestAxis);
    const auto split = order.begin() + static_cast<std::ptrdiff_t>(cut);
    return {{order.begin(), split}, {split, order.end()}};
}

}  // namespace

/// How finely the close cut tells how far a piece within its leeway stands out (metres).
constexpr float Narrowed = 0.02f;

std::vector<int> PiecesSeenFromAbove(std::span<const Bounds> slices, std::size_t most) {
    struct Piece {
        std::vector<std::uint32_t> slices;
        Bounds box;
        bool loose = false;  ///< It stands out further than its `OutlineLeeway`.
        float out = 0;       ///< At most how far its box stands out past what it holds; 0 where it fits closely.
        bool whole = false;  ///< No cut parts its slices.
    };
    // Whether a piece fits closely is told exactly along its outline; whether it stands out past its leeway, first by
    // what lies on the outline and, where that leaves it open, on a grid, which may count it a little further out.
    const auto piece = [&](std::vector<std::uint32_t> members) {
        Bounds box;
        for (const std::uint32_t i : members) box.Include(slices[i]);
        if (members.size() < 2 || CloseAlongTheOutline(slices, members, box, CloseFit))
            return Piece{std::move(members), box};
        const float leeway = OutlineLeeway(box);
        float out = std::max(OpenOnTheOutline(slices, members, box), CloseFit);
        if (out > leeway) out = std::max(StandsOut(slices, members, box, leeway / 6), CloseFit);
        if (out > leeway) return Piece{std::move(members), box, true, out};
        // Within its leeway, how far it stands out is narrowed down between the close fit and that along the outline.
        float fits = out, misses = CloseFit;
        while (fits - misses > Narrowed) {
            const float middle = (fits + misses) / 2;
            (CloseAlongTheOutline(slices, members, box, middle) ? fits : misses) = middle;
        }
        return Piece{std::move(members), box, false, fits};
    };
    std::vector<int> pieceOf(slices.size(), 0);
    if (slices.empty()) return pieceOf;

    // A cut is worth keeping by how far its loosest piece stands out past its leeway, and then by how far its widest
    // stands out at all: a box is first made to fit by its size, and then as closely as the pieces left allow. Cutting
    // closer may first leave a piece looser than its leeway, as the halves of a house's walls, which a later cut mends
    // or the pieces run out before it does: the best cut seen is kept.
    const auto worth = [](const std::vector<Piece>& pieces) {
        float loose = 0, wide = 0;
        for (const Piece& piece : pieces) {
            if (piece.loose) loose = std::max(loose, piece.out - OutlineLeeway(piece.box));
            wide = std::max(wide, piece.out);
        }
        return std::pair(loose, wide);
    };
    std::vector<std::uint32_t> all(slices.size());
    std::iota(all.begin(), all.end(), 0u);
    std::vector<Piece> pieces{piece(std::move(all))};
    std::vector<Piece> best = pieces;
    std::pair<float, float> bestWorth = worth(pieces);
    while (pieces.size() < most) {
        const auto by = [&](auto measure) {
            auto found = pieces.end();
            for (auto it = pieces.begin(); it != pieces.end(); ++it) {
                if (!it->whole && measure(*it) > 0 && (found == pieces.end() || measure(*it) > measure(*found)))
                    found = it;
            }
            return found;
        };
        // First the pieces that stand out past their leeway, then those that do past the close fit.
        auto worst = by([](const Piece& p) { return p.loose ? p.out - OutlineLeeway(p.box) : 0; });
        if (worst == pieces.end()) worst = by([](const Piece& p) { return p.out; });
        if (worst == pieces.end()) break;
        auto [first, second] = Halves(slices, worst->slices);
        if (second.empty()) {
            worst->whole = true;
            continue;
        }
        *worst = piece(std::move(first));
        pieces.push_back(piece(std::move(second)));
        if (const std::pair<float, float> now = worth(pieces); now < bestWorth) {
            best = pieces;
            bestWorth = now;
        }
    }
    pieces = std::move(best);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        for (const std::uint32_t i : pieces[k].slices) pieceOf[i] = static_cast<int>(k);
    }
    return pieceOf;
}

void BandedBody::Include(const std::array<Vec3, 3>& corners, const std::array<float, 3>& heights) {
    if (const Bounds lower = SliceBetween(corners, heights, -Infinity, OverTheOwner); !lower.Empty()) {
        lower_.push_back(lower);
        lowerAboveKerb_.push_back(SliceBetween(corners, heights, HighestKerb, OverTheOwner));
        lowerAboveKnee_.push_back(SliceBetween(corners, heights, KneeHeight, OverTheOwner));
    }
    if (const Bounds upper = SliceBetween(corners, heights, OverTheOwner, Headroom); !upper.Empty())
        upper_.push_back(upper);
}

BandedBody::Cut BandedBody::Boxes(const std::function<bool(const Bounds&)>& held) const {
    Cut cut;
    const auto kept = [&](const Bounds& slice) { return !held || !held(slice); };
    // What the lower band draws only below knee height, seen from above, beyond all that it draws higher, as a
    // house's front steps, is cut apart from the rest: a wall's foot, a shelter's floor or a lamp's base stays with
    // what stands on it.
    Bounds standing;
    for (const Bounds& slice : lowerAboveKnee_) standing.Include(slice);
    const auto beyond = [&](std::size_t i) {
        if (!lowerAboveKnee_[i].Empty() || standing.Empty()) return false;
        const Vec3 middle = lower_[i].Center();
        return middle.x < standing.min.x - FootReach || middle.x > standing.max.x + FootReach ||
               middle.z < standing.min.z - FootReach || middle.z > standing.max.z + FootReach;
    };
    // The rest is seen as it is drawn over the kerb, down to as low as each triangle reaches. What lies wholly under
    // the kerb within a foot's reach of what stands higher, a lamp's foot, a plinth or the floor under the walls, is
    // left out: the van rolls over it, and what stands on it stops both. What reaches farther, a slab or a bed, is
    // stood on like the steps. A band drawn wholly that low, or nowhere above knee height, is boxed by what it draws.
    const Bounds underfoot = standing.Grown(FootReach);
    const auto underWhatStands = [&](const Bounds& slice) {
        return slice.min.x >= underfoot.min.x && slice.max.x <= underfoot.max.x && slice.min.z >= underfoot.min.z &&
               slice.max.z <= underfoot.max.z;
    };
    bool overTheKerb = false;
    for (std::size_t i = 0; i < lower_.size(); ++i) overTheKerb |= !beyond(i) && !lowerAboveKerb_[i].Empty();
    std::vector<Bounds> body, steps;
    std::vector<std::size_t> bodySlice;
    for (std::size_t i = 0; i < lower_.size(); ++i) {
        if (beyond(i)) {
            if (kept(lower_[i])) steps.push_back(lower_[i]);
        } else if (!overTheKerb || standing.Empty()) {
            if (!kept(lower_[i])) continue;
            body.push_back(lower_[i]);
            bodySlice.push_back(i);
        } else if (Bounds stopping = lowerAboveKerb_[i]; !stopping.Empty()) {
            stopping.min.y = lower_[i].min.y;
            if (!kept(stopping)) continue;
            body.push_back(stopping);
            bodySlice.push_back(i);
        } else if (!underWhatStands(lower_[i]) && kept(lower_[i])) {
            steps.push_back(lower_[i]);
        }
    }
    // Room is left for one piece of steps.
    std::vector<int> lower = PiecesSeenFromAbove(body, MostPiecesInABand - (steps.empty() ? 0 : 1));
    const std::size_t bodyPieces = lower.empty() ? 0 : *std::ranges::max_element(lower) + 1;
    std::vector<Bounds> aboveKnee(bodyPieces);
    std::vector<int> kneeSlices(bodyPieces, 0);
    cut.boxes.resize(bodyPieces);
    for (std::size_t k = 0; k < body.size(); ++k) {
        const auto piece = static_cast<std::size_t>(lower[k]);
        cut.boxes[piece].Include(body[k]);
        const Bounds& high = lowerAboveKnee_[bodySlice[k]];
        if (high.Empty()) continue;
        aboveKnee[piece].Include(high);
        ++kneeSlices[piece];
    }
    if (const auto largest = std::ranges::max_element(kneeSlices); largest != kneeSlices.end() && *largest > 0)
        cut.middle = aboveKnee[static_cast<std::size_t>(largest - kneeSlices.begin())].Center();

    const std::vector<int> stepPiece = PiecesSeenFromAbove(steps, MostPiecesInABand - bodyPieces);
    const std::size_t lowerPieces = bodyPieces + (stepPiece.empty() ? 0 : *std::ranges::max_element(stepPiece) + 1);
    cut.boxes.resize(lowerPieces);
    for (std::size_t k = 0; k < steps.size(); ++k)
        cut.boxes[bodyPieces + static_cast<std::size_t>(stepPiece[k])].Include(steps[k]);

    std::vector<Bounds> over;
    for (const Bounds& slice : upper_) {
        if (kept(slice)) over.push_back(slice);
    }
    const std::vector<int> upper = PiecesSeenFromAbove(over);
    const std::size_t upperPieces = upper.empty() ? 0 : *std::ranges::max_element(upper) + 1;
    cut.boxes.resize(lowerPieces + upperPieces);
    for (std::size_t i = 0; i < over.size(); ++i)
        cut.boxes[lowerPieces + static_cast<std::size_t>(upper[i])].Include(over[i]);
    if (!cut.middle && upperPieces > 0) cut.middle = cut.boxes[lowerPieces].Center();
    return cut;
}

}  // namespace lumora::reach
