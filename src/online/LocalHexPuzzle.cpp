/*
 * Generates a seven-tile pipe puzzle from a seed and judges how its tiles are turned. Reset lays
 * one path through all the cells, turns each tile back by a drawn solution, then draws the
 * starting rotations. Rotate and TrySetRotations change rotations_ and must end in Evaluate, which
 * alone refreshes the pair count, the connected mask and the solved flag that the getters return.
 * Ports are six-bit masks, and the public functions check their cell and direction before indexing
 * a table.
 */
#include "online/LocalHexPuzzle.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace lumora {
namespace {

using Coordinate = LocalHexPuzzle::Coordinate;

constexpr int Cells = LocalHexPuzzle::CellCount;
constexpr int Sides = LocalHexPuzzle::DirectionCount;
constexpr int AllSides = (1 << Sides) - 1;

// The order carries meaning: opposite sides lie three entries apart, and consecutive entries are
// neighbouring ring cells, which LayPath relies on.
constexpr std::array<Coordinate, Sides> Steps{{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}};

// Ring cell n lies on side n - 1 of the centre, so cell 1 is at (1, 0).
constexpr Coordinate CoordinateOf(int cell) {
    return cell == 0 ? Coordinate{} : Steps[cell - 1];
}

constexpr auto BuildNeighbors() {
    std::array<std::array<int, Sides>, Cells> neighbors{};
    for (int cell = 0; cell < Cells; ++cell) {
        for (int side = 0; side < Sides; ++side) {
            // From cell 1 at (1, 0), side 2 leads to (1, -1), which is cell 2; side 0 leads to (2,
            // 0), which no cell holds, so the entry stays NoCell.
            const Coordinate beyond{CoordinateOf(cell).q + Steps[side].q, CoordinateOf(cell).r + Steps[side].r};
            neighbors[cell][side] = LocalHexPuzzle::NoCell;
            for (int other = 0; other < Cells; ++other) {
                if (CoordinateOf(other) == beyond) neighbors[cell][side] = other;
            }
        }
    }
    return neighbors;
}

constexpr auto Neighbors = BuildNeighbors();

int CheckCell(int cell) {
    if (cell < 0 || cell >= Cells) throw std::out_of_range("cell");
    return cell;
}

int CheckDirection(int direction) {
    if (direction < 0 || direction >= Sides) throw std::out_of_range("direction");
    return direction;
}

// The % operator keeps the sign of a negative value, so 6 is added before the second remainder: -1
// becomes 5.
int Mod6(int value) {
    return (value % Sides + Sides) % Sides;
}

int RotateMask(int ports, int steps) {
    const int shift = Mod6(steps);
    // Bits pushed past side 5 come back at side 0. Sides 0 and 5 (mask 33) turned by 1 give 66 | 1
    // = 67, cut to 3: sides 0 and 1.
    return (ports << shift | ports >> (Sides - shift)) & AllSides;
}

int DirectionTo(int from, int to) {
    const auto side = std::ranges::find(Neighbors[from], to);
    if (side == Neighbors[from].end()) throw std::logic_error("Hamiltonian path cells must be adjacent.");
    return static_cast<int>(side - Neighbors[from].begin());
}

class Xorshift {
public:
    explicit Xorshift(std::int32_t seed) : state_(static_cast<std::uint32_t>(seed) ^ 0x9E3779B9u) {
        // A zero state would yield zero for ever, and a seed equal to the constant above produces
        // one.
        if (state_ == 0) state_ = 0x6D2B79F5u;
    }

    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int NextSide() { return static_cast<int>(Next() % Sides); }

private:
    std::uint32_t state_;
};

}  // namespace

void LocalHexPuzzle::Reset(std::int32_t seed) {
    seed_ = seed;
    Xorshift random(seed);
    // The start is drawn in its own statement because function arguments have no fixed order of
    // evaluation, and swapped draws would give another puzzle.
    const int start = random.NextSide();
    LayPath(start, random.Next() % 2 == 1);

    for (int cell = 0; cell < Cells; ++cell) {
        solution_[cell] = random.NextSide();
        // LayPath leaves the ports as solved; turning them back makes solution_ the rotation that
        // restores them. Ports on sides 0 and 3 with solution 2 are stored on sides 4 and 1.
        basePorts_[cell] = RotateMask(basePorts_[cell], -solution_[cell]);
    }
    for (int& rotation : rotations_) rotation = random.NextSide();
    Evaluate();
    // The starting draw can happen to solve the puzzle. The centre has a single port, so one step
    // leaves the first ring tile's port towards it unmatched.
    if (solved_) Rotate(0, 1);
}

