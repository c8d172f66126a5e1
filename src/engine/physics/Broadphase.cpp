/*
 * Finds the colliders near a moving box with Bullet's dynamic tree of boxes. `Refresh` only queues
 * a collider, and `Find` brings the tree up to date before it searches, so several changes between
 * two searches cost one update. `Remove` takes effect at once, because the leaves hold plain
 * pointers. The results are candidates by box alone, filtered by layer and trigger.
 */
#include "engine/physics/Broadphase.h"

#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"

namespace lumora::engine {
namespace {

/// Spare room around the box of something that has moved, so that most of its further steps stay inside (metres).
constexpr double MoveMargin = 0.25;
/// Beyond this length a move is followed through the tree instead of being boxed (metres).
constexpr double ShortMove = 4;

btDbvtVolume ToVolume(const Aabb& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

bool IsFinite(const Aabb& box) {
    return lumora::IsFinite(box.min) && lumora::IsFinite(box.max);
}

struct Gatherer final : btDbvt::ICollide {
    Gatherer(const QueryFilter& wanted, std::vector<Collider*>& into) : filter(wanted), found(into) {}

    void Process(const btDbvtNode* leaf) override {
        auto* collider = static_cast<Collider*>(leaf->data);
        const bool onLayer = filter.layers & LayerBit(collider->Owner().Layer());
        if (onLayer && (filter.triggers || !collider->IsTrigger())) found.push_back(collider);
    }

    const QueryFilter& filter;
    std::vector<Collider*>& found;
};

}  // namespace

struct Broadphase::Tree {
    // `move` must not be zero, as it is normalized; `Find` only comes here with long moves.
    void Follow(const Aabb& region, const glm::dvec3& move, Gatherer& gatherer) {
        const btVector3 direction = ToBullet(glm::normalize(move));
        btVector3 inverse;
        unsigned signs[3];
        for (int axis = 0; axis < 3; ++axis) {
            // A large number stands in for infinity on an axis without motion, which avoids
            // dividing by zero.
            inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            signs[axis] = inverse[axis] < 0;
        }
        // The hair of room keeps a ray that runs exactly along a box's face.
        const btVector3 half = ToBullet((region.max - region.min) / 2.0 + 1e-4);
        const btVector3 from = ToBullet((region.max + region.min) / 2.0);
        // Casts a ray from the region's centre against boxes grown by half the region's size,
        // which equals sweeping the region itself.
        boxes.rayTestInternal(boxes.m_root, from, from + ToBullet(move), inverse, signs, glm::length(move), -half, half,
                              stack, gatherer);
    }

    btDbvt boxes;
    btNodeStack stack;
};

Broadphase::Broadphase() : tree_(std::make_unique<Tree>()) {}

Broadphase::~Broadphase() = default;

void Broadphase::Refresh(Collider& collider) {
    if (!std::exchange(collider.queued_, true)) changed_.emplace_back(collider);
}

void Broadphase::Remove(Collider& collider) {
    // The leaf is cleared as it is removed, so a second call does nothing.
    if (collider.leaf_) tree_->boxes.remove(std::exchange(collider.leaf_, nullptr));
}

std::span<Collider* const> Broadphase::Find(const Aabb& region, const glm::dvec3& move, const QueryFilter& filter) {
    ApplyChanges();
    found_.clear();
    if (!IsFinite(region) || !IsFinite(Aabb{move, move})) return {};

    Gatherer gatherer(filter, found_);
    if (glm::length(move) > ShortMove) {
        tree_->Follow(region, move, gatherer);
    } else {
        tree_->boxes.collideTVNoStackAlloc(tree_->boxes.m_root, ToVolume(region.Swept(move)), tree_->stack, gatherer);
    }
    return found_;
}

void Broadphase::ApplyChanges() {
    for (const Handle<Collider>& collider : changed_) {
        if (!collider) continue;
        // Reset even for a collider that is not running, or `Refresh` could never queue it again.
        collider->queued_ = false;
        if (!collider->Running()) continue;

        const Aabb extent = collider->Extent();
        btDbvtVolume volume = ToVolume(extent);
        if (!IsFinite(extent)) {
            Remove(*collider);
        } else if (collider->leaf_) {
            // Does nothing while the new box lies inside the stored one. Otherwise the stored box
            // gets the margin: 0 to 1 becomes -0.25 to 1.25, and a further step of 0.2 changes
            // nothing.
            tree_->boxes.update(collider->leaf_, volume, MoveMargin);
        } else {
            collider->leaf_ = tree_->boxes.insert(volume, collider.Get());
        }
    }
    changed_.clear();
}

}  // namespace lumora::engine
