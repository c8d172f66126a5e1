/*
 * Shows the warehouse's stock as rows on a board and as captioned packages on racks. The
 * constructor makes the board with blank count lines and the packages hidden, so nothing is
 * counted until UpdateSupplyStock is called. Both halves share one record per ingredient, indexed
 * by the ingredient's number.
 */
#include "facilities/WarehouseStockView.h"

#include <fmt/format.h>

#include "facilities/FacilitySigns.h"
#include "facilities/SupplyModels.h"
#include "region/FacilityLayout.h"
#include "rules/Simulation.h"
#include "text/PlayerTextViews.h"
#include "world/WorldKit.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SuppliesWorldCopy;

/// Three racks of four shelves with three places each, filled rack by rack from the bottom.
Vec3 RackPlace(int index) {
    // Index 17 is rack 1, shelf 1, column 1, which gives x = 2.9 - 20 + 0.76 = -16.34 and y = 0.55
    // + 0.47 = 1.02. Index 36 would start a fourth rack.
    const int rack = index / 12;
    const int shelf = index % 12 / 3;
    const int column = index % 3 - 1;
    return {rack * 2.9f - 20 + column * 0.76f, shelf * 0.55f + 0.47f, FacilityLayout::StockRackZ};
}

}  // namespace

WarehouseStockView::WarehouseStockView(WorldKit& kit, SupplyModels& models, engine::Node& root) {
    BuildBoard(kit, root);
    BuildSupplyStockCells(kit, models, root);
}

void WarehouseStockView::BuildBoard(WorldKit& kit, engine::Node& root) {
    engine::Node& board = root.CreateChild("Papan persediaan gudang", {-16.8, 2.05, 24.13}, Yaw(180));
    kit.Box(board.Name(), Vec3(0), {2.7, 1.76, 0.045}, "2F7869", board);

    const auto line = [&](std::string_view text, float y, float characterSize) -> engine::WorldText& {
        return SupplySign(kit, text, {0, y, -0.035}, characterSize, "FFFCEB", board);
    };
    line("Stok gudang", 0.64f, 0.04f);
    capacity_ = CountCaption<2>(line("", 0.33f, 0.027f));
    for (int kind = 0; kind < IngredientCount; ++kind) {
        stock_[kind].row = CountCaption<2>(line("", 0.03f - 0.23f * kind, 0.03f));
    }
}

void WarehouseStockView::BuildSupplyStockCells(WorldKit& kit, SupplyModels& models, engine::Node& root) {
    int place = 0;
    for (const Ingredient ingredient : AllIngredients) {
        const std::string name =
            fmt::format("Stok gudang • {}", PlayerText::SimulationCopy::IngredientLabel(ingredient));
        for (SupplyStockCell& cell : stock_[static_cast<int>(ingredient)].cells) {
            engine::Node& package = models.CreateSupplyModel(ingredient, name, root);
            package.SetLocalPose(RackPlace(place++), NoRotation, {0.6, 0.45, 0.6});
            package.SetActive(false);
            // The caption hangs on the package, so it is hidden, moved and scaled along with it.
            cell = {package, SupplySign(kit, "", {0, 0.31, -0.4}, 0.027f, "233E37", package)};
        }
    }
}

void WarehouseStockView::UpdateSupplyStock(const Simulation& sim) {
    capacity_.Show(Copy::Warehouse, sim.WarehouseUsed(), sim.WarehouseTotalCapacity());

    for (const Ingredient ingredient : AllIngredients) {
        IngredientStock& stock = stock_[static_cast<int>(ingredient)];
        const auto rowText = [&](int units, int room) { return Copy::Stock(ingredient, units, room); };
        int unshelved = sim.Stock(ingredient);
        // The packages depend on the same stock figure as the row, so they are left alone when the
        // row has nothing new to show.
        if (!stock.row.Show(rowText, unshelved, sim.WarehouseCapacity())) continue;

        // Deals the stock out package by package: 47 units show as 20, 20 and 7, and the other six
        // are hidden. Nine packages stand for at most 180 units; what exceeds that appears on the
        // board alone.
        for (const SupplyStockCell& cell : stock.cells) {
            cell.package->SetActive(unshelved > 0);
            if (unshelved > 0) cell.caption->SetText(std::to_string(std::min(unshelved, SupplyShelfUnits)));
            unshelved -= SupplyShelfUnits;
        }
    }
}

}  // namespace lumora
