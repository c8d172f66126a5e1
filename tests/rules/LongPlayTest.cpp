#include <gtest/gtest.h>

#include "rules/KitchenBot.h"
#include "rules/SaveCheck.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

constexpr int Days = 30;
constexpr float BusySeconds = 500;  ///< The schools' deadlines have passed by then.
constexpr int FramesPerCheck = 5;
constexpr int FramesPerRoundTrip = 50;

testing::AssertionResult Accepted(const GameState& state) {
    if (ValidSave(state)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rejected: " << WriteGameState(state);
}

testing::AssertionResult Saveable(const GameState& state) {
    const std::string text = WriteGameState(state);
    if (ReadGameState(text) != state) return testing::AssertionFailure() << "changed by saving: " << text;
    return Accepted(state);
}

/// Constant through a day, since money only moves between these.
std::int64_t Books(const GameState& state) {
    return state.cash + state.expenses - state.deliveryIncomePaid;
}

class LongPlay : public testing::TestWithParam<int> {
protected:
    void Command() {
        bot.MoveAbout(*kitchen);
        const GameState before = kitchen->State();
        const KitchenBot::Move move = bot.Play(*kitchen);
        const GameState& after = kitchen->State();
        ASSERT_TRUE(Saveable(after)) << move.name;
        ASSERT_EQ(Books(after), Books(before)) << move.name;
        // Paying with an empty till fails, yet turns accrued wages into debt.
        if (!move.succeeded && before.cash > 0) {
            ASSERT_TRUE(after == before) << move.name << " failed and changed the kitchen";
        }
    }

    /// Leaves the game and resumes it, which must not need any repair that a player could notice.
    void Resume() {
        const GameState saved = kitchen->State();
        kitchen.emplace(ReadGameState(WriteGameState(saved)));
        ASSERT_TRUE(kitchen->State() == saved) << WriteGameState(saved) << '\n' << WriteGameState(kitchen->State());
    }

    void PlayService() {
        const int speed = std::array{1, 3, 5}[random.Next(3)];
        const float frameSeconds = random.Next(2) == 0 ? 1 / 60.f : 1 / 30.f;
        const float closingTime = random.Next(2) == 0 ? Simulation::DayDuration : random.Range(100, 900);
        // On some days the owner turns up late, and whatever the staff cooked has gone off by then.
        const float breakFrom = random.Range(20, 200);
        const float breakUntil = random.Next(3) == 0 ? breakFrom + 500 : 0;

        for (int frame = 0; kitchen->ServiceOpen() && kitchen->State().elapsed < closingTime && !HasFatalFailure();
             ++frame) {
            const bool hitch = random.Next(500) == 0;
            const float seconds = hitch ? 1 / 3.f : frameSeconds * random.Range(0.95f, 1.05f);
            kitchen->TickRealSeconds(seconds, speed, true);
            if (frame % FramesPerCheck != 0) continue;
            ASSERT_TRUE(frame % FramesPerRoundTrip == 0 ? Saveable(kitchen->State()) : Accepted(kitchen->State()));

            const float now = kitchen->State().elapsed;
            if (now > breakFrom && now < breakUntil) continue;
            const float commandsPerRealSecond = now < BusySeconds + breakUntil ? 1.5f * speed : 0.05f * speed;
            if (random.NextFloat() < commandsPerRealSecond * frameSeconds * FramesPerCheck) Command();
            if (random.Next(3000) == 0) Resume();
        }
    }

    /// Lean days bring wage debts; rich ones let the kitchen grow to its last level within the month.
    void DealFortune() {
        GameState& state = kitchen->State();
        const bool lean = random.Next(4) == 0;
        state.cash = lean ? random.Next(150'000) : 3'000'000;
        state.development += 300'000;
        if (!lean && state.day > 5) {
            state.publicTrust = 80;
            ++state.successfulDays;
        }
    }

    Random random{GetParam()};
    KitchenBot bot{GetParam() + 1000};
    std::optional<Simulation> kitchen{std::in_place};
};

TEST_P(LongPlay, EveryMomentOfAMonthCanBeSavedAndResumed) {
    kitchen->ConfigureServiceClock(7, 30, true);
    kitchen->EnableOnboarding();
    GameState lastQuietMorning = kitchen->State();
    for (int day = 1; day <= Days; ++day) {
        if (kitchen->ViralLevel() == 0) lastQuietMorning = kitchen->State();
        DealFortune();
        ASSERT_NO_FATAL_FAILURE(PlayService());

        kitchen->CloseDay();
        ASSERT_TRUE(Saveable(kitchen->State()));
        for (int command = 0; command < 20; ++command) ASSERT_NO_FATAL_FAILURE(Command());
        if (!kitchen->NextDay()) {
            // Closed for good: the month goes on with an earlier save.
            lastQuietMorning.day = day + 1;
            lastQuietMorning.weekScores.clear();
            kitchen.emplace(lastQuietMorning);
        }
        ASSERT_TRUE(Saveable(kitchen->State()));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongPlay, testing::Values(1, 2));

}  // namespace
}  // namespace lumora
