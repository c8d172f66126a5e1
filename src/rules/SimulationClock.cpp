/*
 * Turns real time into simulated time and moves the kitchen forward from one event to the next.
 * TickRealSeconds scales real seconds by speed and day length and hands them to Tick. Tick asks
 * NextEventSeconds for the nearest deadline, lets AdvanceTime run the timers down to it, then
 * settles protests, packing, cooking, the courier and the staff, so a long step does not jump over
 * a deadline in between. Holding the daily event spends its time through Tick too.
 */
#include <fmt/format.h>

#include "rules/RecordTools.h"
#include "rules/SaveCheckGroups.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

constexpr int MinutesPerDay = 24 * 60;
constexpr double ClockMinutesPerSecond = MinutesPerDay / Simulation::DayDuration;
constexpr int FastestSpeed = 5;

constexpr float EventEarliestSecond = 65;
constexpr float EventDuration = 35;
constexpr int EventCost = 30'000;
constexpr float EventRescheduleTrust = 2;

// `fmod` keeps the sign of its input, so a negative hour is moved up by one cycle. Narrowing to
// float can round a value just below the limit up to it, and the last line turns that into 0.
float WrapHour(double hour) {
    const double remainder = std::fmod(hour, Simulation::ServiceHours);
    const auto wrapped = static_cast<float>(remainder < 0 ? remainder + Simulation::ServiceHours : remainder);
    return wrapped < Simulation::ServiceHours ? wrapped : 0;
}

}  // namespace

float Simulation::ServiceStartHour() const {
    return state_.serviceClockSaved ? state_.serviceStartHour : DefaultServiceStartHour;
}

float Simulation::ConfiguredDayLengthMinutes() const {
    return state_.serviceClockSaved ? state_.serviceDayLengthMinutes : DefaultDayLengthMinutes;
}

double Simulation::ServiceDurationSeconds() const {
    return ConfiguredDayLengthMinutes() * 60.0;
}

float Simulation::ClockHour() const {
    return WrapHour(ServiceStartHour() + std::max<double>(0, state_.elapsed) * ServiceHours / DayDuration);
}

int Simulation::MinuteAtElapsed(float elapsed) const {
    const float seconds = std::max(0.f, FiniteOr(elapsed, 0));
    return FloorToInt(ServiceStartHour() * 60 + seconds * ClockMinutesPerSecond);
}

