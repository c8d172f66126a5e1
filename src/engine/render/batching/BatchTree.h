#pragma once

#include <map>
#include <memory>

#include "engine/render/batching/Culling.h"
#include "engine/render/batching/DrawItem.h"
#include "engine/render/batching/Piece.h"

namespace lumora::engine {

/// Merges still pieces into few draws. The ground plan is a quadtree whose cells are as wide as their level of detail
/// is far: near the eye small cells are drawn in full, further out ever larger ones ever coarser, so each doubling of
/// the distance adds about the same number of draws and triangles. A piece lies in the smallest cell that is as wide
/// as itself. Meshes are baked when first seen and dropped when a piece in them comes or goes.
class BatchTree {
public:
    /// The piece must stay where it is, unchanged, until it is removed.
    void Insert(Piece& piece);
    void Remove(Piece& piece);

    void Collect(const Sight& sight, MeshBaker& baker, DrawItems& items);
    /// Releases the meshes that have not been drawn since the last call.
    void Sweep();

private:
    /// Pieces whose materials differ in nothing but their `Finish`.
    struct Batch {
        GpuMesh mesh;
        int casterTriangles;
        MaterialPtr material;
        Bounds bounds;
        std::vector<const Piece*> pieces;  ///< At full detail, from which `near` is made.
        std::unique_ptr<Batch> near;       ///< Full detail at `NearDetail`, made when first needed.
    };

    struct Baked {
        std::vector<Batch> batches;
        bool valid = false;
        bool used = false;
    };

    struct Cell {
        std::vector<const Piece*> pieces;  // too wide for any child
        std::array<std::unique_ptr<Cell>, 4> children;
        Bounds piecesBounds;
        Bounds bounds;  // with all children
        bool boundsStale = false;
        /// By detail. At the cell's own level it holds everything below too; at finer ones only `pieces`.
        std::array<Baked, CoarsestDetail + 1> baked;
    };

    struct Visit {
        const Sight& sight;
        MeshBaker& baker;
        DrawItems& items;
    };

    /// The cell for a piece; all that was baked with its content is dropped.
    Cell& Disturb(const Piece& piece);
    static void RefreshBounds(Cell& cell);
    static void Collect(Cell& cell, int level, const Visit& visit);
    static void Gather(const Cell& cell, std::vector<const Piece*>& pieces);
    static std::vector<Batch> Bake(std::span<const Piece* const> pieces, int detail, MeshBaker& baker);
    /// Pieces that share a draw.
    static Batch BakeGroup(std::span<const Piece* const> group, int detail, MeshBaker& baker);
    /// The batch itself, or its nearer version where that will do.
    static const Batch& AtDistance(Batch& batch, const Sight& sight, MeshBaker& baker);
    static void Sweep(Cell& cell);

    std::map<std::pair<int, int>, Cell> roots_;
};

}  // namespace lumora::engine
