/*
 * Draws the cooperative's shop and the warehouse page from the simulation's present figures. An
 * order goes from the shop to parcels waiting at the cooperative, through the vehicle, and into
 * usable stock, and the warehouse page shows these stages. Each purchase or change of quantity
 * draws the shop again, because its prices, refusals and enabled buttons are worked out only while
 * the page is built. The chosen quantity is kept in `OwnerWorkspace`, so it survives those
 * redraws.
 */
#include "rules/Simulation.h"
#include "tablet/OwnerPages.h"
#include "tablet/OwnerWorkspace.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextOwner.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SuppliesCopy;
namespace Owner = PlayerText::Owner;
using PlayerText::SimulationCopy::IngredientLabel;

// `DefaultStockQuantity` should be one of these, or no button is marked when the shop first opens.
// The buttons run from 620 to 895, so a fourth would not fit on the page.
constexpr std::array OrderQuantities{10, 20, 50};

/// Returns to play with a word on how to carry parcels.
Action LeavingToCarry(GameUI& ui) {
    return [&ui] {
        ui.CloseToOwner();
        ui.Toast(Copy::CarryInstructions);
    };
}

void AddQuantityChoice(GameUI& ui, Widget& page) {
    float x = 620;
    for (const int quantity : OrderQuantities) {
        const Action choose = [&ui, quantity] {
            // Stored before the redraw, since every order row reads it for its price, refusal and
            // label. It stays until `Reset` puts the default back.
            ui.Get<OwnerWorkspace>().stockQuantity = quantity;
            ShowOwnerKopdes(ui);
        };
        const bool chosen = quantity == ui.Get<OwnerWorkspace>().stockQuantity;
        ui.Btn(page, Owner::Portions(quantity), {x, 121, 89, 44}, choose, chosen ? Palette::Green : Palette::Line);
        x += 93;
    }
}

// The ingredient's number sets its row, 84 apart. A fourth row ends at 173 + 252 + 74 = 499, while
// a fifth would reach 583 and cover the line of text at 520.
void AddOrderRow(GameUI& ui, Widget& page, Ingredient item) {
    const Simulation& sim = ui.Sim();
    const int quantity = ui.Get<OwnerWorkspace>().stockQuantity;
    // An empty text means that the order is possible. The same answer chooses between price and
    // reason and switches the button, so the two cannot disagree.
    const std::string refusal = sim.SupplyPurchaseReason(item, quantity);

    Image& row = Panel(page, {33, 173 + 84 * static_cast<float>(item), 552, 74}, Palette::ListRow);
    FitValueText(ui.Text(row, Copy::IngredientOrder(IngredientLabel(item), sim.Stock(item), sim.PendingSupply(item)),
                         18, {16, 8, 342, 31}, Palette::Ink, Bold));
    ui.Text(row, refusal.empty() ? Copy::OrderPrice(Simulation::Price(item, quantity)) : refusal, 12, {16, 39, 343, 32},
            Palette::Muted);

    // The quantity is captured with the label, so a press orders just the number that the button
    // shows.
    const Action order = ui.Committing([&ui, item, quantity] {
        ui.Sim().Buy(item, quantity);
        ShowOwnerKopdes(ui);
    });
    ui.Btn(row, Copy::OrderPortions(quantity), {372, 14, 162, 47}, order).interactable = refusal.empty();
}

void AddBasket(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    // Used as an index into `MenuNames`, so it must name an existing menu.
    const int menu = sim.State().selectedMenu;
    const std::string protein = IngredientLabel(Simulation::MenuProtein(menu));

    Image& card = Panel(page, {606, 173, 297, 326}, ColorOf("E9EFC4"));
    Heading(ui, card, Copy::Basket, {17, 16, 263, 24});
    ui.Text(card, Simulation::MenuNames[menu], 26, {17, 51, 263, 77}, Palette::Ink, Bold);
    ui.Text(card, Copy::BasketContents(sim.Target(), protein, sim.BasketPrice()), 15, {17, 136, 263, 124});

    const Action buy = ui.Committing([&ui] {
        ui.Sim().BuyBasket();
        ShowOwnerKopdes(ui);
    });
    // The card only disables its button; the reason for a refusal stands at the foot of the page,
    // written by `ShowOwnerKopdes`.
    ui.Btn(card, Owner::BuyBasket, {16, 268, 265, 47}, buy).interactable = sim.CanBuySupplyBasket();
}

void AddWarehouseCards(GameUI& ui, Widget& page) {
    using enum SupplyLocation;
    const Simulation& sim = ui.Sim();
    // One card for each place where goods can be. The vehicle has two limits, units in the figure
    // and parcels in the note; the cooperative shows amounts without a limit.
    const CardFigure figures[] = {
        {Copy::ReadyStock, Copy::Storage(sim.WarehouseUsed(), sim.WarehouseTotalCapacity()),
         Copy::IngredientCapacity(sim.WarehouseCapacity()), Palette::Green},
        {Copy::InVehicle, Copy::Storage(sim.SupplyUnits(Vehicle), sim.SupplyVehicleCapacity()),
         Copy::VehicleParcels(sim.SupplyParcelCount(Vehicle), Simulation::SupplyVehicleParcelCapacity),
         Palette::Orange},
        {Copy::AtCooperative, Copy::Parcels(sim.SupplyParcelCount(Cooperative)),
         Copy::MaterialPortions(sim.SupplyUnits(Cooperative)), Palette::Orange},
    };
    for (int i = 0; i < std::ssize(figures); ++i) {
        // Set tighter than `OwnerCard`, whose note would get only 111 - 94 = 17 at this height.
        Image& card = Panel(page, {CardX(i), 130, CardWidth, 111}, Palette::FigureCard);
        Heading(ui, card, figures[i].label, {16, 12, 242, 24});
        FitValueText(ui.Text(card, figures[i].value, 27, {16, 40, 242, 38}, figures[i].valueColor, Bold));
        ui.Text(card, figures[i].note, 13, {16, 82, 242, 24}, Palette::Muted);
    }
}

