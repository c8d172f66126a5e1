#pragma once

#include <map>
#include <span>

#include "core/Math.h"
#include "engine/scene/Handle.h"
#include "rules/KitchenRecords.h"

namespace lumora {

struct WorldSite;

/// The litter lying in the kitchen yard: one figure per item of the rules' list.
class LitterView {
public:
    explicit LitterView(WorldSite& site) : site_(site) {}

    /// Adds figures for new items and removes those of swept ones. The selected item (-1 for none) gets a ring, and
    /// shrinks as `cleanupProgress` runs from 0 to 1. Cheap when nothing changed.
    void SyncLitter(std::span<const LitterItem> items, int selectedId, float cleanupProgress);
    /// For when the ids start to mean other items.
    void ResetLitterViews();

    /// Where the item lies; a guess at its height while it has no figure.
    Vec3 LitterPosition(const LitterItem& item) const;
    int VisibleLitterCount() const { return static_cast<int>(litterViews_.size()); }

private:
    struct Figure {
        engine::NodeRef root;
        engine::NodeRef ring;
    };

    Figure BuildLitter(const LitterItem& item);
    float RestingHeight(const LitterItem& item) const;

    WorldSite& site_;
    engine::NodeRef litterRoot_;
    std::map<int, Figure> litterViews_;  // by item id
};

}  // namespace lumora
