/*
 * Sends packed and loaded meals to a school by courier and brings back what was not handed over.
 * Dispatch moves food into `courierCargo` and starts one shared timer, for either a free delivery
 * employee or the hired courier. ProcessCourierTrip delivers at half time and ends the trip at
 * zero, while the employee's own record stays until ReleaseEmployeeCourier clears it. Only one
 * trip can be under way.
 */
#include "region/DeliveryRegions.h"
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

constexpr double SpeedGainPerDriverLevel = 0.15;

}  // namespace

int Simulation::CourierDurationForLevel(int school, int driverLevel) {
    // Level 3 drives at 1.3 times the speed, so a round trip of 60 seconds takes 46.2 and is
    // rounded up to 47. Levels below 1 count as 1.
    const double speed = 1 + SpeedGainPerDriverLevel * (std::max(1, driverLevel) - 1);
    return std::max(MinimumCourierDuration, CeilToInt(DeliveryRegions::RoundTripSeconds(school) / speed));
}

int Simulation::EmployeeCourierDuration(int tier, int school) {
    // In whole tenths, because rounding a float product up can add a second.
    const int tenths = RoundToInt(10 * EmployeeDurationMultiplier(tier));
    // A trip of 45 seconds at a multiplier of 0.9 is 45 * 9 = 405 tenths, which gives 41 seconds.
    return DivideRoundingUp(DeliveryRegions::RoundTripSeconds(school) * tenths, 10);
}

int Simulation::EmployeeCourierDuration(const EmployeeState& employee, int school) {
    return EmployeeCourierDuration(EmployeeRoleLevel(employee, EmployeeTask::Delivery), school);
}

int Simulation::CourierDuration(int school) const {
    const bool underWay = state_.courierRemaining > 0 && state_.courierSchool == school;
    // A trip keeps the duration it started with, so a driver upgrade on the way does not shift its
    // halfway point.
    if (underWay && state_.courierTripDuration > 0) return state_.courierTripDuration;
    return CourierDurationForLevel(school, state_.driverLevel);
}

int Simulation::PredictedCourierDuration(int school) const {
    const EmployeeState* employee = AvailableDeliveryEmployee();
    return employee ? EmployeeCourierDuration(*employee, school) : DeliveryRegions::RoundTripSeconds(school);
}

float Simulation::CourierArrivalRemaining() const {
    if (state_.courierDeliveryAttempted) return 0;
    // With 25 of 40 seconds left, the school is 5 seconds away.
    return std::max(0.f, state_.courierRemaining - 0.5f * CourierDuration(state_.courierSchool));
}

const EmployeeState* Simulation::AvailableDeliveryEmployee() const {
    for (const EmployeeState& employee : state_.employees) {
        const bool courier = employee.task == EmployeeTask::Delivery && EmployeeCanWork(employee);
        if (courier && employee.job != EmployeeJob::Delivery) return &employee;
    }
    return nullptr;
}

bool Simulation::PrioritizeEmployeeCourier() const {
    if (!HasWorkingDeliveryEmployee()) return false;
    for (int school = 0; school < SchoolCount; ++school) {
        // Food already on its way counts as supplied. StaffCanLoad asks this to leave packed meals
        // to the courier while a school still needs more.
        if (SchoolInTransit(school) < SchoolRemaining(school)) return true;
    }
    return false;
}

std::vector<MealBatch> Simulation::CourierAvailableBatches() const {
    std::vector<MealBatch> batches;
    if (CourierVehicleAccessible()) batches = state_.cargo;
    batches.insert(batches.end(), state_.packed.begin(), state_.packed.end());
    return batches;
}

int Simulation::CourierAvailablePortions() const {
    return Packed() + (CourierVehicleAccessible() ? Cargo() : 0);
}

bool Simulation::CourierUnsafeFood() const {
    return HasUnsafeFood(state_.packed) || (CourierVehicleAccessible() && HasUnsafeFood(state_.cargo));
}

// An empty string means the trip may start. An employee needs neither the Kurir upgrade nor the
// fee, and the first reason that applies is the one reported.
std::string Simulation::DispatchReason(int school, bool allowUnsafeFood, bool byEmployee) const {
    if (state_.dayClosed || (!byEmployee && !HasUpgrade(Upgrade::Kurir)))
        return Copy::CourierUnavailable(state_.dayClosed);
    if (state_.courierRemaining > 0) return Copy::CourierBusy;
    const bool complete = SchoolRemaining(school) == 0;
    // Counts the cargo even when the vehicle is out of reach, so that the next line can name the
    // vehicle as the reason.
    if (complete || Packed() + Cargo() == 0) return Copy::CourierNotReady(SchoolUnlocked(school), complete);
    if (CourierAvailablePortions() == 0) return Copy::CourierVehicleUnavailable;
    if (!byEmployee && state_.cash < CourierFee) return Copy::CourierMoneyShort;
    return !allowUnsafeFood && CourierUnsafeFood() ? Copy::UnsafeFood : "";
}

