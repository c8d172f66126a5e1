#include <gmock/gmock.h>

#include "audio/GameAudio.h"
#include "control/CameraRig.h"
#include "control/RouteGuidance.h"
#include "control/VanDriving.h"
#include "core/Files.h"
#include "engine/physics/CharacterController.h"
#include "online/MultiplayerGuardPresentation.h"
#include "region/FacilityLayout.h"
#include "support/game/OnlineGame.h"
#include "support/game/service/SolvePuzzle.h"
#include "support/rules/Kitchens.h"
#include "tablet/OwnerPages.h"
#include "text/PlayerTextOwner.h"

namespace lumora::test {
namespace {

using engine::Key;
using testing::SizeIs;

/// Budi is signed in, in the middle of an offline game that every test must get back untouched.
class OnlinePlayTest : public testing::Test, public OnlineGame {
protected:
    // Equality is exact and covers the address of the simulation: the very same object must come
    // back, not an equal copy, with positions unchanged to the last bit.
    struct OfflineGame {
        const Simulation* sim;
        GameState state;
        Vec3 owner, van;
        float yaw;
        int speed;
        bool paused;
        std::string saveFile;

        bool operator==(const OfflineGame&) const = default;
    };

    OnlinePlayTest() {
        SignIn();
        Resume(GameWithStaff());
        Park({-30, 0, -6}, 90);
        Stand({-20, 0, -3}, FacilityLayout::RuloCenter);
        // Speed and pause are moved off the values they had, so a return that merely resets them
        // differs from the record. The record is taken last, after everything has been placed.
        Game().ToggleSpeed();
        Game().TogglePause();
        offline = Observe();
    }

    OfflineGame Observe() {
        // The values follow the order of the struct's fields. Owner and van have the same type, so
        // swapping them would still compile.
        return {&Sim(),
                State(),
                World().Player().Position(),
                World().Van().Position(),
                Game().Cameras().yaw,
                Game().Speed(),
                Game().Paused(),
                ReadFile(Game().SavePath())};
    }
    void ExpectOfflineGame() {
        EXPECT_FALSE(Game().OnlineKitchen() || Game().OnlineVisiting());
        EXPECT_TRUE(Observe() == offline);
        EXPECT_TRUE(World().Controller().Enabled());
        EXPECT_TRUE(World().Employees().EmployeeBody(State().employees.front().id)->ActiveSelf());
        EXPECT_EQ(Online().Figures().Count(), 0u);
    }

    OnlinePlay& Online() { return Game().Online(); }
    int Heard(VisitCue cue) { return Game().Audio()->Visits().PlayedVisitCueCount(cue); }
    void EnterKitchen() {
        Online().StartOnlineKitchen();
        Settle();
    }
    // Counts requests as they reached the service, in order of arrival. A command sent twice
    // appears twice, even if it took effect once.
    std::vector<KitchenCommandRequest> Sent(std::string_view action) {
        std::vector<KitchenCommandRequest> commands;
        for (const ServiceRequest& request : service.Requests("/kitchen/action")) {
            const auto command = ReadJson<KitchenCommandRequest>(request.body);
            if (command.action == action) commands.push_back(command);
        }
        return commands;
    }

    /// On the keys, steering by the service's position of the visitor.
    void WalkTo(Vec3 goal) {
        SetKey(Key::W, true);
        const auto arrived = [&] {
            // Fetched anew on each pass, since an answer may replace the visit. Forward is where
            // the camera looks, so turning it towards the goal every time corrects the course
            // until the service's position is within 0.6.
            const VisitSession& visit = *Client().View().Visit;
            const Vec3 way = Flat(goal) - Vec3(visit.visitorX, 0, visit.visitorZ);
            Game().Cameras().yaw = YawOf(way);
            return Length(way) < 0.6f;
        };
        EXPECT_TRUE(WaitUntil(arrived, 60));
        SetKey(Key::W, false);
        Wait(0.5f);
    }
    void RobTheDesk() {
        // The visitor is moved on the service's side only. The poll has to bring the new place to
        // the game before E is pressed, or the key would act where the visitor stood before.
        service.World()->Account("budi").visit->PlaceVisitor(FacilityLayout::ThiefDeskStand);
        AwaitPoll();
        Tap(Key::E);
        SolvePuzzle(Client());
        Settle();
    }

