/*
 * Takes ingredients from purchase to warehouse. Buying splits an order into parcels in
 * state_.supplies that wait at the cooperative; loading moves a parcel to the vehicle, and
 * unloading turns it into a lot in state_.stock. Purchases are checked against stored goods plus
 * parcels still on their way, so room is reserved at the moment of buying. Goods keep their
 * purchase day through these steps, and DiscardSpoiledSupplies later judges their age by it.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

// Limits a single-ingredient purchase only; a basket buys the day's target of each ingredient,
// however large.
constexpr int LargestPurchase = 200;
constexpr int ParcelsPerDailyIngredient = 12;  ///< Parcels grow so that a day's rice never needs more.
constexpr int FullParcelsPerVan = 6;
constexpr int LongestShelfLifeDays = 365;
constexpr int ParcelShelfLifeDays = 2;

}  // namespace

// The amount is widened to 64 bits before the multiplication, and the ingredient is checked before
// it indexes the price table.
std::int64_t Simulation::Price(Ingredient item, int amount) {
    return IsDefined(item) ? MoneyAmount(std::int64_t{amount} * IngredientPrices[static_cast<int>(item)]) : 0;
}

std::array<Ingredient, 3> Simulation::MenuIngredients() const {
    return {Ingredient::Beras, MenuProtein(state_.selectedMenu), Ingredient::Sayur};
}

std::int64_t Simulation::BasketPrice() const {
    return Sum(MenuIngredients(), [this](Ingredient item) { return Price(item, Target()); });
}

// For a target of 600 a parcel holds 600 / 12 = 50 units, or SupplyParcelSize if that is larger.
// The van's capacity follows from it: six such parcels, 300 units.
int Simulation::SupplyParcelCapacityForTarget(int target) {
    return std::max(SupplyParcelSize, DivideRoundingUp(target, ParcelsPerDailyIngredient));
}

int Simulation::SupplyVehicleCapacityForTarget(int target) {
    return FullParcelsPerVan * SupplyParcelCapacityForTarget(target);
}

int Simulation::ParcelCountFor(int quantity) const {
    return DivideRoundingUp(quantity, SupplyParcelCapacity());
}

// Never less than the student target, so a day's need of one ingredient fits even with a small
// cooler.
int Simulation::WarehouseCapacityFor(const GameState& state) {
    return std::max(StateStudentTarget(state), EquipmentCapacityAtLevel(Upgrade::Pendingin, state.coolerLevel + 1));
}

int Simulation::WarehouseUsed() const {
    return Saturate<int>(Sum(state_.stock, &StockLot::quantity));
}

int Simulation::WarehouseReserved() const {
    return Saturate<int>(WarehouseUsed() + Sum(state_.supplies, &SupplyParcel::quantity));
}

int Simulation::Stock(Ingredient item) const {
    return Saturate<int>(QuantityWhere(state_.stock, &StockLot::ingredient, item));
}

int Simulation::PendingSupply(Ingredient item) const {
    return Saturate<int>(QuantityWhere(state_.supplies, &SupplyParcel::ingredient, item));
}

int Simulation::SupplyUnits(SupplyLocation location) const {
    return Saturate<int>(QuantityWhere(state_.supplies, &SupplyParcel::location, location));
}

int Simulation::SupplyParcelCount(SupplyLocation location) const {
    return static_cast<int>(std::ranges::count(state_.supplies, location, &SupplyParcel::location));
}

const SupplyParcel* Simulation::FindSupply(int id) const {
    return FindById(state_.supplies, id);
}

// Level 0 keeps goods 2 days and level 3 keeps them 8. The level is clamped before it is doubled,
// so a negative or huge value can neither shorten the base nor overflow.
int Simulation::IngredientShelfLifeDaysAt(int coolerLevel) {
    return std::min(LongestShelfLifeDays, 2 * Clamp(coolerLevel, 0, LongestShelfLifeDays) + 2);
}

// Counts parcels not yet stored as well, so that a purchase does not claim room already promised
// to an earlier one.
bool Simulation::FitsWarehouse(Ingredient item, int quantity) const {
    return Stock(item) + PendingSupply(item) + quantity <= WarehouseCapacity();
}

// Returns null when the order fits. Parcels are rounded up for each ingredient separately, as a
// parcel holds one kind: three ingredients of 110 units in parcels of 50 need 3 * 3 = 9 parcels,
// not the 7 that 330 units together would suggest.
const char* Simulation::SupplySpaceReason(int items, int quantity) const {
    if (WarehouseReserved() + items * quantity > WarehouseTotalCapacity()) return Copy::SupplyWarehouseFull;
    const auto parcels = std::ssize(state_.supplies) + items * ParcelCountFor(quantity);
    return parcels > OutstandingSupplyParcelLimit ? Copy::SupplyOutstandingFull : nullptr;
}

// Returns an empty string when the purchase may go ahead. The range and ingredient checks come
// first because the later ones calculate with both values.
std::string Simulation::SupplyPurchaseReason(Ingredient item, int quantity) const {
    if (const char* closed = ClosedReason()) return closed;
    if (quantity < 1 || quantity > LargestPurchase || !IsDefined(item)) return Copy::SupplyInvalidPurchase;
    if (!FitsWarehouse(item, quantity)) return Copy::IngredientStorageFull;
    if (const char* full = SupplySpaceReason(1, quantity)) return full;
    return state_.cash < Price(item, quantity) ? Copy::ShoppingMoneyShort : "";
}

std::string Simulation::SupplyBasketPurchaseReason() const {
    if (const char* closed = ClosedReason()) return closed;
    const auto basket = MenuIngredients();
    for (const Ingredient item : basket) {
        if (!FitsWarehouse(item, Target())) return Copy::BasketUnavailable(false);
    }
    if (const char* full = SupplySpaceReason(basket.size(), Target())) return full;
    return state_.cash < BasketPrice() ? Copy::BasketMoneyShort : "";
}

bool Simulation::Buy(Ingredient item, int quantity) {
    if (RouteOnline({.action = "buySupplies", .entityId = static_cast<int>(item), .quantity = quantity})) return false;
    if (const auto reason = SupplyPurchaseReason(item, quantity); !reason.empty()) return Refuse(reason);
    CommitPurchase(std::array{item}, quantity, Price(item, quantity));
    return Say(Copy::StockAdded(quantity, item));
}

bool Simulation::BuyBasket() {
    if (RouteOnline({.action = "buyBasket"})) return false;
    if (const auto reason = SupplyBasketPurchaseReason(); !reason.empty()) return Refuse(reason);
    CommitPurchase(MenuIngredients(), Target(), BasketPrice());
    return Say(Copy::BasketReady(Target()));
}

// Checks nothing itself, so callers must first have an empty purchase reason. Each ingredient gets
// the full quantity, cut into full parcels and a remainder: 120 units in parcels of 50 become 50,
// 50 and 20. The price covers the whole order and is spent once.
void Simulation::CommitPurchase(std::span<const Ingredient> items, int quantity, std::int64_t price) {
    const int parcelSize = SupplyParcelCapacity();
    for (const Ingredient item : items) {
        for (int left = quantity; left > 0; left -= parcelSize) {
            const int id = TakeFreeId(state_.supplies, state_.nextSupplyId);
            state_.supplies.push_back({id, item, std::min(left, parcelSize), state_.day, SupplyLocation::Cooperative});
        }
    }
    Spend(price);
}

bool Simulation::TryLoadSupply(int id) {
    if (Intercepted({.action = "loadSupplies", .entityId = id})) return false;
    if (state_.dayClosed) return Refuse(Copy::DayClosed);
    SupplyParcel* parcel = FindById(state_.supplies, id);
    if (!parcel || parcel->location != SupplyLocation::Cooperative) return Refuse(Copy::SupplyNotAtCooperative);
    // Two separate limits apply: small remainder parcels can use up the places in the van before
    // its units are full.
    if (SupplyParcelCount(SupplyLocation::Vehicle) >= SupplyVehicleParcelCapacity ||
        SupplyUnits(SupplyLocation::Vehicle) + parcel->quantity > SupplyVehicleCapacity()) {
        return Refuse(Copy::SupplyVehicleFull(SupplyVehicleCapacity(), SupplyVehicleParcelCapacity));
    }
    parcel->location = SupplyLocation::Vehicle;
    return Say(Copy::SupplyLoaded(parcel->quantity, parcel->ingredient));
}

bool Simulation::TryUnloadSupply(int id) {
    if (Intercepted({.action = "storeSupplies", .entityId = id})) return false;
    if (state_.dayClosed) return Refuse(Copy::DayClosed);
    const SupplyParcel* parcel = FindSupply(id);
    if (!parcel || parcel->location != SupplyLocation::Vehicle) return Refuse(Copy::SupplyNotInVehicle);
    // Copied out because the parcel is removed below, after which the pointer must no longer be
    // used.
    const StockLot arrived{parcel->ingredient, parcel->quantity, parcel->boughtDay};
    // Compares with WarehouseUsed, not WarehouseReserved, since the reserved figure already
    // includes this parcel and would count it twice.
    if (Stock(arrived.ingredient) + arrived.quantity > WarehouseCapacity() ||
        WarehouseUsed() + arrived.quantity > WarehouseTotalCapacity()) {
        return Refuse(Copy::SupplyWarehouseFull);
    }

    RemoveById(state_.supplies, id);
    // Only goods of the same ingredient and purchase day are merged. Lots from different days stay
    // apart because one boughtDay decides when the whole lot spoils.
    const auto sameLot = std::ranges::find_if(state_.stock, [&](const StockLot& lot) {
        return lot.ingredient == arrived.ingredient && lot.boughtDay == arrived.boughtDay;
    });
    if (sameLot == state_.stock.end()) {
        state_.stock.push_back(arrived);
    } else {
        sameLot->quantity += arrived.quantity;
    }
    return Say(Copy::SupplyStored(arrived.quantity, arrived.ingredient));
}

bool Simulation::ReturnSupplyToCooperative(int id) {
    if (Intercepted({.action = "returnSupplies", .entityId = id})) return false;
    if (state_.dayClosed) return Refuse(Copy::DayClosed);
    SupplyParcel* parcel = FindById(state_.supplies, id);
    if (!parcel || parcel->location != SupplyLocation::Vehicle) return Refuse(Copy::SupplyNotInVehicle);
    parcel->location = SupplyLocation::Cooperative;
    return Say(Copy::SupplyReturned);
}

// Beras never spoils here. Other goods go once their age reaches the limit: a parcel bought on day
// 3 is dropped when day 5 begins, while stored goods last as long as the cooler level allows.
void Simulation::DiscardSpoiledSupplies(int newDay) {
    const auto spoiledAfter = [newDay](int days) {
        // Captures by copy, because the returned test outlives the call that holds days.
        return [=](const auto& goods) {
            return goods.ingredient != Ingredient::Beras && newDay - goods.boughtDay >= days;
        };
    };
    std::erase_if(state_.stock, spoiledAfter(IngredientShelfLifeDays()));
    std::erase_if(state_.supplies, spoiledAfter(ParcelShelfLifeDays));
}

}  // namespace lumora
