/*
 * Gives each employee work that suits their role, follows it and records what was completed.
 * ProcessEmployeeActivities is called around the steps of Tick: it first settles the returned
 * courier and jobs that are over, then lets each employee who can work go on, finish or look for
 * something new. Cooking, packing and delivery follow the kitchen's shared timers, while the other
 * jobs count down on the employee. The work itself runs through the same commands the player uses,
 * such as Cook, Clean and Dispatch, with messages held back.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

constexpr float SweepSeconds = 4;
constexpr float SanitizeSeconds = 7;
constexpr float CarrySeconds = 4;
constexpr float DirtyHygiene = 65;

// A cook stirs while this share of the cooking time remains.
constexpr float StirEarliestShare = 0.5f;
constexpr float StirLatestShare = 0.25f;

// What each level above the first adds.
constexpr float SpeedPerLevel = 0.1f;
constexpr float CookingSkillPerLevel = 2;
constexpr float HygienePerLevel = 3;

int LevelsAboveFirst(int tier) {
    // Levels outside the range count as the nearest valid one, so the first level has no bonus and
    // the result is never negative.
    return Clamp(tier, 1, Simulation::EmployeeMaximumLevel) - 1;
}

/// These jobs last as long as the stove, the packing table or the courier's trip.
bool FollowsSharedTimer(EmployeeJob job) {
    // Their duration already contains the employee's speed when the job starts. StartEmployeeJob
    // uses this to avoid applying it twice.
    return job == EmployeeJob::Cooking || job == EmployeeJob::PackMeals || job == EmployeeJob::Delivery;
}

bool AtPost(const Simulation& kitchen, const EmployeeState& guard) {
    // The list holds the ids of guards who have access. Tick empties it when the service is not
    // open, which leaves no guard at a post.
    return std::ranges::count(kitchen.EmployeeSecurityAccessIds(), guard.id) > 0;
}

}  // namespace

/// Runs a command without a word to the player.
template <class Action>
bool Simulation::QuietEmployeeAction(Action action) {
    // The destructor puts the old value back on every way out, exceptions included. Restoring the
    // old value and not `false` keeps an outer quiet action quiet when calls are nested.
    struct Restore {
        bool& quiet;
        bool before;
        ~Restore() { quiet = before; }
    } restore{employeeActionQuiet_, std::exchange(employeeActionQuiet_, true)};
    return action();
}

EmployeeTask Simulation::EmployeeJobRole(EmployeeJob job) {
    switch (job) {
        case EmployeeJob::Cooking: return EmployeeTask::Cooking;
        case EmployeeJob::CleanLitter:
        case EmployeeJob::Sanitize: return EmployeeTask::Cleaning;
        case EmployeeJob::UnloadSupply: return EmployeeTask::Warehouse;
        case EmployeeJob::LoadMeals:
        case EmployeeJob::PackMeals: return EmployeeTask::Loading;
        case EmployeeJob::SecurityPatrol:
        case EmployeeJob::SecurityRespond: return EmployeeTask::Security;
        case EmployeeJob::None:
        // Both leave the switch and get the Delivery role from the last line, so an idle employee
        // must not be recorded through this method.
        case EmployeeJob::Delivery: break;
    }
    return EmployeeTask::Delivery;
}

float Simulation::EmployeeDurationMultiplier(int tier) {
    // Level 3 needs 1 - 0.1 * 2 = 0.8 of the normal time.
    return 1 - SpeedPerLevel * LevelsAboveFirst(tier);
}

float Simulation::EmployeeDurationMultiplier(const EmployeeState& employee) {
    return EmployeeDurationMultiplier(EmployeeSkillLevel(employee));
}

float Simulation::EmployeeSecurityPatrolGain(int tier) {
    // Level 1 adds 2 points of security per patrol and level 3 adds 3.
    return 2 + 0.5f * LevelsAboveFirst(tier);
}

// ---- A job's life ----

void Simulation::StartEmployeeJob(EmployeeState& employee, EmployeeJob job, float duration, int target) {
    employee.job = job;
    employee.working = true;
    // A sweep of 4 seconds takes 3.6 at a multiplier of 0.9, whereas a packing job keeps the
    // duration it is given.
    employee.taskDuration = FollowsSharedTimer(job) ? duration : duration * EmployeeDurationMultiplier(employee);
    employee.taskRemaining = employee.taskDuration;
    employee.targetId = target;
}

void Simulation::ResetEmployeeJob(EmployeeState& employee) {
    employee.job = EmployeeJob::None;
    employee.working = false;
    // With no time remaining, ProcessEmployee treats the employee as ready to look for work.
    employee.taskRemaining = employee.taskDuration = 0;
    employee.targetId = -1;
}

// A courier on the road finishes the trip.
void Simulation::InterruptEmployeeJob(EmployeeState& employee) {
    if (employee.job != EmployeeJob::Delivery) ResetEmployeeJob(employee);
}

void Simulation::FinishEmployeeJob(EmployeeState& employee, bool completed) {
    // The role comes from the current job, so it has to be recorded before the reset erases that
    // job.
    if (completed) RecordEmployeeJob(employee, EmployeeJobRole(employee.job));
    ResetEmployeeJob(employee);
}

void Simulation::CancelEmployeePacking() {
    for (EmployeeState& employee : state_.employees) {
        if (employee.job == EmployeeJob::PackMeals) ResetEmployeeJob(employee);
    }
}

bool Simulation::JobTaken(EmployeeJob job, std::optional<int> target) const {
    return std::ranges::any_of(state_.employees, [&](const EmployeeState& employee) {
        // Without a target, anyone doing this job counts; with one, only somebody working on that
        // same item.
        return employee.job == job && (!target || employee.targetId == *target);
    });
}

// ---- The scheduler ----

bool Simulation::ProcessEmployeeActivities() {
    if (!ServiceOpen()) return false;
    // The returned driver is released first and can take a new job in this same pass.
    bool changed = ReturnEmployeeCourier();
    // Every job that is over ends before anyone starts a new one. Otherwise a colleague earlier in the roster could
    // restart the stove or the table, or carry off the batch that proves a cook's work, in the same moment.
    for (EmployeeState& employee : state_.employees) changed |= EndOutdatedJob(employee);
    for (EmployeeState& employee : state_.employees) {
        if (EmployeeCanWork(employee)) changed |= ProcessEmployee(employee);
    }
    return changed;
}

bool Simulation::ReturnEmployeeCourier() {
    // An id below 1 means that no employee is driving. A trip still running is left alone.
    if (state_.employeeCourierId < 1 || state_.courierRemaining > 0) return false;
    // The driver brings back the trays of the school just visited. This must come before the
    // release, which clears the school, and finding no trays does not matter.
    QuietEmployeeAction([this] { return CollectTrays(state_.employeeCourierSchool); });
    EmployeeState* driver = FindById(state_.employees, state_.employeeCourierId);
    // Credit depends on the delivery, not on the trip: a driver whose food was refused gets none.
    if (driver && state_.employeeCourierDeliverySucceeded) RecordEmployeeJob(*driver, EmployeeTask::Delivery);
    ReleaseEmployeeCourier();
    return true;
}

bool Simulation::EndOutdatedJob(EmployeeState& employee) {
    const auto justCooked = [this](const MealBatch& batch) {
        // FinishCooking stamps a batch with the current time in the same step that empties the
        // stove, so a batch this recent shows that the cooking succeeded.
        return std::abs(batch.cookedAt - state_.elapsed) <= EmployeeTimeTolerance;
    };
    const EmployeeJob job = employee.job;
    if (job == EmployeeJob::Cooking && state_.cookingRemaining <= 0) {
        FinishEmployeeJob(employee, std::ranges::any_of(state_.prepared, justCooked));
    } else if (job == EmployeeJob::PackMeals && state_.packingRemaining <= 0) {
        // Packing that was called off has already been reset by CancelEmployeePacking, so a timer
        // at zero here means finished work.
        FinishEmployeeJob(employee, true);
    } else if ((job == EmployeeJob::SecurityRespond && !IntruderThreatens()) ||
               (job == EmployeeJob::SecurityPatrol && CrimeActive())) {
        // A guard changes task without credit: the response ends when the intruder no longer
        // threatens, and a patrol ends when a crime begins.
        ResetEmployeeJob(employee);
    }
    return employee.job != job;
}

bool Simulation::ProcessEmployee(EmployeeState& employee) {
    switch (employee.job) {
        case EmployeeJob::Cooking:
            // Copied from the stove, because that timer decides when the job is over.
            employee.taskRemaining = state_.cookingRemaining;
            return SecondsUntilStir() <= EmployeeTimeTolerance && QuietEmployeeAction([this] { return Stir(); });
        case EmployeeJob::PackMeals: employee.taskRemaining = state_.packingRemaining; return false;
        case EmployeeJob::Delivery: employee.taskRemaining = state_.courierRemaining; return false;
        case EmployeeJob::None:
        case EmployeeJob::CleanLitter:
        case EmployeeJob::Sanitize:
        case EmployeeJob::UnloadSupply:
        case EmployeeJob::LoadMeals:
        case EmployeeJob::SecurityPatrol:
        case EmployeeJob::SecurityRespond: break;
    }
    // Idle employees also get past this line once their waiting time is up.
    if (employee.taskRemaining > EmployeeTimeTolerance) return false;

    // The argument is evaluated first, so CompleteEmployeeJob still sees the job and its target.
    // Work that turned out pointless is cleared without being recorded.
    FinishEmployeeJob(employee, QuietEmployeeAction([&] { return CompleteEmployeeJob(employee); }));
    // Waiting is needed when there is no work. A timer left at zero would make
    // NextEmployeeEventSeconds return 0 and hold Tick at steps of no length.
    if (!QuietEmployeeAction([&] { return StartAvailableEmployeeJob(employee); }))
        employee.taskRemaining = EmployeePollSeconds;
    return true;
}

// For 20 seconds of cooking, 14 left gives 4 seconds to wait, anything from 10 down to 5 left
// gives 0, and less than 5 left gives NoEvent.
float Simulation::SecondsUntilStir() const {
    const bool tooLate = state_.cookingRemaining < StirLatestShare * state_.cookingDuration - EmployeeTimeTolerance;
    if (state_.stirred || tooLate) return NoEvent;
    return std::max(0.f, state_.cookingRemaining - StirEarliestShare * state_.cookingDuration);
}

float Simulation::NextEmployeeEventSeconds() const {
    float next = NoEvent;
    for (const EmployeeState& employee : state_.employees) {
        if (!EmployeeCanWork(employee)) continue;
        next = std::min(next, employee.taskRemaining);
        // Tick has to stop at the moment for stirring as well, or a long step could carry the
        // batch past it.
        if (employee.job == EmployeeJob::Cooking) next = std::min(next, SecondsUntilStir());
    }
    return next;
}

// ---- Doing the work ----

bool Simulation::NeedsSanitizing() const {
    return state_.hygiene < DirtyHygiene || state_.dirtyTrays > 0;
}

bool Simulation::StaffCanUnload(const SupplyParcel& parcel) const {
    // Parcels elsewhere are not for the staff, and one parcel can be set apart by its id.
    return employeeWarehouseAccess_ && parcel.location == SupplyLocation::Vehicle &&
           parcel.id != employeeExcludedSupplyId_;
}

bool Simulation::StaffCanLoad() const {
    // Loaders hold back while a working courier still has schools to supply, since both draw on
    // the packed meals.
    return employeeLoadingAccess_ && Packed() > 0 && Cargo() < VehicleCapacity() && !PrioritizeEmployeeCourier();
}

// Called when a job's time is up; it counts only if there still was something to do.
bool Simulation::CompleteEmployeeJob(const EmployeeState& employee) {
    const int level = EmployeeSkillLevel(employee);
    switch (employee.job) {
        case EmployeeJob::CleanLitter: return CleanLitter(employee.targetId);
        case EmployeeJob::Sanitize:
            // The need is checked again, as the player may have cleaned in the meantime. Clean
            // also charges its price and fails if the money is short.
            if (!NeedsSanitizing() || !Clean()) return false;
            // Comes on top of what Clean restores: 6 more points at level 3.
            AddScore(state_.hygiene, HygienePerLevel * LevelsAboveFirst(level));
            return true;
        case EmployeeJob::UnloadSupply: {
            const SupplyParcel* parcel = FindSupply(employee.targetId);
            // The parcel may have been unloaded or set apart since the job began, so it is looked
            // up and checked again.
            return parcel && StaffCanUnload(*parcel) && TryUnloadSupply(parcel->id);
        }
        case EmployeeJob::LoadMeals: return StaffCanLoad() && Load();
        case EmployeeJob::SecurityPatrol:
            // A guard who left the post during the patrol earns neither the security points nor a
            // recorded job.
            if (!AtPost(*this, employee)) return false;
            AddScore(state_.security, EmployeeSecurityPatrolGain(level));
            return true;
        case EmployeeJob::SecurityRespond:
            return AtPost(*this, employee) && state_.elapsed < state_.crimeDeadline && StrikeIntruder();
        case EmployeeJob::None:
        case EmployeeJob::Cooking:
        case EmployeeJob::Delivery:
        case EmployeeJob::PackMeals: break;
    }
    // Shared timer jobs are finished by EndOutdatedJob or ReturnEmployeeCourier, and an idle
    // employee has nothing to complete.
    return false;
}

bool Simulation::StartAvailableEmployeeJob(EmployeeState& employee) {
    // Jobs that have begun may still end, but no new one starts once the service time is used up.
    if (ServiceTimeElapsed()) return false;
    switch (employee.task) {
        case EmployeeTask::Cooking: return StartCookingJob(employee);
        case EmployeeTask::Cleaning: return StartCleaningJob(employee);
        case EmployeeTask::Warehouse: return StartWarehouseJob(employee);
        case EmployeeTask::Loading: return StartLoadingJob(employee);
        case EmployeeTask::Delivery: return StartDeliveryJob();
        case EmployeeTask::Security: return StartSecurityJob(employee);
    }
    return false;
}

// A cook takes over a batch that the player started; skill shows only in a batch of the cook's own.
bool Simulation::StartCookingJob(EmployeeState& employee) {
    // One cook at a time looks after the stove.
    if (JobTaken(EmployeeJob::Cooking)) return false;
    if (state_.cookingRemaining <= 0) {
        if (!CanCook() || ProducedPortions() + StovePortions() >= Target() || !Cook()) return false;
        // The right side runs first: the duration is shortened, then the remaining time is set to
        // it. A batch of 20 seconds at 0.9 takes 18, and both values must agree for the stirring
        // progress to start at 0.
        state_.cookingRemaining = state_.cookingDuration *= EmployeeDurationMultiplier(employee);
        const float skill = CookingSkillPerLevel * LevelsAboveFirst(EmployeeSkillLevel(employee));
        // A level 3 cook adds 4 points of quality and takes 4 points off the risk.
        AddScore(state_.cookingBatch->quality, skill);
        AddScore(state_.cookingBatch->risk, -skill);
    }
    StartEmployeeJob(employee, EmployeeJob::Cooking, state_.cookingDuration);
    // Replaces the full time set by StartEmployeeJob, because a batch taken over is already partly
    // cooked.
    employee.taskRemaining = state_.cookingRemaining;
    return true;
}

bool Simulation::StartCleaningJob(EmployeeState& employee) {
    for (const LitterItem& item : state_.litter) {
        // Several cleaners can sweep at once, each on a different item. Sanitizing waits until no
        // litter is left unclaimed.
        if (JobTaken(EmployeeJob::CleanLitter, item.id)) continue;
        StartEmployeeJob(employee, EmployeeJob::CleanLitter, SweepSeconds, item.id);
        return true;
    }
    // The money is checked before starting, so that a cleaner does not spend the whole job only to
    // have Clean refuse it.
    if (!NeedsSanitizing() || state_.cash < CleaningCost || JobTaken(EmployeeJob::Sanitize)) return false;
    StartEmployeeJob(employee, EmployeeJob::Sanitize, SanitizeSeconds);
    return true;
}

bool Simulation::StartWarehouseJob(EmployeeState& employee) {
    for (const SupplyParcel& parcel : state_.supplies) {
        // A parcel that a colleague is already carrying is passed over for the next one.
        if (!StaffCanUnload(parcel) || JobTaken(EmployeeJob::UnloadSupply, parcel.id)) continue;
        StartEmployeeJob(employee, EmployeeJob::UnloadSupply, CarrySeconds, parcel.id);
        return true;
    }
    return false;
}

bool Simulation::StartLoadingJob(EmployeeState& employee) {
    // Speed applies only to packing that this employee starts. Packing already under way keeps its
    // duration and is merely taken over below.
    if (CanPack() && Pack()) state_.packingRemaining = state_.packingDuration *= EmployeeDurationMultiplier(employee);
    if (state_.packingRemaining > 0 && !JobTaken(EmployeeJob::PackMeals)) {
        StartEmployeeJob(employee, EmployeeJob::PackMeals, state_.packingDuration);
        employee.taskRemaining = state_.packingRemaining;
        return true;
    }
    // Reached when there is nothing to pack or a colleague is at the table, so a second loader can
    // fill the vehicle.
    if (!StaffCanLoad() || JobTaken(EmployeeJob::LoadMeals)) return false;
    StartEmployeeJob(employee, EmployeeJob::LoadMeals, CarrySeconds);
    return true;
}

// `Dispatch` gives the trip to the first free courier of the roster, who need not be the one that looked for work.
bool Simulation::StartDeliveryJob() {
    // Food that counts as unsafe keeps the staff from driving at all; sending it takes an explicit
    // approval through Dispatch.
    if (state_.courierRemaining > 0 || CourierAvailablePortions() == 0 || CourierUnsafeFood()) return false;
    std::optional<int> mostUrgent;
    for (int school = 0; school < SchoolCount; ++school) {
        // The comparison is strict, so among schools with the same deadline the lowest index wins.
        // School 0 is due at 10:30 and comes before the others at 11:00.
        const bool sooner = !mostUrgent || SchoolDeadlineMinute(school) < SchoolDeadlineMinute(*mostUrgent);
        if (sooner && SchoolRemaining(school) > 0) mostUrgent = school;
    }
    return mostUrgent && Dispatch(*mostUrgent);
}

bool Simulation::StartSecurityJob(EmployeeState& employee) {
    if (!AtPost(*this, employee)) return false;
    if (!CrimeActive()) {
        // One guard patrols at a time; a second one at a post stays idle until there is an
        // intruder.
        if (JobTaken(EmployeeJob::SecurityPatrol)) return false;
        StartEmployeeJob(employee, EmployeeJob::SecurityPatrol, EmployeeSecurityPatrolSeconds);
        return true;
    }
    // Nobody sets out after an intruder who is already fleeing or whose deadline has passed.
    if (state_.crimeFleeing || state_.elapsed >= state_.crimeDeadline || JobTaken(EmployeeJob::SecurityRespond))
        return false;
    StartEmployeeJob(employee, EmployeeJob::SecurityRespond, EmployeeSecurityResponseSeconds, state_.crimeKind);
    return true;
}

}  // namespace lumora
