#pragma once

#include <array>

#include "facilities/CountCaption.h"
#include "rules/KitchenRecords.h"

namespace lumora {

class Simulation;
class SupplyModels;
class WorldKit;

/// The warehouse's stock board, and the packages on its racks.
class WarehouseStockView {
public:
    static constexpr int SupplyShelfUnits = 20;  ///< What one package on a rack stands for.
    static constexpr int CellsPerIngredient = 9;

    /// `root` stands at the world's origin.
    WarehouseStockView(WorldKit& kit, SupplyModels& models, engine::Node& root);

    void UpdateSupplyStock(const Simulation& sim);

private:
    struct SupplyStockCell {
        engine::NodeRef package;
        engine::Handle<engine::WorldText> caption;
    };

    struct IngredientStock {
        CountCaption<2> row;
        std::array<SupplyStockCell, CellsPerIngredient> cells;
    };

    void BuildBoard(WorldKit& kit, engine::Node& root);
    void BuildSupplyStockCells(WorldKit& kit, SupplyModels& models, engine::Node& root);

    CountCaption<2> capacity_;
    std::array<IngredientStock, IngredientCount> stock_;
};

}  // namespace lumora
