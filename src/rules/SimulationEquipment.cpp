/*
 * Prices the kitchen's equipment, turns its levels into capacity and working speed, and sells
 * upgrades for development money. EquipmentField maps an upgrade to its level in GameState, so
 * reading a level and raising it go to the same field. Costs and durations take the stored level,
 * which counts from 0, while capacity takes a displayed level that counts from 1.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

constexpr int SmallestCooler = 120;
constexpr std::int64_t BatchesPerVan = 6;

/// `factor` for each level. Far beyond any level that matters the power stops growing, so it stays finite.
double Compounded(double factor, int storedLevel) {
    // A negative level counts as 0 and gives a factor of 1; 1.75 at level 2 gives 3.0625.
    return std::pow(factor, Clamp(storedLevel, 0, 100));
}

int FirstUpgradeCost(Upgrade upgrade) {
    switch (upgrade) {
        case Upgrade::Kompor: return 180'000;
        case Upgrade::Pendingin: return 350'000;
        case Upgrade::Pengemasan: return 140'000;
        case Upgrade::Kurir: break;
    }
    return 260'000;
}

}  // namespace

int GameState::*Simulation::EquipmentField(Upgrade upgrade) {
    switch (upgrade) {
        case Upgrade::Kompor: return &GameState::stoveLevel;
        case Upgrade::Pendingin: return &GameState::coolerLevel;
        case Upgrade::Pengemasan: return &GameState::packingLevel;
        case Upgrade::Kurir: break;
    }
    return &GameState::driverLevel;
}

int Simulation::StoredEquipmentLevel(Upgrade upgrade) const {
    return state_.*EquipmentField(upgrade);
}

int Simulation::EquipmentCapacityAtLevel(Upgrade upgrade, int displayedLevel) {
    const int batch = StudentTargetForTier(std::max(1, displayedLevel) - 1);
    switch (upgrade) {
        case Upgrade::Kurir:
            // Multiplied in 64 bits, so that six large batches cannot overflow before the limit is
            // applied.
            return static_cast<int>(std::min<std::int64_t>(EquipmentBatchLimit, BatchesPerVan * batch));
        case Upgrade::Pendingin: return std::max(SmallestCooler, batch);
        case Upgrade::Kompor:
        case Upgrade::Pengemasan: break;
    }
    return batch;
}

int Simulation::KitchenStudentCapacity() const {
    return std::min(EquipmentCapacity(Upgrade::Kompor), PackingBatchSize());
}

float Simulation::EquipmentCookingDuration(int storedLevel) {
    return static_cast<float>(std::max(0.75, BaseCookingDuration / Compounded(1.6, storedLevel)));
}

float Simulation::EquipmentPackingDuration(int storedLevel) {
    return static_cast<float>(std::max(0.5, BasePackingDuration / Compounded(1.3, storedLevel)));
}

std::int64_t Simulation::UpgradeCost(Upgrade upgrade) const {
    // A stove costs 180,000 at stored level 0 and 315,000 at level 1. At level 100 the factor is
    // about 2e24, too big for 64 bits, so the price goes through Saturate and not a plain cast.
    return Saturate<std::int64_t>(FirstUpgradeCost(upgrade) * Compounded(1.75, StoredEquipmentLevel(upgrade)));
}

bool Simulation::UpgradeOnOffer(Upgrade upgrade) const {
    // IsDefined comes first because EquipmentField would answer an undefined value with the
    // driver's level.
    return IsDefined(upgrade) && ServiceOpen() && StoredEquipmentLevel(upgrade) < MaxEquipmentLevel;
}

bool Simulation::CanBuyUpgrade(Upgrade upgrade) const {
    return UpgradeOnOffer(upgrade) && state_.development >= UpgradeCost(upgrade);
}

bool Simulation::BuyUpgrade(Upgrade upgrade) {
    if (Intercepted({.action = "buyUpgrade", .entityId = static_cast<int>(upgrade)})) return false;
    if (!UpgradeOnOffer(upgrade)) return Refuse(Copy::UpgradeUnavailable(state_.dayClosed, upgrade));
    if (!CanBuyUpgrade(upgrade)) return Refuse(Copy::UpgradeMoneyShort);
    // Charge before raising the level: UpgradeCost reads the stored level, so the other order
    // would take the price of the next upgrade.
    state_.development -= UpgradeCost(upgrade);
    ++(state_.*EquipmentField(upgrade));
    return Say(Copy::UpgradeReady(upgrade));
}

}  // namespace lumora
