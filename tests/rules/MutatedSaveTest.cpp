/*
 * Damages valid saved games one spot at a time and expects each result either to be refused by
 * Load or to survive up to two days of play. Damaged makes the broken copies of a game's JSON,
 * TryEveryMutation puts the Fillings into the hole that a copy may have, and PlayOn drives
 * whatever Load still accepts. Two further tests cut a save short and push the counters of a game
 * to their limits.
 */
#include <gtest/gtest.h>

#include "core/Text.h"
#include "rules/KitchenBot.h"
#include "rules/SaveCheck.h"
#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

// The hole goes in as a JSON string and is replaced together with its quotes, so a filling such as
// null or [] lands as bare JSON and not as text.
constexpr auto Hole = "@";
// Raw JSON tokens: wrong types, small numbers, the edges of int and of 64-bit integers, a value
// near the top of float and, with 1e999, one beyond double. None may equal the quoted hole,
// because TryEveryMutation takes unchanged text as the sign of a copy without a hole.
constexpr std::array Fillings{"null",
                              "true",
                              "false",
                              "\"x\"",
                              "[]",
                              "{}",
                              "[null]",
                              "0",
                              "-1",
                              "1",
                              "7",
                              "0.5",
                              "1e-40",
                              "2147483646",
                              "2147483647",
                              "-2147483648",
                              "9223372036854775807",
                              "3e38",
                              "1e999"};

/// Every copy of `json` that lacks one of its members, at any depth, or has a hole in place of one value.
std::vector<Json> Damaged(const Json& json) {
    // A scalar yields just this one copy, while {"a":1} yields three: the hole, {"a":hole} and {}.
    std::vector<Json> copies{Hole};
    if (json.IsArray()) {
        for (std::size_t index = 0; index < json.AsArray().size(); ++index) {
            Json::Array items = json.AsArray();
            // Damaged runs once, before the loop writes to the slot, and each round overwrites the
            // same slot, so a copy differs from the original in a single element.
            for (const Json& item : Damaged(items[index])) {
                items[index] = item;
                copies.emplace_back(items);
            }
            // The slot holds a damaged item by now, but that is the one erased; the next index
            // starts from a new copy.
            items.erase(items.begin() + index);
            copies.emplace_back(items);
        }
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.AsObject()) {
            for (const Json& member : Damaged(value)) copies.emplace_back(json).Set(key, member);
            Json::Object others = json.AsObject();
            // The init capture gives the lambda a plain reference, as some compilers refuse to
            // capture a structured binding by name. It refers to json, so erasing from others
            // leaves it valid.
            std::erase_if(others, [&name = key](const auto& member) { return member.first == name; });
            copies.emplace_back(others);
        }
    }
    return copies;
}

