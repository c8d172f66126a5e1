/*
 * Pins down which saved games ValidSave accepts and how a Simulation updates an older one. Most
 * tests take a game from a fixture, alter a few members of its JSON through Changed or of the
 * GameState directly, and ask ValidSave for a verdict. Limits are tested from both sides, with a
 * value that just passes beside one that just fails. The OlderSave tests first require the old
 * record to be valid as it stands and then look at what the Simulation made of it.
 */
#include "rules/SaveCheck.h"

#include <gmock/gmock.h>

#include "support/rules/Kitchens.h"

namespace lumora {
namespace {

using testing::ElementsAre;

/// Employee 5 is 5 seconds into a trip of 24, and the packer is at the table.
GameState GameWithTrip() {
    // The cases on courier trips further down depend on this moment, so another tick length would
    // shift their limits.
    Simulation kitchen(GameWithStaff());
    kitchen.Tick(14.5f);
    return kitchen.State();
}

/// `change` is a JSON object that is read over the game.
GameState Changed(GameState state, std::string_view change) {
    // Only top-level members are exchanged, each as a whole: a list or object in the change
    // replaces the old one and is not merged with it. The result passes through ReadGameState like
    // any save from disk.
    Json json = ToJson(state);
    const Json members = Json::Parse(change);
    for (const auto& [key, value] : members.AsObject()) json.Set(key, value);
    return ReadGameState(json.ToString());
}

// Places count from 1, hence the index place - 1. A new key changes the total of 107 and moves the
// places of the keys after it, so both need adjusting here.
TEST(SaveFile, ListsEveryKeyInItsFixedOrder) {
    const Json json = Json::Parse(WriteGameState(NewGame(), JsonStyle::Indented));
    const Json::Object& members = json.AsObject();
    ASSERT_EQ(members.size(), 107u);
    for (const auto& [place, key] : {std::pair{1, "version"},
                                     {17, "cash"},
                                     {44, "delivered"},
                                     {75, "litter"},
                                     {99, "cookingBatch"},
                                     {107, "report"}}) {
        EXPECT_EQ(members[place - 1].first, key);
    }
}

TEST(SaveFile, WithoutItsVersionOrAListThatEveryVersionWroteIsRejected) {
    const Json::Object members = ToJson(NewGame()).AsObject();
    // Each call starts from the full list of members, so one key is missing at a time. Reading
    // must cope with the gap without throwing; the refusal is left to ValidSave.
    const auto without = [&](std::string_view key) {
        Json::Object others = members;
        std::erase_if(others, [&](const auto& member) { return member.first == key; });
        return ReadGameState(Json(others).ToString());
    };
    for (const char* key : {"version", "delivered", "returned", "schoolIncidents", "stock", "prepared", "cargo",
                            "courierCargo", "weekScores", "litter"}) {
        EXPECT_FALSE(ValidSave(without(key))) << key;
    }
    EXPECT_TRUE(ValidSave(without("supplies"))) << "older versions kept no parcels";
}

TEST(SaveCheck, AcceptsEveryFixture) {
    // The braces deduce one common type, so a fixture listed here has to be a function without
    // parameters that returns a GameState.
    for (const auto game : {NewGame, GameWithStock, GameWithLoadedVan, GameWithIntruder, GameAfterPoisoning,
                            GameAfterFirstDay, GameClosedForGood, GameWithStaff, GameWithTrip}) {
        EXPECT_TRUE(ValidSave(game()));
    }
}

// In each row the first text must pass and the second must fail when read over the same game. For
// example, a trip of 24 seconds is half done at 12 seconds remaining: a delivery already attempted
// is possible at 12 and impossible at 12.01. Likewise school 4 is the last of five counted from 0,
// so courierSchool 5 is refused.
TEST(SaveCheck, DrawsTheLineBetweenPossibleAndImpossibleRecords) {
    constexpr auto TwoSchools = R"("delivered":[0,0],"returned":[0,0],"schoolIncidents":[0,0])";
    // Lists for two schools pass in a new game but no longer with ruloLevel 2. This is a plain
    // character pointer, so the row below has to wrap its addition in std::string to join the two.
    const struct {
        GameState (*game)();
        std::string accepted;
        std::string rejected;
    } cases[]{
        {NewGame, TwoSchools, TwoSchools + std::string(R"(,"ruloLevel":2)")},
        {NewGame, R"("ruloLevel":0,"levelPending":2)", R"("ruloLevel":2,"levelPending":4)"},
        {NewGame, R"("environmentClockSaved":true)", R"("environmentClockSaved":true,"environmentHour":24)"},
        {NewGame, R"("supplies":null)", R"("stock":null)"},
        {NewGame, R"("litter":null,"securityStatsInitialized":false)", R"("litter":null)"},
        {NewGame, R"("cargo":[{"quantity":1,"quality":110}])", R"("cargo":[{"quantity":1,"quality":110.5}])"},
        {NewGame, R"("cargo":[{"quantity":1,"expiresAt":480}])", R"("cargo":[{"quantity":1,"expiresAt":300}])"},
        {NewGame, R"("cookingBatch":{"menu":9})", R"("cookingBatch":{"quantity":1,"menu":9})"},
        {NewGame, R"("stock":[{"quantity":120,"boughtDay":1}])", R"("stock":[{"quantity":121,"boughtDay":1}])"},
        {NewGame, R"("stock":[{"ingredient":3,"quantity":1,"boughtDay":1}])",
         R"("stock":[{"ingredient":4,"quantity":1,"boughtDay":1}])"},
        {NewGame, R"("delivered":[5,5,0,0,0])", R"("delivered":[5,4,1,0,0])"},
        {NewGame, R"("courierSchool":4)", R"("courierSchool":5)"},
        {NewGame, R"("onboardingStage":3,"onboardingEnabled":true)", R"("onboardingStage":3)"},
        {NewGame, R"("studentTargetPending":20)", R"("studentTargetPending":50)"},
        {NewGame, R"("protestClock":9000)", R"("protestClock":-1)"},
        {NewGame, R"("viralPoints":9,"serviceViralPoints":9)", R"("viralPoints":9)"},
        {GameWithIntruder, R"("crimeHits":2,"crimeFleeing":true)", R"("crimeHits":1,"crimeFleeing":true)"},
        {GameAfterPoisoning, R"("incidents":2)", R"("incidents":0)"},
        {GameAfterFirstDay, R"("cash":0)", R"("day":2)"},
        {NewGame, R"("cash":200000000000000000)", R"("cash":200000000000000001)"},
        {NewGame, R"("development":200000000000000000)", R"("development":9223372036854775807)"},
        {NewGame, R"("expenses":200000000000000000)", R"("expenses":1000000000000000000)"},
        {GameAfterFirstDay, R"("wasted":1)", R"("deliveryIncomePaid":0)"},
        {GameWithTrip, R"("courierTripDuration":25)", R"("courierTripDuration":26)"},
        {GameWithTrip, R"("courierRemaining":14,"courierTripDuration":15)",
         R"("courierRemaining":14,"courierTripDuration":14)"},
        {GameWithTrip, R"("courierRemaining":12,"courierDeliveryAttempted":true)",
         R"("courierRemaining":12.01,"courierDeliveryAttempted":true)"},
        {GameWithTrip, R"("nextEmployeeId":7)", R"("nextEmployeeId":6)"},
    };
    for (const auto& [game, accepted, rejected] : cases) {
        // The rows hold bare members, and the braces that make them a JSON object are added here.
        EXPECT_TRUE(ValidSave(Changed(game(), "{" + accepted + "}"))) << accepted;
        EXPECT_FALSE(ValidSave(Changed(game(), "{" + rejected + "}"))) << rejected;
    }
    // The report is a nested object that Changed could only replace whole, so the one figure is
    // set directly. A loss may be as large as MaxMoney but not larger by one.
    GameState closed = GameAfterFirstDay();
    closed.report->netIncome = -Simulation::MaxMoney;
    EXPECT_TRUE(ValidSave(closed));
    closed.report->netIncome = -Simulation::MaxMoney - 1;
    EXPECT_FALSE(ValidSave(closed));
}

TEST(SaveCheck, RejectsImpossibleEmployees) {
    // Each fault is applied alone to the last employee of a fresh game, so a refusal can be traced
    // to it. Id 1 is already taken by the first employee, and one more completed job makes the
    // total disagree with the counts per role.
    const std::function<void(EmployeeState&)> faults[]{
        [](auto& guard) { guard.name = " "; },
        [](auto& guard) { guard.id = 1; },
        [](auto& guard) { guard.accruedWages = 48'001.5; },
        [](auto& guard) { guard.jobsCompleted += 1; },
        [](auto& guard) { guard.working = true; },
        [](auto& guard) { guard.taskRemaining = std::nanf(""); },
        [](auto& guard) {
            // Five entries are not wrong for everyone: the last test of this file accepts them for
            // the first employee. For this one they are refused.
            guard.roleLevels = {1, 1, 1, 1, 1}, guard.roleJobsCompleted = {0, 0, 0, 0, 0};
        },
        [](auto& guard) { guard.job = EmployeeJob::Sanitize, guard.working = true, guard.taskDuration = 7; },
    };
    for (const auto& fault : faults) {
        GameState state = GameWithStaff();
        fault(state.employees.back());
        EXPECT_FALSE(ValidSave(state)) << WriteJson(state.employees.back());
    }
}

// The record lacks many newer keys, has lists for two schools and keeps counters at values that
// can't be used as they are. Creating the Simulation has to fill these gaps without making the
// record invalid.
TEST(OlderSave, IsAcceptedAndBroughtUpToDate) {
    const GameState older = ReadGameState(R"({
        "version": 1, "day": 4, "elapsed": 90, "cash": 1000, "ruloLevel": 0, "security": 0, "nextLitterSpawn": 0,
        "delivered": [3, 0], "returned": [0, 0], "schoolIncidents": [0, 0], "weekScores": [], "stock": [], "cargo": [],
        "prepared": [{"quantity": 10, "quality": 80, "cookedAt": 50}], "courierCargo": [],
        "supplies": [{"id": 9, "quantity": 5, "boughtDay": 4}], "nextSupplyId": 5,
        "courierRemaining": 6, "courierSchool": 0, "courierDeliveryAttempted": true,
        "employeeCourierId": 2, "employeeCourierSchool": 0, "nextEmployeeId": 3,
        "employees": [{"id": 2, "name": "Budi", "task": 4, "jobsCompleted": 23, "accruedWages": 12.5}]
    })");
    ASSERT_TRUE(ValidSave(older));

    const Simulation kitchen(older);
    const GameState& state = kitchen.State();
    // The updated record is what gets saved next, so it has to pass the same check as the old one.
    EXPECT_TRUE(ValidSave(state));
    EXPECT_EQ(state.ruloLevel, 1);
    EXPECT_EQ(state.dailyStudentTarget, 40);
    EXPECT_EQ(kitchen.NextStudentMilestone(), 50);
    EXPECT_THAT(state.delivered, ElementsAre(3, 0, 0, 0, 0));
    // 1,000 in the save plus 3 portions at 10,000 each.
    EXPECT_EQ(state.cash, 31'000) << "the three portions had not been paid yet";
    EXPECT_THAT(state.packed, ElementsAre(MealBatch{.quantity = 10, .quality = 80, .cookedAt = 50, .expiresAt = 290}));
    // A parcel with id 9 exists, so the saved counter of 5 would in time hand out 9 again; it
    // moves to one past the highest id.
    EXPECT_EQ(state.nextSupplyId, 10);
    EXPECT_EQ(state.security, 90);
    // The spawn time of 0 had already passed at 90 seconds, and the new one lies 18 seconds ahead.
    EXPECT_EQ(state.nextLitterSpawn, 108);
    // The 23 jobs are credited to task 4 and give level 3 there, while the other roles start at 1.
    EXPECT_THAT(state.employees[0].roleLevels, ElementsAre(1, 1, 1, 1, 3, 1));
    EXPECT_EQ(state.courierTripDuration, 24);
    EXPECT_TRUE(state.employeeCourierDeliverySucceeded);
    EXPECT_TRUE(state.legacyEmployeePayroll);
}

TEST(OlderSave, WithFiveRolesGainsTheSixth) {
    GameState state = GameWithStaff();
    // Levels and job counts are both cut to five entries, and the existing levels must survive
    // when the sixth is appended at 1.
    state.employees[0].roleLevels = {2, 1, 1, 1, 1};
    state.employees[0].roleJobsCompleted = {0, 0, 0, 0, 0};
    ASSERT_TRUE(ValidSave(state));
    EXPECT_THAT(Simulation(state).Employee(1)->roleLevels, ElementsAre(2, 1, 1, 1, 1, 1));
}

}  // namespace
}  // namespace lumora