/// From the centre out to the ring and once around it.
void LocalHexPuzzle::LayPath(int start, bool falling) {
    basePorts_.fill(0);
    int from = 0;
    for (int step = 0; step < Sides; ++step) {
        // From start 4 the ring cells run 5, 6, 1, 2, 3, 4, or when falling 5, 4, 3, 2, 1, 6. The
        // last one gets a single port.
        const int to = Mod6(start + (falling ? -step : step)) + 1;
        const int side = DirectionTo(from, to);
        basePorts_[from] |= 1 << side;
        basePorts_[to] |= 1 << OppositeDirection(side);
        from = to;
    }
}

int LocalHexPuzzle::ConnectedCellCount() const {
    return std::popcount(connectedMask_);
}

int LocalHexPuzzle::GetPorts(int cell) const {
    // GetRotation checks the cell, so it has to run before basePorts_ is indexed.
    const int rotation = GetRotation(cell);
    return RotateMask(basePorts_[cell], rotation);
}

int LocalHexPuzzle::GetRotation(int cell) const {
    return rotations_[CheckCell(cell)];
}

bool LocalHexPuzzle::HasPort(int cell, int direction) const {
    CheckDirection(direction);
    return GetPorts(cell) >> direction & 1;
}

bool LocalHexPuzzle::IsConnected(int cell) const {
    return connectedMask_ >> CheckCell(cell) & 1;
}

void LocalHexPuzzle::Rotate(int cell, int steps) {
    int& rotation = rotations_[CheckCell(cell)];
    // The steps are reduced before the addition so that a huge count cannot overflow. Rotation 5
    // with 2 steps gives 1.
    rotation = Mod6(rotation + steps % Sides);
    Evaluate();
}

bool LocalHexPuzzle::TrySetRotations(std::span<const int> orientations) {
    const auto inRange = [](int rotation) { return rotation >= 0 && rotation < Sides; };
    if (orientations.size() != rotations_.size() || !std::ranges::all_of(orientations, inRange)) return false;
    std::ranges::copy(orientations, rotations_.begin());
    Evaluate();
    return true;
}

bool LocalHexPuzzle::ValidateSolution(std::int32_t seed, std::span<const int> orientations) {
    LocalHexPuzzle puzzle(seed);
    // The answer is not compared with solution_: any rotations that Evaluate finds solved are
    // accepted.
    return puzzle.TrySetRotations(orientations) && puzzle.IsSolved();
}

Coordinate LocalHexPuzzle::GetCellCoordinate(int cell) {
    return CoordinateOf(CheckCell(cell));
}

Coordinate LocalHexPuzzle::GetDirectionCoordinate(int direction) {
    return Steps[CheckDirection(direction)];
}

int LocalHexPuzzle::GetNeighbor(int cell, int direction) {
    return Neighbors[CheckCell(cell)][CheckDirection(direction)];
}

int LocalHexPuzzle::OppositeDirection(int direction) {
    return (CheckDirection(direction) + Sides / 2) % Sides;
}

int LocalHexPuzzle::JoinedNeighbor(int cell, int direction) const {
    const int neighbor = Neighbors[cell][direction];
    const bool joined =
        HasPort(cell, direction) && neighbor != NoCell && HasPort(neighbor, OppositeDirection(direction));
    return joined ? neighbor : NoCell;
}

void LocalHexPuzzle::Evaluate() {
    bool allMatched = true;
    connectedPortPairCount_ = 0;
    for (int cell = 0; cell < Cells; ++cell) {
        for (int side = 0; side < Sides; ++side) {
            const int neighbor = JoinedNeighbor(cell, side);
            if (neighbor == NoCell && HasPort(cell, side)) allMatched = false;
            // Both cells of a pair see the join, so it counts only from the lower-numbered one;
            // NoCell is -1 and never counts.
            if (neighbor > cell) ++connectedPortPairCount_;
        }
    }

    std::array<int, Cells> queue{0};
    connectedMask_ = 1;
    for (int next = 0, end = 1; next < end; ++next) {
        for (int side = 0; side < Sides; ++side) {
            const int neighbor = JoinedNeighbor(queue[next], side);
            if (neighbor == NoCell || IsConnected(neighbor)) continue;
            // Marking a cell as it is queued admits it once, so seven slots are enough.
            connectedMask_ |= 1u << neighbor;
            queue[end++] = neighbor;
        }
    }
    solved_ = allMatched && ConnectedCellCount() == Cells;
}

}  // namespace lumora
