/*
 * Moves the surroundings of the kitchen along: hygiene, security and public trust drift with time,
 * while litter and intruders come at set moments. TickEnvironment cuts the passed time at these
 * moments, has AdvanceEnvironment apply the drift up to each and then runs the event. Litter and
 * lost hygiene lower Cleanliness, which in turn costs trust, and CleanLitter wins a little of both
 * back.
 */
#include "rules/RecordTools.h"
#include "rules/Simulation.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::SimulationCopy;

constexpr float StartingSecurity = 90;
constexpr float FirstLitterDelay = 18;
constexpr float ShortestLitterInterval = 25;
constexpr float HygienePerSweep = 0.65f;
constexpr float TrustPerSweep = 0.3f;

// Below these the public starts to lose trust.
constexpr float TrustedCleanliness = 75;
constexpr float TrustedSecurity = 50;

// Drift per second
constexpr float HygieneDecay = 0.007f;
constexpr float TrustLostPerDirtPoint = 0.00018f;
constexpr float TrustLostPerInsecurityPoint = 0.00022f;
constexpr float SecurityRecovery = 0.006f;
constexpr float ProtectedSecurityRecovery = 0.025f;
constexpr float SecurityLostToIntruder = 0.16f;

/// The yard has one spot for each piece of litter, in three rows.
Vec2 LitterSpot(int slot) {
    constexpr int Columns = 6;
    const int row = slot / Columns;
    // Six spots to a row, 2 apart: slot 8 is column 2 of the second row, at (-15.5, 2).
    return {-19.5f + 2 * (slot % Columns), 1 + row};
}

std::optional<Vec2> FreeLitterSpot(std::span<const LitterItem> litter, int firstSlot) {
    // Starts at the wanted slot and wraps round, so each slot is tried once before giving up.
    for (int offset = 0; offset < Simulation::LitterLimit; ++offset) {
        const Vec2 spot = LitterSpot((firstSlot + offset) % Simulation::LitterLimit);
        const auto liesThere = [spot](const LitterItem& item) {
            return std::abs(item.x - spot.x) < 0.1f && std::abs(item.z - spot.y) < 0.1f;
        };
        if (std::ranges::none_of(litter, liesThere)) return spot;
    }
    return std::nullopt;
}

}  // namespace

void Simulation::InitializeEnvironment() {
    // The flag keeps a saved score from being reset to the starting value.
    if (!state_.securityStatsInitialized) state_.security = StartingSecurity;
    state_.securityStatsInitialized = true;
    RepairNextId(state_.litter, state_.nextLitterId);
    // Zero or less stands for no litter planned yet. Left as it is, the first piece would be due
    // at once.
    if (state_.nextLitterSpawn <= 0) state_.nextLitterSpawn = state_.elapsed + FirstLitterDelay;
}

float Simulation::Cleanliness() const {
    // Litter is subtracted here and not from the stored hygiene, so removing a piece lifts the
    // score straight away.
    return ClampScore(state_.hygiene - LitterPenalty * state_.litter.size());
}

int Simulation::DangerLevelFor(float score) {
    if (score >= 75) return 0;
    if (score >= 50) return 1;
    return score >= 25 ? 2 : 3;
}

int Simulation::DangerLevel() const {
    // The worst of the three scores decides: 80, 90 and 40 give level 2.
    return DangerLevelFor(std::min({Cleanliness(), SecurityScore(), state_.publicTrust}));
}

std::string Simulation::LitterName(int kind) {
    switch (kind) {
        case 0: return "Kulit pisang";
        case 1: return "Kaleng bekas";
        case 2: return "Botol plastik";
        default: return "Bungkus makanan";
    }
}

// Catches up from `before` to the present, stopping wherever litter falls or the intruder acts.
void Simulation::TickEnvironment(float before) {
    while (before < state_.elapsed) {
        // The clamp puts an overdue event at `before`, so time does not run backwards, and one
        // beyond the present ends the step at the present.
        const float now = Clamp(std::min(state_.nextLitterSpawn, NextIntruderEventAt()), before, state_.elapsed);
        AdvanceEnvironment(now - before);
        if (now >= state_.nextLitterSpawn) {
            SpawnLitter(now);
            // The next gap is 25 to 40 seconds, taken from the id and the day without a random
            // number: id 3 on day 2 gives 25 + 43 % 16 = 36. It is set even if the yard was full,
            // as the loop would otherwise stay at this moment for good.
            state_.nextLitterSpawn =
                now + ShortestLitterInterval + (7LL * state_.nextLitterId + 11LL * state_.day) % 16;
        }
        if (now >= NextIntruderEventAt()) {
            // Both branches have to move NextIntruderEventAt past `now`, or the loop would not get
            // any further.
            if (state_.crimeTriggered) {
                ResolveCrimeLoss();
            } else {
                TriggerIntruder(now);
            }
        }
        before = now;
    }
}

void Simulation::AdvanceEnvironment(float seconds) {
    // Measured before hygiene and security change, so trust falls by the state at the start of the
    // step. Cleanliness of 65 for 10 seconds costs 10 * 0.00018 * 10 = 0.018 trust.
    const float dirt = std::max(0.f, TrustedCleanliness - Cleanliness());
    const float insecurity = std::max(0.f, TrustedSecurity - SecurityScore());
    AddScore(state_.publicTrust, -(dirt * TrustLostPerDirtPoint + insecurity * TrustLostPerInsecurityPoint) * seconds);
    AddScore(state_.hygiene, -HygieneDecay * seconds);
    // With a crime active but no threat from the intruder, security neither falls nor recovers.
    if (IntruderThreatens()) {
        AddScore(state_.security, -SecurityLostToIntruder * seconds);
    } else if (!CrimeActive()) {
        AddScore(state_.security, (state_.securityPlan > 0 ? ProtectedSecurityRecovery : SecurityRecovery) * seconds);
    }
}

void Simulation::SpawnLitter(float at) {
    if (std::ssize(state_.litter) >= LitterLimit) return;
    // Read before TakeFreeId, which may move the counter on. The 64-bit factors keep large ids
    // from overflowing.
    const auto spot = FreeLitterSpot(state_.litter, (7LL * state_.nextLitterId + 5LL * state_.day) % LitterLimit);
    if (!spot) return;
    const int id = TakeFreeId(state_.litter, state_.nextLitterId);
    const int kind = (std::int64_t{id} + state_.day) % LitterKindCount;
    state_.litter.push_back({.id = id, .kind = kind, .x = spot->x, .z = spot->y, .spawnedAt = at});
    // Announced for the first piece in a clean yard, not for those that join it.
    if (state_.litter.size() == 1) Say(Copy::LitterAppeared);
}

bool Simulation::CleanLitter(int id) {
    if (Intercepted({.action = "cleanLitter", .entityId = id}) || state_.dayClosed) return false;
    const LitterItem* item = FindById(state_.litter, id);
    if (!item) return false;
    // Copied first, because the item is gone after RemoveById.
    const std::string name = LitterName(item->kind);
    RemoveById(state_.litter, id);
    AddScore(state_.hygiene, HygienePerSweep);
    AddScore(state_.publicTrust, TrustPerSweep);
    return Say(Copy::LitterCleaned(name));
}

}  // namespace lumora
