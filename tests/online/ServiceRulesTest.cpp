/*
 * Pins down the rules of online theft with plain values and no client: puzzle boards grown from a
 * seed, day and loot arithmetic, the life of one attempt and the victim's shared budget. Times are
 * passed in as milliseconds, so no test waits. The attempt tests reuse the solution of seed 1,
 * which ties them to the board test above them. The final test runs two threads on one budget.
 */
#include <thread>

#include <gmock/gmock.h>

#include "online/LocalHexPuzzle.h"
#include "online/MultiplayerRules.h"

namespace lumora {
namespace {

namespace Rules = MultiplayerRules;
using testing::ElementsAre;

constexpr std::array SolutionOfSeed1{5, 4, 4, 1, 4, 5, 2};

TEST(HexPuzzle, SeedsGiveTheBoardsThatTheServiceExpects) {
    const LocalHexPuzzle first(1), seventh(7);
    EXPECT_EQ(first.GetSolutionRotations(), SolutionOfSeed1);
    EXPECT_THAT(first.GetRotations(), ElementsAre(4, 5, 1, 5, 4, 1, 0));
    for (int cell = 0; const int ports : {8, 40, 5, 20, 34, 24, 32}) EXPECT_EQ(first.GetPorts(cell++), ports);
    EXPECT_EQ(first.ConnectedCellCount(), 1);
    EXPECT_EQ(first.ConnectedPortPairCount(), 1);
    EXPECT_THAT(seventh.GetSolutionRotations(), ElementsAre(5, 2, 4, 3, 4, 2, 0));
    EXPECT_THAT(seventh.GetRotations(), ElementsAre(0, 1, 0, 1, 2, 1, 4));
    // This seed would leave the generator at zero.
    EXPECT_NE(LocalHexPuzzle(-1640531527).GetSolutionRotations(), LocalHexPuzzle::Rotations{});
}

TEST(HexPuzzle, EveryBoardStartsUnsolvedAndYieldsToItsSolution) {
    for (int seed = -500; seed < 500; ++seed) {
        LocalHexPuzzle board(seed);
        ASSERT_FALSE(board.IsSolved()) << seed;
        for (int cell = 0; const int wanted : board.GetSolutionRotations()) {
            // Taking off two full turns makes the amount negative for every cell, so Rotate has to
            // wrap it: from 5 to 2 it is 2 - 5 - 12 = -15, which is 3 turns modulo 6.
            board.Rotate(cell, wanted - board.GetRotation(cell) - 12);
            ++cell;
        }
        ASSERT_TRUE(board.IsSolved()) << seed;
        // Seven cells need at least six joins to hang together.
        ASSERT_EQ(board.ConnectedPortPairCount(), 6) << seed;
    }
}

TEST(HexPuzzle, MalformedInputIsRefused) {
    // Each list is the solution of seed 1 with one flaw. The -1 and the 7 equal the right 5 and 1
    // modulo 6, so they are refused only if the range is checked before any wrapping.
    for (const std::vector<int>& rotations : std::vector<std::vector<int>>{
             {}, {5, 4, 4, 1, 4, 5}, {5, 4, 4, 1, 4, 5, 2, 0}, {-1, 4, 4, 1, 4, 5, 2}, {5, 4, 4, 7, 4, 5, 2}}) {
        EXPECT_FALSE(LocalHexPuzzle::ValidateSolution(1, rotations));
    }
    EXPECT_THROW(LocalHexPuzzle(1).Rotate(7, 1), std::out_of_range);
    EXPECT_THROW(LocalHexPuzzle(1).HasPort(0, -1), std::out_of_range);
}

TEST(ServiceRules, DaysTurnAtMidnightInJakartaAndGuardsCutTheLoot) {
    // Jakarta is seven hours ahead of UTC, so its midnight falls at 17:00 UTC, 61,200,000 ms into
    // the day. Asked at that very instant, the next midnight is a whole day later.
    EXPECT_EQ(Rules::WibDayKey(61'199'999), "19700101");
    EXPECT_EQ(Rules::WibDayKey(61'200'000), "19700102");
    EXPECT_EQ(Rules::NextWibDayUnixMs(0), 61'200'000);
    EXPECT_EQ(Rules::NextWibDayUnixMs(61'200'000), 147'600'000);

    // A twentieth of the balance, 60,000, loses a quarter per level; levels below 0 count as 0 and
    // those above 3 as 3.
    for (int level = -1; const int loot : {60'000, 60'000, 45'000, 30'000, 15'000, 15'000}) {
        EXPECT_EQ(Rules::SecurityAdjustedLoot(1'200'000, level++), loot);
    }
    // 50,001 * 3 / 4 is 37,500.75, and the fraction is dropped.
    EXPECT_EQ(Rules::SecurityAdjustedLoot(1'000'020, 1), 37'500);
    EXPECT_EQ(Rules::SecurityAdjustedLoot(-5, 0), 0);
    EXPECT_EQ(Rules::SecurityAdjustedLoot(INT64_MAX, 0), INT64_MAX / 20);
}

TEST(ServiceRules, MovementAndVisitTimeCannotBeStretched) {
    EXPECT_NEAR(Rules::NormalizeMovement(1, 1)->x, 0.7071f, 1e-4f);
    EXPECT_FALSE(Rules::NormalizeMovement(1.01f, 0) || Rules::NormalizeMovement(0, NAN));
    EXPECT_EQ(Rules::MovementStepSeconds(3), 0.25);
    // An infinite step yields no movement at all, not the 0.25 cap.
    EXPECT_EQ(Rules::MovementStepSeconds(-1) + Rules::MovementStepSeconds(INFINITY), 0);
    EXPECT_EQ(Rules::RemainingVisitSeconds(1500) + Rules::RemainingVisitSeconds(-5), 0);
}

TEST(TheftAttempt, OnlyASolvedAndUnexpelledAttemptIsSecured) {
    const MultiplayerTheftAttempt fresh("c", 1, 1000, 9000);
    MultiplayerTheftAttempt attempt = fresh;
    EXPECT_FALSE(attempt.TrySecureAtExit(true, 2000));
    EXPECT_FALSE(attempt.TrySolve("d", SolutionOfSeed1, 2000));
    EXPECT_FALSE(attempt.TrySolve("c", SolutionOfSeed1, 999));
    // The end of the window is already too late, just as 999 is too early.
    EXPECT_FALSE(attempt.TrySolve("c", SolutionOfSeed1, 9000));
    EXPECT_FALSE(attempt.TrySolve("c", LocalHexPuzzle(1).GetRotations(), 2000));
    EXPECT_TRUE(attempt.TrySolve("c", SolutionOfSeed1, 2000));
    EXPECT_TRUE(attempt.ApplyGuardContact(3000));
    // A blow within 2000 ms of the last counted one is ignored and does not restart that wait, or
    // the one at 5000 would be ignored as well.
    EXPECT_FALSE(attempt.ApplyGuardContact(4999));

    // A copy takes the second blow, so the original goes on with one.
    MultiplayerTheftAttempt caught = attempt;
    EXPECT_TRUE(caught.ApplyGuardContact(5000));
    EXPECT_FALSE(caught.LootProvisional() || caught.TrySecureAtExit(true, 6000));

    EXPECT_FALSE(attempt.TrySecureAtExit(false, 6000));
    EXPECT_TRUE(attempt.TrySecureAtExit(true, 6000));
    EXPECT_FALSE(attempt.TrySecureAtExit(true, 7000));

    MultiplayerTheftAttempt interrupted = fresh;
    interrupted.ApplyGuardContact(1500);
    EXPECT_FALSE(interrupted.TrySolve("c", SolutionOfSeed1, 8000));
    EXPECT_THROW(MultiplayerTheftAttempt("c", 1, 5, 5), std::invalid_argument);
}

TEST(TheftBudget, AReservationCountsOnceAndWhatIsNotMovedComesBack) {
    VictimTheftBudget budget("20261009", 1200);
    // The cap is a twentieth of 1200. Asking again under the same id returns the same 60 without
    // reserving more.
    EXPECT_EQ(budget.TryReserve("a", 100), 60);
    EXPECT_EQ(budget.TryReserve("a", 100), 60);
    EXPECT_FALSE(budget.TryReserve("b", 1));
    EXPECT_TRUE(budget.Release("a"));
    // A released id is spent, though its money is free for others.
    EXPECT_FALSE(budget.TryReserve("a", 100));

    EXPECT_EQ(budget.TryReserve("b", 60), 60);
    // A refused settlement leaves the reservation open for the next call.
    EXPECT_FALSE(budget.TrySettle("b", false, 40, 100));
    EXPECT_EQ(budget.TrySettle("b", true, 40, 100), 40);
    EXPECT_FALSE(budget.TrySettle("b", true, 40, 100));
    EXPECT_EQ(budget.Remaining(), 20);
}

TEST(TheftBudget, ThievesSideBySideNeverPassTheCap) {
    VictimTheftBudget budget("20261009", 100'000);
    std::atomic<std::int64_t> taken = 0;
    const auto rob = [&](std::string thief) {
        // One thread alone asks for 6000, more than the cap, so the budget runs out however the
        // two interleave.
        for (int i = 0; i < 2000; ++i) taken += budget.TryReserve(thief + std::to_string(i), 3).value_or(0);
    };
    { const std::jthread first(rob, "a"), second(rob, "b"); }
    // Leaving the block above joined both threads, so the sum is final.
    EXPECT_EQ(taken, budget.Cap());
}

}  // namespace
}  // namespace lumora