// Unparsable text and a record that breaks the rules both give nullopt. An exception other than
// JsonError escapes and fails the test.
std::optional<GameState> Load(const std::string& text) {
    try {
        GameState state = ReadGameState(text);
        if (ValidSave(state)) return state;
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

/// Fails by throwing, crashing, never returning or waking a sanitizer.
void PlayOn(const GameState& state, KitchenBot& bot) {
    // An accepted record can also arrive from the online service, so that way in is tried too. The
    // router does nothing but must be set, since an offline kitchen ignores such a record.
    Simulation online;
    online.SetOnlineCommandRouter([](const OnlineSimulationCommand&) {});
    online.ApplyAuthoritativeOnlineState(state);
    DescribeKitchen(online);

    Simulation kitchen(state);
    for (int day = 0; day < 2; ++day) {
        for (int turn = 0; turn < 10; ++turn) {
            bot.MoveAbout(kitchen);
            bot.Play(kitchen);
            kitchen.Tick(5);
        }
        DescribeKitchen(kitchen);
        // A mismatch leaves just this function: the caller goes on with the next filling, and the
        // test still counts as failed.
        ASSERT_EQ(kitchen.CloseDay().day, state.day + day);
        if (!kitchen.NextDay()) break;
    }
}

/// Stove, packing table and courier are all busy, and an accident is still to be settled.
GameState GameInFullSwing() {
    Simulation kitchen(GameWithStaff());
    GrantStaffAccess(kitchen);
    kitchen.Tick(19);
    kitchen.Buy(Ingredient::Ayam, 5);
    kitchen.ReportPedestrianCollision(3, 5);
    for (const int id : {2, 3}) kitchen.FireEmployee(id);
    return kitchen.State();
}

GameState ReportOfAPoisoning() {
    Simulation kitchen(GameAfterPoisoning());
    kitchen.CloseDay();
    // Each litter entry would add its own damaged copies, most of them tried with all the
    // fillings, so the list is held to one.
    kitchen.State().litter.resize(1);
    return kitchen.State();
}

void TryEveryMutation(const GameState& original) {
    ASSERT_TRUE(ValidSave(original));
    KitchenBot bot(7);
    int accepted = 0;
    int rejected = 0;
    for (const Json& copy : Damaged(ToJson(original))) {
        const std::string damaged = copy.ToString();
        for (const char* filling : Fillings) {
            const std::string text = ReplaceAll(damaged, Json(Hole).ToString(), filling);
            const auto state = Load(text);
            ++(state ? accepted : rejected);
            if (state) {
                ASSERT_NO_THROW(PlayOn(*state, bot)) << text;
            }
            // A copy that lost a member has no hole, so the other fillings would repeat the same
            // text.
            if (text == damaged) break;
        }
    }
    // Guards against a run that proves little because nearly everything is refused or nearly
    // everything passes.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(rejected, accepted);
}

TEST(MutatedSave, OfAWorkingKitchenIsRejectedOrPlaysOn) {
    TryEveryMutation(GameInFullSwing());
}

TEST(MutatedSave, WithAProtestIsRejectedOrPlaysOn) {
    TryEveryMutation(GameAfterPoisoning());
}

TEST(MutatedSave, WithAReportIsRejectedOrPlaysOn) {
    TryEveryMutation(ReportOfAPoisoning());
}

TEST(TruncatedSave, IsRejectedWhereverItEnds) {
    const std::string text = WriteGameState(GameWithStock());
    for (std::size_t length = 0; length < text.size(); length += 3)
        EXPECT_FALSE(Load(text.substr(0, length))) << length;
    EXPECT_FALSE(Load("{}"));
    EXPECT_TRUE(Load(text));
}

TEST(ExtremeSave, StaysValidWithEveryCounterAtItsLimit) {
    constexpr int Most = std::numeric_limits<int>::max();
    GameState state = GameWithStaff();
    state.cash = state.development = state.expenses = Simulation::MaxMoney;
    state.stoveLevel = state.coolerLevel = state.driverLevel = state.packingLevel = state.nextEmployeeId = Most - 1;
    state.nextSupplyId = state.nextLitterId = state.wasted = state.dirtyTrays = state.incidents = Most;
    state.successfulDays = state.securityLoss = state.employeeWagesPaid = Most;
    // Total and role count rise together, since a total that disagrees with the roles makes the
    // record invalid.
    state.employees[0].jobsCompleted = state.employees[0].roleJobsCompleted[0] = Most;
    state.dailyStudentTarget = Simulation::MaxStudentTarget;
    for (StockLot& lot : state.stock) lot.quantity = Simulation::MaxStudentTarget - 20;
    ASSERT_TRUE(ValidSave(state));

    Simulation kitchen(state);
    KitchenBot bot(3);
    for (int turn = 0; turn < 1500; ++turn) {
        bot.MoveAbout(kitchen);
        const KitchenBot::Move move = bot.Play(kitchen);
        kitchen.Tick(1);
        ASSERT_TRUE(ValidSave(kitchen.State())) << move.name << ' ' << WriteGameState(kitchen.State());
    }
    const DayReport& report = kitchen.CloseDay();
    EXPECT_GE(report.served, Simulation::MaxStudentTarget / Simulation::SchoolCount);
    EXPECT_EQ(report.netIncome, report.income - Simulation::MaxMoney) << "the figures of a day never wrap";
    EXPECT_TRUE(ValidSave(kitchen.State()));
}

}  // namespace
}  // namespace lumora