std::string Simulation::FormatClockMinute(int minute) {
    // The second modulo brings negative minutes into range: 1500 gives 60 and prints 01:00, while
    // -30 gives 1410 and prints 23:30.
    const int wrapped = (minute % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    return fmt::format("{:02}:{:02}", wrapped / 60, wrapped % 60);
}

float Simulation::RealSecondsForDomainDuration(float seconds) const {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    const double real = ServiceDurationSeconds() * seconds / DayDuration;
    // Capped before the cast, because a double beyond the float range has no defined conversion.
    return static_cast<float>(std::min<double>(real, std::numeric_limits<float>::max()));
}

void Simulation::ConfigureServiceClock(float startHour, float dayLengthMinutes, bool resetForNewDay) {
    if (resetForNewDay || !state_.serviceClockSaved || !ValidClockSave(state_)) {
        // The flag must be set before SetServiceDayLength runs. That method reads the hour back
        // through ServiceStartHour(), which would return the default and overwrite the hour stored
        // here.
        state_.serviceClockSaved = true;
        state_.serviceStartHour = WrapHour(FiniteOr(startHour, DefaultServiceStartHour));
    }
    SetServiceDayLength(dayLengthMinutes);
    RememberServiceClock();
}

void Simulation::SetServiceDayLength(float minutes) {
    // Read before the flag changes, so an unsaved clock stores the default hour and not whatever
    // the field holds.
    state_.serviceStartHour = ServiceStartHour();
    state_.serviceClockSaved = true;
    state_.serviceDayLengthMinutes = std::max(MinimumDayLengthMinutes, FiniteOr(minutes, DefaultDayLengthMinutes));
}

void Simulation::RememberServiceClock() {
    state_.environmentHour = ClockHour();
    state_.environmentClockSaved = true;
}

void Simulation::TickRealSeconds(float deltaSeconds, int speed, bool running) {
    if (!running || !std::isfinite(deltaSeconds) || deltaSeconds <= 0) return;
    // With a day of 10 minutes, 2 real seconds at speed 3 are 6 / 600 = 0.01 of a day. The next
    // line caps one call at a whole day.
    const double days = static_cast<double>(deltaSeconds) * Clamp(speed, 1, FastestSpeed) / ServiceDurationSeconds();
    Tick(static_cast<float>(std::min(1.0, days) * DayDuration));
    RememberServiceClock();
}

void Simulation::Tick(float seconds) {
    if (!ServiceOpen()) {
        employeeSecurityAccessIds_.clear();
        return;
    }
    if (!std::isfinite(seconds) || seconds <= 0) return;
    UpdateOnboarding();
    // Idle staff get work before the first step is measured, so their job times already count in
    // NextEventSeconds.
    ProcessEmployeeActivities();

    float budget = std::min(seconds, DayDuration - state_.elapsed);
    while (budget > 0) {
        const float step = std::min(budget, NextEventSeconds());
        if (step > 0) AdvanceTime(step);
        budget -= step;

        bool changed = ProcessDueProtests();
        // Runs before the staff are processed, because EndOutdatedJob looks for the batch that
        // FinishCooking has just put down.
        if (!OperationalClosure()) changed |= CompleteTimedActivities();
        if (OperationalClosure()) return NormalizeAfterClosure();
        changed |= ProcessEmployeeActivities();
        UpdateOnboarding();
        // A step of zero leaves the budget as it was. If nothing changed either, the next round
        // would be the same and the loop would not end.
        if (step <= 0 && !changed) return;
    }
}

float Simulation::NextEventSeconds() const {
    float next = NextEmployeeEventSeconds();
    if (state_.cookingRemaining > 0) next = std::min(next, state_.cookingRemaining);
    if (state_.packingRemaining > 0) next = std::min(next, state_.packingRemaining);
    // On the way out the next courier event is the arrival at the school, on the way back the end
    // of the trip.
    if (state_.courierRemaining > 0)
        next = std::min(next, CourierReturning() ? state_.courierRemaining : CourierArrivalRemaining());
    // What waits for a clock that stands still comes no nearer.
    if (FreezeOnboardingServiceClock()) return next;
    return std::min({next, NextProtestEventSeconds(), NextEmployeeSecurityEventSeconds()});
}

void Simulation::AdvanceTime(float seconds) {
    const float before = state_.elapsed;
    // While onboarding holds the service clock, `elapsed` stands still but the work timers below
    // go on running.
    if (!FreezeOnboardingServiceClock()) {
        state_.elapsed = std::min(DayDuration, before + seconds);
        AdvanceProtestClock(seconds);
    }
    // The float clock rounds every step. Paying for what it really moved makes a full day earn exactly a day's wage.
    AdvanceEmployees(seconds, static_cast<double>(state_.elapsed) - before);
    for (float* timer : {&state_.cookingRemaining, &state_.packingRemaining, &state_.courierRemaining}) {
        *timer = std::max(0.f, *timer - seconds);
    }
    TickEnvironment(before);
}

bool Simulation::CompleteTimedActivities() {
    // `|=` makes all three calls whatever the earlier ones return; `||` would skip the rest after
    // the first success.
    bool changed = FinishPacking();
    changed |= FinishCooking();
    changed |= ProcessCourierTrip();
    return changed;
}

// Time stops for good, so whatever ran out in the last step is wound up here.
void Simulation::NormalizeAfterClosure() {
    employeeSecurityAccessIds_.clear();
    // Work that still has time left keeps its timer and its food where they are.
    if (state_.packingRemaining <= 0) {
        FinishPacking();
        CancelEmployeePacking();
    }
    if (state_.courierRemaining <= 0) {
        EndCourierTrip();
        ReleaseEmployeeCourier();
    }
}

int Simulation::EventIndex() const {
    return (state_.day - 1) % static_cast<int>(EventTitles.size());
}

bool Simulation::EventAvailable() const {
    return !OperationalClosure() && state_.day > 1 && state_.elapsed > EventEarliestSecond && !state_.eventHandled;
}

bool Simulation::HandleEvent(bool prioritizeService) {
    if (Intercepted({.action = "handleEvent", .flag = prioritizeService}) || !EventAvailable()) return false;
    if (!prioritizeService && state_.cash < EventCost) return Refuse(Copy::EventMoneyShort);

    // Set before Tick, so the event already counts as handled while its 35 seconds are simulated.
    state_.eventHandled = true;
    if (prioritizeService) {
        AddScore(state_.publicTrust, EventRescheduleTrust);
        return Say(Copy::EventRescheduled);
    }
    Spend(EventCost);
    Tick(EventDuration);
    return Say(Copy::EventHeld);
}

}  // namespace lumora
