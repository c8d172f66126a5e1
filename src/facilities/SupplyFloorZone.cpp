/*
 * Lays a floor marking out of thin boxes: four bars round the rectangle and three slanted strokes
 * in its middle. The constructor keeps the bars' renderers, and highlighting swaps the material of
 * those bars while the strokes keep theirs.
 */
#include "facilities/SupplyFloorZone.h"

#include "world/WorldKit.h"

namespace lumora {
namespace {

constexpr auto LineColor = "45917A";
constexpr auto LitLineColor = "F3C866";

}  // namespace

SupplyFloorZone::SupplyFloorZone(WorldKit& kit, std::string_view name, engine::Node& parent, Vec3 position, Vec2 size)
    : kit_(kit), root_(parent.CreateChild(std::string(name), position)) {
    const auto addLine = [&](Vec3 center, Vec3 bar) {
        engine::Node& line = kit.Box(root_->Name() + " • tepi", center, bar, LineColor, root_);
        lines_.emplace_back(line.Get<engine::MeshRenderer>());
    };
    // The bars are centred on the edge: a size of {2.4, 2.2} puts them at x = ±1.2 and z = ±1.1.
    for (const float side : {-1.f, 1.f}) {
        addLine({side * size.x / 2, 0.012, 0}, {0.075, 0.018, size.y});
        addLine({0, 0.012, side * size.y / 2}, {size.x, 0.018, 0.075});
    }
    for (const float x : {-0.16f, 0.f, 0.16f}) {
        kit.Box(root_->Name() + " • panah", {x, 0.013, 0}, {0.08, 0.019, 0.52}, "EAB35E", root_)
            .SetLocalRotation(Yaw(24));
    }
}

void SupplyFloorZone::SetHighlighted(bool lit) {
    if (lit == lit_) return;
    lit_ = lit;
    for (const auto& line : lines_) line->SetMaterial(kit_.Mat(lit ? LitLineColor : LineColor));
}

}  // namespace lumora