// The headings stand on the page but the cells inside a row that starts at 33, so each heading
// lies 33 further right than its cell: 281 over 248, 490 over 457, 678 over 645. Move them
// together.
void AddStockTable(GameUI& ui, Widget& page) {
    ui.Text(page, Copy::Ingredient, 13, {49, 248, 205, 24}, Palette::Muted, Bold);
    ui.Text(page, Copy::Usable, 13, {281, 248, 177, 24}, Palette::Muted, Bold);
    ui.Text(page, Copy::Ordered, 13, {490, 248, 168, 24}, Palette::Muted, Bold);
    ui.Text(page, Copy::Reserved, 13, {678, 248, 203, 24}, Palette::Muted, Bold);

    const Simulation& sim = ui.Sim();
    for (const Ingredient item : AllIngredients) {
        const int stock = sim.Stock(item);
        const int pending = sim.PendingSupply(item);
        Image& row = Panel(page, {33, 280 + 74 * static_cast<float>(item), 870, 65}, Palette::ListRow);
        ui.Text(row, IngredientLabel(item), 20, {16, 17, 220, 30}, Palette::Ink, Bold);
        ui.Text(row, std::to_string(stock), 20, {248, 17, 174, 30}, Palette::Green, Bold);
        ui.Text(row, std::to_string(pending), 20, {457, 17, 166, 30}, pending > 0 ? Palette::Orange : Palette::Muted,
                Bold);
        // Goods on order already take up room: 30 in stock and 20 ordered count as 50 against the
        // ingredient's capacity.
        ui.Text(row, Copy::Storage(stock + pending, sim.WarehouseCapacity()), 18, {645, 18, 203, 29});
    }
}

}  // namespace

void ShowOwnerKopdes(GameUI& ui) {
    const Simulation& sim = ui.Sim();
    Image& page = ui.Modal(Owner::ShopTitle, Owner::ShopSubtitle, 675);

    const int used = sim.WarehouseUsed();
    // The reserved amount includes what is stored, so the difference is the room held for goods
    // yet to arrive: 90 reserved with 60 used gives 30.
    const std::string balance = Copy::ShopBalance(sim.State().cash, used, sim.WarehouseTotalCapacity(),
                                                  sim.WarehouseReserved() - used, sim.WarehouseCapacity());
    ui.Text(page, balance, 14, {35, 124, 554, 43}, Palette::Green, Bold);
    AddQuantityChoice(ui, page);
    for (const Ingredient item : AllIngredients) AddOrderRow(ui, page, item);
    AddBasket(ui, page);

    // Concerns the basket alone; each order row gives its own reason.
    const std::string refusal = sim.SupplyBasketPurchaseReason();
    ui.Text(page, refusal.empty() ? Copy::PurchaseFlow : refusal, 15, {35, 520, 865, 53}, Palette::Muted);

    ui.Btn(page, Owner::ChooseMenu, {35, 589, 274, 47}, OpeningApp(ui, OwnerApp::Produksi), Palette::Line);
    Button& collect = ui.Btn(page, Copy::CollectOrder, {325, 589, 274, 47}, LeavingToCarry(ui));
    // Only parcels waiting at the cooperative can be collected; those already in the vehicle do
    // not count.
    collect.interactable = sim.SupplyParcelCount(SupplyLocation::Cooperative) > 0;
    // Opened as a detail, so that the back button returns to the shop.
    ui.Btn(page, Copy::WarehouseAction, {615, 589, 274, 47},
           OpeningDetail(ui, OwnerDetail::Gudang, ui.Showing(ShowWarehouse)), Palette::Line);
}

// Play can open this page directly as well as the shop. The button to the cooperative goes through
// `Navigate`, which opens the tablet if it was closed.
void ShowWarehouse(GameUI& ui) {
    Image& page = ui.Modal(Copy::WarehouseTitle, Copy::WarehouseSubtitle, 780);
    AddWarehouseCards(ui, page);
    AddStockTable(ui, page);

    Image& door = Panel(page, {33, 581, 870, 85}, Palette::AdvicePanel);
    Heading(ui, door, Copy::WarehouseEntrance, {17, 10, 836, 22});
    ui.Text(door, Copy::WarehouseInstructions, 14, {17, 34, 836, 45});
    ui.Text(page, Copy::InputInstructions(ui.ScreenControlsEnabled()), 13, {35, 674, 865, 36}, Palette::Muted);

    ui.Btn(page, Owner::Cooperative, {35, 714, 274, 47}, OpeningApp(ui, OwnerApp::Kopdes), Palette::Line);
    ui.Btn(page, ReturnLabel(ui), {325, 714, 274, 47}, LeavingToCarry(ui));
}

}  // namespace lumora
