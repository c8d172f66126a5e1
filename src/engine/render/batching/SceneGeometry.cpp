/*
 * Keeps the world's renderers as pieces that are either merged into a tree or drawn loose, and
 * gathers the draws for a point of view. An update takes in the world's changes, rebuilds the
 * pieces of the slots concerned, and merges those that have stood still long enough; a change
 * takes them out of the tree again. Collecting then asks the tree for its draws and adds the loose
 * pieces one by one. Clusters and materials are shared between entries and swept now and then.
 */
#include "engine/render/batching/SceneGeometry.h"

#include "core/Clock.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Node.h"

namespace lumora::engine {
namespace {

// Merging and unmerging each cost a new bake of a cell, so a renderer waits to see whether it really stands still.
constexpr int FramesToSettleWhenNew = 30;
constexpr int FramesToSettleAfterChange = 600;
/// When more appear at once it is scenery being switched on, which is merged without waiting.
constexpr std::size_t MostAppearingLoose = 24;
constexpr int FramesBetweenSweeps = 900;
/// How far a posed figure may reach beyond its rest pose, as a share of its largest side.
constexpr float PoseReach = 0.3f;

bool Shows(const MeshRenderer& renderer) {
    return renderer.Running() && !renderer.ForcedOff() && renderer.GetMesh();
}

SkinnedMeshRenderer* AsSkinned(MeshRenderer& renderer) {
    return renderer.IsSkinned() && renderer.GetMesh()->IsSkinned() ? static_cast<SkinnedMeshRenderer*>(&renderer)
                                                                   : nullptr;
}

// The margin follows the largest side, because a limb can swing in any direction: a figure 2 high
// and 0.5 wide gets 0.6.
Bounds PosedBounds(const SkinnedMeshRenderer& skin) {
    const Bounds rest = skin.LocalBounds();
    const Vec3 size = rest.Size();
    return rest.Grown(std::max({size.x, size.y, size.z}) * PoseReach).Transformed(skin.SkinMatrix(0));
}

}  // namespace

SceneGeometry::SceneGeometry(RenderWorld& world) {
    // The world remembers only the last number written to it, so a later `SceneGeometry` on the
    // same world makes `Follows` false for the earlier one.
    static std::uint64_t identities = 0;
    identity_ = world.follower = ++identities;
}

bool SceneGeometry::Follows(const RenderWorld& world) const {
    return world.follower == identity_;
}

void SceneGeometry::Update(RenderWorld& world, std::span<const Enclosure> enclosures) {
    if (++frame_ % FramesBetweenSweeps == 0) Sweep();
    // Comes before any refresh, so that new pieces are matched against the new rooms at once.
    NoticeRooms(enclosures);

    const std::span<MeshRenderer* const> renderers = world.Renderers();
    const int knownSlots = static_cast<int>(entries_.size());
    entries_.resize(renderers.size());
    appeared_.clear();
    world.TakeChanges(changed_);
    for (const int slot : changed_) {
        // New slots are left to the loop below. Refreshed twice, they would look as if they had
        // been shown before and changed, and would wait the long time.
        if (slot < knownSlots) Refresh(slot, renderers[slot]);
    }
    for (int slot = knownSlots; slot < std::ssize(renderers); ++slot) Refresh(slot, renderers[slot]);
    NoticeMaterialEdits();
    MergeStill();
    // Runs after `MergeStill`, which has dropped slots without pieces from the list; their
    // renderer may be null. `CollectLoose` sets the flag again for figures in view.
    for (const int slot : loose_) {
        if (SkinnedMeshRenderer* skin = AsSkinned(*entries_[slot].renderer)) skin->inView = false;
    }
}

void SceneGeometry::Collect(const Sight& sight, DrawItems& items) {
    items.clear();
    tree_.Collect(sight, baker_, items);
    for (const int slot : loose_) CollectLoose(entries_[slot], sight, items);
}

// Simplifies patches ahead of their first use; the pieces are thrown away, but the clusters keep
// the results. The position is held in members, so after false the next call goes on with the next
// cluster. Time is checked after each cluster, so a call may overrun its budget.
bool SceneGeometry::Prepare(const RenderWorld& world, double budgetMs) {
    const Stopwatch watch;
    for (; preparedSlots_ < world.Renderers().size(); ++preparedSlots_, preparedClusters_ = 0) {
        const MeshRenderer* renderer = world.Renderers()[preparedSlots_];
        if (!renderer || !renderer->Enabled() || !renderer->GetMesh()) continue;
        std::vector<Cluster>& clusters = ClustersOf(renderer->GetMesh())->clusters;
        while (preparedClusters_ < clusters.size()) {
            Cluster& cluster = clusters[preparedClusters_++];
            if (MaterialPtr material = renderer->GetMaterial(cluster.SubMesh())) {
                Piece piece(cluster, std::move(material), renderer->Owner().WorldMatrix());
                piece.drawDistance = renderer->DrawDistance();
                for (int detail = 1; detail <= NearDetail; ++detail) piece.PatchAt(detail);
            }
            if (watch.Milliseconds() > budgetMs) return false;
        }
    }
    return true;
}

void SceneGeometry::NoticeRooms(std::span<const Enclosure> enclosures) {
    const auto known = [&](const Enclosure& enclosure) {
        return std::ranges::any_of(rooms_, [&](const Bounds& room) {
            return room.min == enclosure.room.min && room.max == enclosure.room.max;
        });
    };
    if (std::ranges::all_of(enclosures, known)) return;
    for (const Enclosure& enclosure : enclosures) {
        if (!known(enclosure)) rooms_.push_back(enclosure.room);
    }
    // Once for each new building: what is merged is filed anew.
    for (Entry& entry : entries_) {
        // Noted before `Unmerge`, so that only entries that were merged go back, and without
        // waiting to settle. Rooms change only while the pieces are out of the tree.
        const bool merged = std::ranges::any_of(entry.pieces, &Piece::merged);
        Unmerge(entry);
        for (Piece& piece : entry.pieces) piece.room = RoomOf(piece.bounds);
        if (merged) Merge(entry);
    }
}

// The smallest room that holds the box whole, touching walls included, or -1. With a room of
// volume 24 inside one of 1000, a box within both gets the inner one.
int SceneGeometry::RoomOf(const Bounds& bounds) const {
    int smallest = -1;
    for (int room = 0; room < std::ssize(rooms_); ++room) {
        const bool holds = glm::all(glm::lessThanEqual(rooms_[room].min, bounds.min)) &&
                           glm::all(glm::lessThanEqual(bounds.max, rooms_[room].max));
        const auto volume = [&](int index) {
            const Vec3 size = rooms_[index].Size();
            return size.x * size.y * size.z;
        };
        if (holds && (smallest < 0 || volume(room) < volume(smallest))) smallest = room;
    }
    return smallest;
}

void SceneGeometry::NoticeMaterialEdits() {
    for (auto& [address, material] : materials_) {
        // Copied first so that a change of emission alone never counts as an edit and costs no new
        // bake.
        material.asBaked.emission = material.live->emission;
        if (material.asBaked == *material.live) continue;
        material.asBaked = *material.live;
        const auto uses = [&live = material.live](const Piece& piece) {
            return piece.merged && piece.material == live;
        };
        // Only merged pieces carry the old values in their vertices; loose ones read the material
        // at each collection. Those taken out are drawn loose until they settle again.
        for (int slot = 0; slot < std::ssize(entries_); ++slot) {
            if (std::ranges::none_of(entries_[slot].pieces, uses)) continue;
            Unmerge(entries_[slot]);
            Appear(slot);
        }
    }
}

void SceneGeometry::Refresh(int slot, MeshRenderer* renderer) {
    Entry& entry = entries_[slot];
    // Must come before the pieces are cleared or replaced, while the tree can still be told which
    // ones to remove.
    Unmerge(entry);
    // A slot taken over by another renderer starts afresh, but keeps `listedLoose`: the slot may
    // still be in `loose_` and would otherwise be listed twice.
    if (!renderer || entry.renderer.Get() != renderer) entry = {.renderer = renderer, .listedLoose = entry.listedLoose};

    const bool wasShown = !entry.pieces.empty();
    entry.pieces.clear();
    if (renderer && Shows(*renderer)) MakePieces(entry, *renderer);
    // Set even when the renderer has just been hidden. Hidden at frame 1000 and shown again at
    // 1010, it settles at 1600, not 1040, as `Appear` keeps the later frame.
    if (wasShown) entry.settleFrame = frame_ + FramesToSettleAfterChange;
    if (entry.pieces.empty()) return;

    if (wasShown) {
        // From now on its reappearing no longer counts towards a batch of new scenery, until
        // another renderer takes the slot.
        entry.restless = true;
        ListLoose(slot);
    } else {
        Appear(slot);
    }
}

void SceneGeometry::Unmerge(Entry& entry) {
    for (Piece& piece : entry.pieces) {
        if (piece.merged) tree_.Remove(piece);
    }
}

void SceneGeometry::MakePieces(Entry& entry, const MeshRenderer& renderer) {
    if (!entry.clusters || entry.clusters->mesh != renderer.GetMesh()) entry.clusters = ClustersOf(renderer.GetMesh());
    const Mat4& matrix = renderer.Owner().WorldMatrix();
    for (Cluster& cluster : entry.clusters->clusters) {
        MaterialPtr material = renderer.GetMaterial(cluster.SubMesh());
        if (!material) continue;
        Piece& piece = entry.pieces.emplace_back(cluster, std::move(material), matrix);
        piece.drawDistance = renderer.DrawDistance();
        piece.castsShadows = renderer.CastsShadows();
        piece.receivesShadows = renderer.ReceivesShadows();
        piece.room = RoomOf(piece.bounds);
        // A piece without finite bounds can be neither culled nor filed, so it is dropped.
        if (!IsFinite(piece.bounds.min) || !IsFinite(piece.bounds.max)) entry.pieces.pop_back();
    }
}

void SceneGeometry::Appear(int slot) {
    Entry& entry = entries_[slot];
    entry.settleFrame = std::max(entry.settleFrame, frame_ + FramesToSettleWhenNew);
    if (!entry.restless) appeared_.push_back(slot);
    ListLoose(slot);
}

void SceneGeometry::ListLoose(int slot) {
    if (!std::exchange(entries_[slot].listedLoose, true)) loose_.push_back(slot);
}

void SceneGeometry::MergeStill() {
    // With 25 new entries all merge in this update; with 24 each waits its 30 frames.
    if (appeared_.size() > MostAppearingLoose) {
        for (const int slot : appeared_) entries_[slot].settleFrame = frame_;
    }
    std::erase_if(loose_, [&](int slot) {
        Entry& entry = entries_[slot];
        if (frame_ >= entry.settleFrame) Merge(entry);
        // An entry with a transparent or skinned piece stays listed for good, and `CollectLoose`
        // skips those of its pieces that are merged. One without pieces leaves the list.
        entry.listedLoose = !std::ranges::all_of(entry.pieces, &Piece::merged);
        return !entry.listedLoose;
    });
}

void SceneGeometry::Merge(Entry& entry) {
    for (Piece& piece : entry.pieces) {
        if (piece.merged || piece.material->IsTransparent() || entry.renderer->IsSkinned()) continue;
        tree_.Insert(piece);
        // The copy is what later edits are compared with, so it is taken when the material is
        // first merged and not overwritten by further pieces.
        if (!materials_.contains(piece.material.get())) {
            materials_[piece.material.get()] = {piece.material, *piece.material};
        }
    }
}

void SceneGeometry::CollectLoose(Entry& entry, const Sight& sight, DrawItems& items) {
    SkinnedMeshRenderer* skin = AsSkinned(*entry.renderer);
    for (const Piece& piece : entry.pieces) {
        const Bounds bounds = skin ? PosedBounds(*skin) : piece.bounds;
        if (piece.merged || !sight.view.Meets(bounds)) continue;
        const float distance = sight.ApparentDistance(bounds);
        const int detail = RefinedDetail(DetailAt(distance), distance);
        Patch* patch = piece.PatchAt(detail);
        if (!patch) continue;

        const GpuMesh& mesh = baker_.Alone(piece.cluster->Source(), *patch);
        // The draw points into the piece and its patch, so it must be used before the next
        // `Update`, which may rebuild them.
        items.push_back({.mesh = &mesh,
                         .casterTriangles = piece.CastsShadows() ? mesh.TriangleCount() : 0,
                         .material = piece.material.get(),
                         .finish = Finish::Of(*piece.material, piece.receivesShadows),
                         .matrix = &piece.matrix,
                         .skin = skin,
                         .bounds = bounds,
                         .distance = sight.DistanceTo(bounds),
                         .detail = ReportedDetail(detail)});
        if (skin) skin->inView = true;
    }
}

const std::shared_ptr<MeshClusters>& SceneGeometry::ClustersOf(const MeshPtr& mesh) {
    // Keyed by address, which cannot be reused for another mesh while the entry lives, because the
    // clusters own a share of theirs.
    std::shared_ptr<MeshClusters>& clusters = clusters_[mesh.get()];
    if (!clusters) clusters = std::make_shared<MeshClusters>(mesh);
    return clusters;
}

void SceneGeometry::Sweep() {
    tree_.Sweep();
    // A count of 1 means that only this table still holds the material. Clusters must be unused by
    // entries, and their mesh held by nobody else, or a mesh that returns would have to be cut
    // again.
    std::erase_if(materials_, [](const auto& entry) { return entry.second.live.use_count() == 1; });
    std::erase_if(clusters_, [](const auto& entry) {
        return entry.second.use_count() == 1 && entry.second->mesh.use_count() == 1;
    });
}

}  // namespace lumora::engine