    OfflineGame offline;
};

TEST_F(OnlinePlayTest, TheSaveButtonOfAnOnlineKitchenWritesNothingAndPointsToTheAccount) {
    EnterKitchen();
    // Removes the notice left from entering, so the one read below can only come from the save
    // button.
    UI().Notices().Clear();
    ShowOffice(UI());
    ASSERT_TRUE(Press(PlayerText::Owner::Save));
    EXPECT_EQ(Notice(), PlayerText::Owner::SavedOnline);
    EXPECT_EQ(ReadFile(Game().SavePath()), offline.saveFile);
}

TEST_F(OnlinePlayTest, DrivingAnOnlineKitchensVanChargesNothingThatTheServiceWouldTakeBack) {
    EnterKitchen();
    const std::int64_t cash = State().cash;
    Game().Driving().Seat(true);
    Park({-30, 0, -6}, 90);
    const Vec3 start = World().Van().Position();
    SetKey(Key::W, true);
    // The frame limit ends the loop if the van gets stuck, and the distance check after it then
    // fails. Cash is compared in every frame because a charge undone by the next answer would no
    // longer show at the end.
    for (int frame = 0; frame < 2000 && FlatDistance(World().Van().Position(), start) < 120; ++frame) {
        Step();
        ASSERT_EQ(State().cash, cash) << "after " << FlatDistance(World().Van().Position(), start) << " m";
    }
    SetKey(Key::W, false);
    EXPECT_GE(FlatDistance(World().Van().Position(), start), 120);
    Online().ReturnFromOnlineKitchen();
}

TEST_F(OnlinePlayTest, AWholeDayIsPlayedThroughTheService) {
    EnterKitchen();
    EXPECT_EQ(Notice(), "RULO online aktif · progres tersimpan di akun.");
    EXPECT_LT(FlatDistance(World().Van().Position(), FacilityLayout::VanHomeBay), 0.1f);
    std::int64_t income = 0;
    // Adds up the payments themselves. A difference in cash would also contain the basket and
    // other costs of the day.
    const Subscription paid = Sim().DeliveryPaid.Connect([&](std::int64_t amount, int, int) { income += amount; });

    Sim().BuyBasket();
    EXPECT_THAT(State().supplies, SizeIs(0)) << "bought before the service said so";
    Settle();
    for (const SupplyParcel& parcel : State().supplies) {
        Sim().TryLoadSupply(parcel.id);
        Sim().TryUnloadSupply(parcel.id);
    }
    Sim().Cook();
    ASSERT_TRUE(WaitUntil([&] { return Sim().Prepared() == 10; }, 30));
    Sim().Pack();
    ASSERT_TRUE(WaitUntil([&] { return Sim().Packed() == 10; }, 30));
    Sim().Load();
    Settle();

    // The first ticket is for the nearest school and the second for the one that the guidance leads to.
    for (const bool guided : {false, true}) {
        // Guidance is pointed at the school that has received nothing yet: if the first trip
        // served school0, it leads to school1. The delivery still goes to whichever school the
        // ticket names.
        if (guided) Game().Navigation().StartNavigation(Sim().SchoolReceived(0) > 0 ? "school1" : "school0");
        Wait(2);
        Sim().Deliver(Client().Kitchen()->deliveryTicketSchool);
        Settle();
    }
    EXPECT_THAT(Sent("beginDelivery"), SizeIs(2));
    // Ten portions were packed, and both trips together must pay for each exactly once.
    EXPECT_EQ(income, 10 * Simulation::PortionPayment);

    Game().Driving().Seat(true);
    Park({-30, 0, -6}, 90);
    // Puts the service's clock one second before closing time. The closed day lasts for many
    // frames, yet exactly one closeDay request may be sent.
    service.World()->Account("budi").kitchen.Sim().State().elapsed = Simulation::DayDuration - 1;
    ASSERT_TRUE(WaitUntil([&] { return State().dayClosed; }, 30));
    Settle();
    EXPECT_THAT(Sent("closeDay"), SizeIs(1));
    EXPECT_TRUE(Game().InVehicle());
    EXPECT_TRUE(UI().ModalOpen()) << "the day's report";

    Game().NextDay();
    Settle();
    EXPECT_EQ(State().day, 2);
    EXPECT_TRUE(Game().Playing() && !Game().InVehicle());
    EXPECT_LT(FlatDistance(World().Player().Position(), FacilityLayout::PlayerSpawn), 0.5f);

    Online().ReturnFromOnlineKitchen();
    ExpectOfflineGame();
}

TEST_F(OnlinePlayTest, AVisitorRobsTheDeskAndEscapesWithTheLoot) {
    const std::int64_t balance = Client().View().Stats->balance;
    Visit("sari");
    ASSERT_TRUE(Game().OnlineVisiting());
    EXPECT_FALSE(World().Employees().EmployeeBody(State().employees.front().id)->ActiveSelf());
    EXPECT_EQ(Online().Figures().Count(), 1u) << "the guard, and nobody for the player";
    Game().ReturnToMenu();
    EXPECT_EQ(Notice(), "Keluar dari lokasi kunjungan terlebih dahulu.");
    UI().CloseModal();

    WalkTo(FacilityLayout::ThiefDeskStand);
    EXPECT_LT(Distance(World().Player().Position(), FacilityLayout::ThiefDeskStand), 1.5f);
    Tap(Key::E);
    ASSERT_TRUE(Client().LocalPuzzle().Playing());
    SolvePuzzle(Client());
    Settle();
    const std::int64_t loot = Client().View().Visit->provisionalLoot;
    // With a loot of zero the balance check further down would hold even if nothing were paid out.
    ASSERT_GT(loot, 0);

    WalkTo(FacilityLayout::MultiplayerVisitExitPoint);
    Client().LeaveVisit();
    Settle();
    EXPECT_EQ(Notice(), "Berhasil keluar · " + Rupiah(loot) + " masuk saldo online.");
    EXPECT_EQ(Client().View().Stats->balance, balance + loot);
    for (const VisitCue cue : {VisitCue::Footstep, VisitCue::Drawer, VisitCue::TapSuccess, VisitCue::SafeExit}) {
        EXPECT_GT(Heard(cue), 0) << static_cast<int>(cue);
    }
    ExpectOfflineGame();
}

TEST_F(OnlinePlayTest, TwoBlowsSendAThiefBackToTheOnlineKitchenEmptyHanded) {
    EnterKitchen();
    Visit("sari");
    RobTheDesk();
    service.World()->Account("budi").visit->PlaceGuard(FacilityLayout::ThiefDeskStand + Axis::Forward * 3.f);
    ASSERT_TRUE(WaitUntil([&] { return Notice() == "Terkena pukulan 1/2 · segera menjauh!"; }, 10));
    // Belongs to a figure of the running visit and must not be used after the expulsion, when the
    // figures are gone.
    const auto& guard = *Online().Figures().Find("guard:satpam-p-budi")->Get<MultiplayerGuardPresentation>();
    EXPECT_TRUE(guard.HasRig());
    EXPECT_GT(guard.LastStrikeUnixMs(), 0);
    Step(10);
    Photograph("guard-strikes");

    ASSERT_TRUE(WaitUntil([&] { return !Game().OnlineVisiting(); }, 10));
    EXPECT_EQ(Notice(), "Dua pukulan · kamu dikeluarkan. Uang curian tetap di RULO pemilik.");
    EXPECT_EQ(Heard(VisitCue::Detected), 1);
    // Answers repeat the last blow until a new one falls, so counting two hits and one detection
    // shows that none is played again.
    EXPECT_EQ(Heard(VisitCue::Hit), 2);
    EXPECT_EQ(Heard(VisitCue::Expelled), 1);
    EXPECT_TRUE(Game().OnlineKitchen());
    EXPECT_EQ(State().cash, MultiplayerRules::InitialKitchenBalance);

    Online().ReturnFromOnlineKitchen();
    ExpectOfflineGame();
}

TEST_F(OnlinePlayTest, ATokenRejectedMidVisitReturnsToTheOfflineGame) {
    EnterKitchen();
    Visit("sari");
    RobTheDesk();
    // The service now refuses the next request. Nobody leaves the visit or the kitchen by hand, so
    // the sign-out itself has to undo both layers and restore the offline game.
    service.World()->Account("budi").tokens.clear();
    ASSERT_TRUE(WaitUntil([&] { return !Client().SignedIn(); }, 10));
    EXPECT_EQ(Client().Status(), "Sesi berakhir. Masuk kembali.");
    ExpectOfflineGame();
}

TEST_F(OnlinePlayTest, VisitorsShowInTheHostsKitchenWhileTheStaffStepAside) {
    service.World()->Account("budi").kitchen.Replace(GameWithStaff());
    EnterKitchen();
    const auto staffShown = [&] {
        return World().Employees().EmployeeBody(State().employees.front().id)->ActiveSelf();
    };
    {
        const auto world = service.World();
        world->BeginVisit(world->Account("wayan"), "p-budi");
        world->Account("wayan").visit->PlaceVisitor({-13.6f, 0, 8.5f});
        world->Account("wayan").visit->PlaceGuard({-12.2f, 0, 9});
    }
    AwaitPoll();
    Step();
    const engine::Node* guest = Online().Figures().Find("guest:p-wayan");
    ASSERT_NE(guest, nullptr);
    // Across the floor the figure stands exactly where the visitor was placed, but 0.2 higher than
    // the height given there.
    EXPECT_EQ(guest->Position(), Vec3(-13.6f, 0.2f, 8.5f));
    EXPECT_EQ(guest->GetBelow<engine::WorldText>()->Text(), "Warung Wayan");
    EXPECT_FALSE(staffShown());
    Photograph("visitors");

    VisitPresentation& presentation = Online().Presentation();
    EXPECT_TRUE(presentation.MultiplayerExitPathClear({-13, 0, 20}, FacilityLayout::MultiplayerVisitExitPoint));
    EXPECT_FALSE(presentation.MultiplayerExitPathClear(FacilityLayout::ThiefDeskStand, {-13, 0, 1.5f}));

    service.World()->Account("wayan").visit->Exit();
    AwaitPoll();
    EXPECT_EQ(Online().Figures().Count(), 0u);
    EXPECT_TRUE(staffShown());
}

TEST_F(OnlinePlayTest, HostileAnswersAreTamedOrPassedOver) {
    // Spoils a copy of the latest genuine answer, so everything except the changed fields stays
    // believable. The path must be the one being polled at that moment: /state normally,
    // /visits/input during a visit.
    const auto answerPoll = [&](const std::string& path, auto spoil) {
        AwaitPoll();
        MultiplayerStateResponse answer = *Client().State();
        spoil(answer);
        service.Next(path, ServiceAnswer{200, WriteJson(answer)});
        AwaitPoll();
    };
    answerPoll("/state", [](auto& answer) { answer.kitchen->stateJson = "{}"; });
    Online().StartOnlineKitchen();
    EXPECT_EQ(Notice(), "Data RULO online belum dapat dimuat.");
    ExpectOfflineGame();

    // A sound answer has to replace the spoilt one first, or entering would be refused again.
    AwaitPoll();
    EnterKitchen();
    answerPoll("/state", [&](auto& answer) {
        GameState forged = State();
        forged.selectedMenu = 99;
        answer.kitchen->stateJson = WriteGameState(forged);
    });
    EXPECT_EQ(State().selectedMenu, 0);
    answerPoll("/state", [](auto& answer) {
        answer.notice = std::string(100'000, 'x');
        answer.receipts = {{INT64_MAX, INT32_MAX, 77}, {INT64_MAX, INT32_MAX, -1}, {INT64_MIN, -1, 0}};
    });
    // The notice of 100,000 letters is cut to 399 and an ellipsis, 400 characters in all.
    EXPECT_EQ(Notice(), std::string(399, 'x') + "…");

    Visit("sari");
    answerPoll("/visits/input", [](auto& answer) {
        answer.serverNowUnixMs = INT64_MAX;
        // Still a finite float, but its square overflows to infinity. A distance computed from it
        // could spoil the player's position, which is checked for that below.
        answer.visit->visitorX = 3e38f;
        answer.visit->challenge->expiresAtUnixMs = INT64_MIN;
        answer.visit->guards = {{.x = -3e38f, .headingDegrees = 3e38f, .lastStrikeUnixMs = 1}};
        for (int i = 0; i < 5000; ++i) answer.visit->guests.push_back({std::to_string(i), std::string(500, 'W')});
    });
    Step();
    EXPECT_LE(Online().Figures().Count(), 17u);
    EXPECT_TRUE(IsFinite(World().Player().Position()));

    // Signs out in the middle of the visit, with the forged values still in place, and must still
    // give back the untouched offline game.
    Client().Logout();
    ExpectOfflineGame();
}

}  // namespace
}  // namespace lumora::test
