/*
 * Sorts pieces into a quadtree over the ground and bakes the pieces of a cell into shared meshes
 * on demand. Insert and Remove go through Disturb, which drops the meshes the piece belongs to and
 * marks the bounds on its path as stale. Collect refreshes those bounds, picks cells and detail by
 * distance, bakes what is missing and emits items that point at meshes inside the tree. Those
 * items hold only until the next Insert, Remove or Sweep.
 */
#include "engine/render/batching/BatchTree.h"

namespace lumora::engine {
namespace {

/// Pieces further out share the outermost cells.
constexpr float WorldReach = 1e6f;

bool ShareDraw(const Material& a, const Material& b) {
    if (&a == &b) return true;
    if (a.emissive || b.emissive) return false;  // Their glow changes without a new bake.
    return a.shader == b.shader && a.baseMap == b.baseMap && a.normalMap == b.normalMap && a.maskMap == b.maskMap &&
           a.queue == b.queue && a.twoSided == b.twoSided && a.depthTest == b.depthTest &&
           a.depthLayer == b.depthLayer && (a.shader != Shader::Ground || a.ground == b.ground);
}

using Group = std::vector<const Piece*>;

std::vector<Group> GroupByDraw(std::span<const Piece* const> pieces, int detail) {
    std::vector<Group> groups;
    for (const Piece* piece : pieces) {
        // Pieces without a patch at this detail are left out, so no group is ever empty and its
        // first piece can stand for it.
        if (!piece->PatchAt(detail)) continue;
        const auto group = std::ranges::find_if(groups, [&](const Group& others) {
            return others[0]->room == piece->room && ShareDraw(*others[0]->material, *piece->material);
        });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(piece);
    }
    return groups;
}

}  // namespace

void BatchTree::Insert(Piece& piece) {
    Disturb(piece).pieces.push_back(&piece);
    piece.merged = true;
}

void BatchTree::Remove(Piece& piece) {
    std::erase(Disturb(piece).pieces, &piece);
    piece.merged = false;
}

void BatchTree::Collect(const Sight& sight, MeshBaker& baker, DrawItems& items) {
    for (auto& [place, root] : roots_) {
        RefreshBounds(root);
        Collect(root, CoarsestDetail, {sight, baker, items});
    }
}

void BatchTree::Sweep() {
    for (auto& [place, root] : roots_) Sweep(root);
}

// Insert and Remove must arrive at the same cell, so the path depends on nothing but the piece's
// bounds.
BatchTree::Cell& BatchTree::Disturb(const Piece& piece) {
    const Vec2 center = glm::clamp(XZ(piece.bounds.Center()), -WorldReach, WorldReach);
    const Vec2i place = glm::floor(center / DetailDistance(0));
    const float width = std::max(piece.bounds.Size().x, piece.bounds.Size().z);

    Cell* cell = &roots_[{place.x >> CoarsestDetail, place.y >> CoarsestDetail}];
    for (int level = CoarsestDetail;; --level) {
        cell->boundsStale = true;
        // An ancestor holds this piece only in the mesh of its own level; its finer ones contain
        // just its own pieces and stay valid.
        cell->baked[level] = {};
        if (level == 0 || width > DetailDistance(level - 1)) break;
        // One bit of the place per level picks the child. From level 3, place (5, 2) goes to child
        // 1, then 2, then 1.
        const Vec2i half = (place >> (level - 1)) & 1;
        std::unique_ptr<Cell>& child = cell->children[half.x + 2 * half.y];
        if (!child) child = std::make_unique<Cell>();
        cell = child.get();
    }
    // The final cell may have the piece in a mesh of any detail. Dropping them all also drops the
    // batches' raw pointers to a piece that is leaving.
    cell->baked = {};
    return *cell;
}

void BatchTree::RefreshBounds(Cell& cell) {
    // Disturb marks every cell from the root down, so an unmarked cell has nothing stale below it
    // and the walk can stop.
    if (!std::exchange(cell.boundsStale, false)) return;
    cell.piecesBounds = {};
    for (const Piece* piece : cell.pieces) cell.piecesBounds.Include(piece->bounds);
    cell.bounds = cell.piecesBounds;
    for (std::unique_ptr<Cell>& child : cell.children) {
        if (!child) continue;
        RefreshBounds(*child);
        cell.bounds.Include(child->bounds);
        if (child->bounds.Empty()) child.reset();
    }
}

void BatchTree::Collect(Cell& cell, int level, const Visit& visit) {
    const Sight& sight = visit.sight;
    if (cell.bounds.Empty() || !sight.view.Meets(cell.bounds)) return;

    // At level 0 this always holds, which ends the descent.
    const bool whole = DetailAt(sight.ApparentDistance(cell.bounds)) >= level;
    if (!whole) {
        for (const std::unique_ptr<Cell>& child : cell.children) {
            if (child) Collect(*child, level - 1, visit);
        }
        if (cell.pieces.empty() || !sight.view.Meets(cell.piecesBounds)) return;
    }

    // The cell's own pieces may lie further off than the cell as a whole, but the entry at its
    // level is reserved for everything below too. In a cell of level 3, pieces far enough for
    // detail 4 are therefore drawn at 2.
    const int detail = whole ? level : std::min(DetailAt(sight.ApparentDistance(cell.piecesBounds)), level - 1);
    Baked& baked = cell.baked[detail];
    if (!baked.valid) {
        std::vector<const Piece*> everything;
        if (whole) Gather(cell, everything);
        baked = {Bake(whole ? everything : cell.pieces, detail, visit.baker), true};
    }
    baked.used = true;
    for (Batch& batch : baked.batches) {
        if (!sight.view.Meets(batch.bounds)) continue;
        const Batch& drawn = detail == 0 ? AtDistance(batch, sight, visit.baker) : batch;
        visit.items.push_back({.mesh = &drawn.mesh,
                               .casterTriangles = drawn.casterTriangles,
                               .material = drawn.material.get(),
                               .bounds = batch.bounds,
                               .distance = sight.DistanceTo(batch.bounds),
                               .detail = detail});
    }
}

const BatchTree::Batch& BatchTree::AtDistance(Batch& batch, const Sight& sight, MeshBaker& baker) {
    if (RefinedDetail(0, sight.ApparentDistance(batch.bounds)) != NearDetail) return batch;
    if (!batch.near) batch.near = std::make_unique<Batch>(BakeGroup(batch.pieces, NearDetail, baker));
    return *batch.near;
}

void BatchTree::Gather(const Cell& cell, std::vector<const Piece*>& pieces) {
    for (const std::unique_ptr<Cell>& child : cell.children) {
        if (child) Gather(*child, pieces);
    }
    pieces.insert(pieces.end(), cell.pieces.begin(), cell.pieces.end());
}

std::vector<BatchTree::Batch> BatchTree::Bake(std::span<const Piece* const> pieces, int detail, MeshBaker& baker) {
    std::vector<Batch> batches;
    for (Group& group : GroupByDraw(pieces, detail)) {
        // Casters go first so that the shadow pass can draw just the front of the mesh. Casters of
        // 100 and 40 triangles before another piece of 60 give casterTriangles 140 out of 200.
        std::ranges::stable_partition(group, &Piece::CastsShadows);
        Batch& batch = batches.emplace_back(BakeGroup(group, detail, baker));
        if (detail == 0) batch.pieces = std::move(group);
    }
    return batches;
}

BatchTree::Batch BatchTree::BakeGroup(std::span<const Piece* const> group, int detail, MeshBaker& baker) {
    Bounds bounds;
    int casterTriangles = 0;
    for (const Piece* piece : group) {
        const Patch* patch = piece->PatchAt(detail);
        // A near version is made from pieces chosen at detail 0, which may lack a patch at
        // NearDetail.
        if (!patch) continue;
        baker.Add(piece->cluster->Source(), *patch, piece->matrix,
                  Finish::Of(*piece->material, piece->receivesShadows));
        bounds.Include(piece->bounds);
        if (piece->CastsShadows()) casterTriangles = baker.TriangleCount();
    }
    return {baker.Take(), casterTriangles, group[0]->material, bounds};
}

void BatchTree::Sweep(Cell& cell) {
    for (Baked& baked : cell.baked) {
        // Collect sets the mark and this clears it, so a mesh survives the first sweep after its
        // use and goes at the next unless it was used again.
        if (!std::exchange(baked.used, false)) baked = {};
    }
    for (const std::unique_ptr<Cell>& child : cell.children) {
        if (child) Sweep(*child);
    }
}

}  // namespace lumora::engine