bool Simulation::Dispatch(int school, bool allowUnsafeFood) {
    if (Intercepted({.action = "courierDispatch", .schoolIndex = school, .flag = allowUnsafeFood})) return false;
    // Unsafe food travels only with the hired courier.
    const EmployeeState* driver = allowUnsafeFood ? nullptr : AvailableDeliveryEmployee();
    if (const auto reason = DispatchReason(school, allowUnsafeFood, driver); !reason.empty()) return Refuse(reason);

    int wanted = std::min(VehicleCapacity(), SchoolRemaining(school));
    // Food from the vehicle goes first. If 50 portions are wanted and the cargo yields 20, the
    // next line takes up to 30 from the packed ones.
    if (CourierVehicleAccessible()) wanted -= MovePortions(state_.cargo, state_.courierCargo, wanted);
    MovePortions(state_.packed, state_.courierCargo, wanted);

    state_.courierTripDuration =
        driver ? EmployeeCourierDuration(*driver, school) : CourierDurationForLevel(school, state_.driverLevel);
    state_.courierRemaining = state_.courierTripDuration;
    state_.courierSchool = school;
    state_.courierDeliveryAttempted = false;
    // Kept for the arrival, where DeliverBatches checks the food again.
    state_.courierUnsafeApproved = allowUnsafeFood;
    if (driver) {
        state_.employeeCourierId = driver->id;
        state_.employeeCourierSchool = school;
        state_.employeeCourierDeliverySucceeded = false;
        // The lookup by id yields an employee that can be changed, since `driver` points to a
        // const one.
        StartEmployeeJob(*FindById(state_.employees, driver->id), EmployeeJob::Delivery, state_.courierRemaining,
                         school);
    } else {
        Spend(CourierFee);
    }
    return Say(Copy::CourierSent(SchoolNames[school]));
}

// The courier reaches the school halfway through the round trip.
bool Simulation::ProcessCourierTrip() {
    // A school of -1 means that no trip is under way.
    if (state_.courierSchool < 0) return false;
    const bool arrives = !state_.courierDeliveryAttempted && CourierArrivalRemaining() <= 0;
    if (arrives) {
        // Set whether or not the school takes the food, so a refused delivery is not tried again
        // and the food rides back.
        state_.courierDeliveryAttempted = true;
        const bool delivered = DeliverBatches(state_.courierSchool, state_.courierCargo, state_.courierUnsafeApproved);
        if (state_.employeeCourierId > 0) state_.employeeCourierDeliverySucceeded = delivered;
    }
    const bool returns = state_.courierRemaining <= 0;
    if (returns) EndCourierTrip();
    return arrives || returns;
}

void Simulation::EndCourierTrip() {
    // Undelivered food returns to the packed meals, even if it came from the vehicle. The employee
    // fields are left alone, because ReturnEmployeeCourier still needs them to credit the driver.
    MoveAll(state_.courierCargo, state_.packed);
    state_.courierRemaining = 0;
    state_.courierTripDuration = 0;
    state_.courierSchool = -1;
    state_.courierDeliveryAttempted = false;
    state_.courierUnsafeApproved = false;
}

void Simulation::ReleaseEmployeeCourier() {
    EmployeeState* driver = FindById(state_.employees, state_.employeeCourierId);
    if (driver && driver->job == EmployeeJob::Delivery) ResetEmployeeJob(*driver);
    state_.employeeCourierId = 0;
    state_.employeeCourierSchool = -1;
    state_.employeeCourierDeliverySucceeded = false;
}

bool Simulation::Recall() {
    if (Intercepted({.action = "courierRecall"}) || state_.dayClosed) return false;
    int portions = 0;
    for (auto* food : state_.FoodLists()) {
        // Counted before the list is cleared, as the total goes into the waste and the message.
        AddCount(portions, Portions(*food));
        food->clear();
    }
    AddCount(state_.wasted, portions);
    state_.packingRemaining = state_.packingDuration = 0;
    // With the packing timer at zero, EndOutdatedJob would record the job as done. Cancelling it
    // here gives the packer no credit for recalled food.
    CancelEmployeePacking();
    EndCourierTrip();
    ReleaseEmployeeCourier();
    return Say(Copy::FoodRecalled(portions));
}

}  // namespace lumora
