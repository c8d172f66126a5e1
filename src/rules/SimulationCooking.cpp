/*
 * Runs the stove from choosing a menu to putting finished meals into `prepared`. Cook takes
 * ingredients from stock, derives quality and risk from their age, and leaves one batch in
 * `cookingBatch` with a running timer. Stir may change that batch once, and FinishCooking moves it
 * on when Tick has run the timer down. Clean restores the hygiene that each batch costs.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

constexpr std::array MenuQuality{80.f, 85.f, 80.f};  // by menu
static_assert(MenuQuality.size() == Simulation::MenuCount);
constexpr int QualityPerStoveLevel = 3;
constexpr int TastiestStoveLevel = 5;
constexpr float QualityLostPerDayInStock = 7;
constexpr float RiskPerDayInStock = 12;
constexpr float HighestCookingRisk = 90;
constexpr float GoodStirQuality = 10;
constexpr float BadStirQuality = -3;
constexpr float HygienePerBatch = 4;
constexpr float HygienePerCleaning = 35;

}  // namespace

// Level 4 gives 12 points; from level 5 on the bonus stays at 15.
int Simulation::StoveQualityAt(int stoveLevel) {
    return QualityPerStoveLevel * std::min(stoveLevel, TastiestStoveLevel);
}

int Simulation::StovePortions() const {
    return state_.cookingBatch ? std::max(0, state_.cookingBatch->quantity) : 0;
}

std::int64_t Simulation::ProducedPortions() const {
    // The first term is widened so that the whole sum is computed in 64 bits.
    return std::int64_t{KitchenPortions()} + Cargo() + InTransit() + Served();
}

int Simulation::CookingBatchSize() const {
    // With a target of 100, 70 portions produced and room for 50, the batch is 30. Producing more
    // than the target gives 0, not a negative size.
    return static_cast<int>(Clamp(Target() - ProducedPortions(), 0, EquipmentCapacity(Upgrade::Kompor)));
}

bool Simulation::CanCook() const {
    if (!ServiceOpen() || state_.cookingRemaining > 0) return false;
    const int portions = CookingBatchSize();
    // One portion uses one unit of each ingredient on the menu.
    return portions > 0 &&
           std::ranges::all_of(MenuIngredients(), [&](Ingredient item) { return Stock(item) >= portions; });
}

bool Simulation::SetMenu(int menu) {
    if (RouteOnline({.action = "setMenu", .menuIndex = menu})) return false;
    if (menu < 0 || menu >= MenuCount || state_.cookingRemaining > 0 || state_.dayClosed) return false;
    state_.selectedMenu = menu;
    return true;
}

bool Simulation::Cook() {
    if (Intercepted({.action = "cook"})) return false;
    if (state_.cookingRemaining > 0) return Refuse(Copy::CookingBusy);
    const int portions = CookingBatchSize();
    if (portions == 0) return Refuse(Copy::EnoughFood(Served() >= Target()));
    if (!CanCook()) return Refuse(Copy::CookingNeedsIngredients(state_.dayClosed));

    ConsumeStock(Ingredient::Beras, portions);
    const float proteinAge = ConsumeStock(MenuProtein(state_.selectedMenu), portions);
    // The older of the two averages counts, so fresh vegetables do not make up for old protein.
    // The age of Beras has no effect.
    const float age = std::max(proteinAge, ConsumeStock(Ingredient::Sayur, portions));
    const float stoveQuality = StoveQualityAt(state_.stoveLevel);
    // Menu 0 on a level 2 stove with ingredients one day old gets 80 + 6 - 7 = 79 quality and 12
    // risk on top of KitchenRisk().
    state_.cookingBatch = MealBatch{
        .quantity = portions,
        .menu = state_.selectedMenu,
        .quality = ClampScore(MenuQuality[state_.selectedMenu] + stoveQuality - QualityLostPerDayInStock * age),
        .risk = Clamp(RiskPerDayInStock * age + KitchenRisk(), 0, HighestCookingRisk),
    };
    state_.cookingDuration = state_.cookingRemaining = CookingDuration();
    state_.stirred = false;
    AddScore(state_.hygiene, -HygienePerBatch);
    return Say(Copy::CookingStarted(portions));
}

// Takes the oldest units first and returns their average age in days.
float Simulation::ConsumeStock(Ingredient item, int units) {
    // The pointers refer to elements of `state_.stock`, so lots may be removed from it only after
    // the loop below is done.
    std::vector<StockLot*> lots;
    for (StockLot& lot : state_.stock) {
        if (lot.ingredient == item) lots.push_back(&lot);
    }
    std::ranges::stable_sort(lots, {}, &StockLot::boughtDay);

    int needed = units;
    double unitDays = 0;
    for (StockLot* lot : lots) {
        const int taken = std::min(needed, lot->quantity);
        lot->quantity -= taken;
        needed -= taken;
        unitDays += static_cast<double>(taken) * (state_.day - lot->boughtDay);
    }
    RemoveEmpty(state_.stock);
    // Three units aged two days and one bought today average 6 / 4 = 1.5 days. `units` must be
    // above zero and covered by the stock, which Cook makes sure of through CanCook.
    return static_cast<float>(unitDays / units);
}

bool Simulation::Stir() {
    if (Intercepted({.action = "stir"})) return false;
    if (state_.cookingRemaining <= 0 || state_.stirred || state_.dayClosed) return false;

    // A badly timed stir uses up the one attempt as well.
    state_.stirred = true;
    // Runs from 0 to 1: with 8 of 20 seconds left, progress is 0.6.
    const float progress = 1 - state_.cookingRemaining / state_.cookingDuration;
    const bool wellTimed = progress >= StirZoneStart && progress <= StirZoneEnd;
    float& quality = state_.cookingBatch->quality;
    quality = Clamp(quality + (wellTimed ? GoodStirQuality : BadStirQuality), 0, MaximumMealQuality);
    return Say(wellTimed ? Copy::StirPerfect : Copy::StirMissed);
}

bool Simulation::FinishCooking() {
    if (state_.cookingRemaining > 0 || !state_.cookingBatch) return false;
    // Emptying the stove first means a second call finds no batch and returns false.
    MealBatch batch = *std::exchange(state_.cookingBatch, std::nullopt);
    if (batch.quantity <= 0) return true;

    // EndOutdatedJob compares this time with the clock to credit the cook.
    batch.cookedAt = state_.elapsed;
    batch.expiresAt = state_.elapsed + MealShelfLife();
    state_.prepared.push_back(batch);
    return Say(Copy::FoodReady);
}

bool Simulation::Clean() {
    if (Intercepted({.action = "clean"}) || state_.dayClosed) return false;
    if (state_.cash < CleaningCost) return Refuse(Copy::CleaningMoneyShort);
    Spend(CleaningCost);
    AddScore(state_.hygiene, HygienePerCleaning);
    state_.dirtyTrays = 0;
    return Say(Copy::Cleaned);
}

}  // namespace lumora
