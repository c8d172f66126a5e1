#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/batching/BatchTree.h"

namespace lumora::engine {

/// Follows a scene's mesh renderers and turns them into draws. Whatever stands still is merged; what moves, is
/// skinned or is transparent is drawn by itself ("loose").
class SceneGeometry {
public:
    /// Starts following the world, in place of whichever did before.
    explicit SceneGeometry(RenderWorld& world);

    bool Follows(const RenderWorld& world) const;

    /// Takes in the changes since the last picture, and the rooms of `enclosures`.
    void Update(RenderWorld& world, std::span<const Enclosure> enclosures);
    /// Replaces `items` by the draws that show what is in sight. They hold until the next `Update`.
    void Collect(const Sight& sight, DrawItems& items);

    /// Cuts and simplifies meshes ahead of need for about `budgetMs`. True once it has been through them all.
    bool Prepare(const RenderWorld& world, double budgetMs);

private:
    struct Entry {
        Handle<MeshRenderer> renderer;
        std::shared_ptr<MeshClusters> clusters;
        std::vector<Piece> pieces;  // none while hidden
        int settleFrame = 0;        // from here on it counts as still
        bool restless = false;      // it has changed in plain view
        bool listedLoose = false;
    };

    struct WatchedMaterial {
        MaterialPtr live;
        Material asBaked;
    };

    void NoticeRooms(std::span<const Enclosure> enclosures);
    int RoomOf(const Bounds& bounds) const;
    void NoticeMaterialEdits();
    void Refresh(int slot, MeshRenderer* renderer);
    void Unmerge(Entry& entry);
    void MakePieces(Entry& entry, const MeshRenderer& renderer);
    void Appear(int slot);
    void ListLoose(int slot);
    void MergeStill();
    void Merge(Entry& entry);
    void CollectLoose(Entry& entry, const Sight& sight, DrawItems& items);
    const std::shared_ptr<MeshClusters>& ClustersOf(const MeshPtr& mesh);
    void Sweep();

    std::uint64_t identity_;
    int frame_ = 0;
    std::deque<Entry> entries_;  // by slot
    std::vector<int> changed_;
    std::vector<int> appeared_;
    std::vector<int> loose_;
    std::unordered_map<const Mesh*, std::shared_ptr<MeshClusters>> clusters_;
    std::unordered_map<const Material*, WatchedMaterial> materials_;
    std::vector<Bounds> rooms_;  // every enclosure's so far, also of those that are gone
    std::size_t preparedSlots_ = 0;
    std::size_t preparedClusters_ = 0;  // of the next slot
    BatchTree tree_;
    MeshBaker baker_;
};

}  // namespace lumora::engine
