#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace lumora {

/// The theft puzzle: a centre cell (0) and a ring of six hexagonal tiles, to be turned until their pipes join up.
///
/// The game service builds the same puzzle from the same seed to check a solution, so the generator, the order of its
/// draws and the solved test must never change under this `Version`. A cell outside 0 to 6 or a direction outside 0 to
/// 5 throws `std::out_of_range`.
class LocalHexPuzzle {
public:
    static constexpr int CellCount = 7;
    static constexpr int DirectionCount = 6;
    static constexpr int DurationSeconds = 20;
    static constexpr int Version = 1;
    static constexpr std::string_view AlgorithmId = "local-hex-v1";
    static constexpr int NoCell = -1;

    using Rotations = std::array<int, CellCount>;

    /// Axial hex coordinates.
    struct Coordinate {
        int q = 0;
        int r = 0;

        bool operator==(const Coordinate&) const = default;
    };

    explicit LocalHexPuzzle(std::int32_t seed) { Reset(seed); }
    /// A fresh puzzle is never solved.
    void Reset(std::int32_t seed);

    std::int32_t Seed() const { return seed_; }
    bool IsSolved() const { return solved_; }
    /// The cells joined to the centre, itself included.
    int ConnectedCellCount() const;
    int ConnectedPortPairCount() const { return connectedPortPairCount_; }

    /// Bit d is set when the tile, as it is turned now, has a port on side d.
    int GetPorts(int cell) const;
    int GetRotation(int cell) const;
    bool HasPort(int cell, int direction) const;
    bool IsConnected(int cell) const;
    Rotations GetRotations() const { return rotations_; }
    Rotations GetSolutionRotations() const { return solution_; }

    /// One step moves the port on side d to side d + 1.
    void Rotate(int cell, int steps);
    /// False, with nothing changed, for anything but seven values from 0 to 5.
    bool TrySetRotations(std::span<const int> orientations);

    static bool ValidateSolution(std::int32_t seed, std::span<const int> orientations);

    static Coordinate GetCellCoordinate(int cell);
    static Coordinate GetDirectionCoordinate(int direction);
    /// `NoCell` beyond the board's edge.
    static int GetNeighbor(int cell, int direction);
    static int OppositeDirection(int direction);

private:
    void LayPath(int start, bool falling);
    /// The neighbour that the cell's pipe on that side leads into, or `NoCell`.
    int JoinedNeighbor(int cell, int direction) const;
    void Evaluate();

    std::array<int, CellCount> basePorts_{};  // at rotation 0
    Rotations rotations_{};
    Rotations solution_{};
    unsigned connectedMask_ = 1;
    std::int32_t seed_ = 0;
    int connectedPortPairCount_ = 0;
    bool solved_ = false;
};

}  // namespace lumora
