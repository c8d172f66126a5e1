#pragma once

#include "ambient/Gardens.h"

namespace lumora {

struct SettlementPlot;

/// What the dressing puts where. Any one item may be refused, and the layout goes on without it. All layouts draw from
/// one generator, so their order fixes the village.
class DressingLayouts {
public:
    DressingLayouts(const WorldSite& site, DressingProps& props, Gardens& gardens);

    /// The corners around the kitchen, the cooperative and the security post.
    void DressCommunity();
    /// The yard of the house at that point.
    void DressHouse(Vec3 house);
    void DressSchool(int school);
    /// The verges. A regional route is dressed only near the village and the outer schools.
    Sequence DressLaneIncrementally(std::span<const Vec3> lane, bool regional);

private:
    /// Where a layout stands and which way it looks.
    struct Anchor {
        Vec3 point{0};
        Quat rotation = NoRotation;

        Vec3 At(Vec2 offset) const { return point + rotation * FromXZ(offset); }
        Anchor Moved(Vec2 offset) const { return {At(offset), rotation}; }
        float Heading() const { return EulerAngles(rotation).y; }
    };

    struct Item {
        std::string_view id;
        Vec2 offset{0};
        float turn = 0;  ///< Added to the anchor's heading.
        float scale = 1;
    };

    void Place(const Anchor& anchor, std::initializer_list<Item> items);
    /// Places a prop that looks in a direction drawn at random.
    void Scatter(const Anchor& anchor, std::string_view id, Vec2 offset, float scale = 1);
    void Bed(const Anchor& anchor, std::string_view title, Vec2 size, float turn = 0);
    void DressGatheringCorner(const Anchor& corner);
    Sequence DressStation(Anchor station, int serial, bool nearPlace, TimeSlice& slice);

    const SettlementPlot* DressingPlot(std::string_view title) const;
    Quat HouseDressingRotation(Vec3 house) const;

    const WorldSite& site_;
    DressingProps& props_;
    Gardens& gardens_;
    Random random_;
};

}  // namespace lumora
