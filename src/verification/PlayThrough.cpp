// The script of the run: a first game whose guide is skipped, then a second that is played through its first day, and
// the start of day two, resumed once as saved and once from the backup of a damaged save.

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "control/GameController.h"
#include "control/Interactions.h"
#include "control/OnboardingGuide.h"
#include "control/StartupDiagnostics.h"
#include "control/VanDriving.h"
#include "core/Files.h"
#include "core/Text.h"
#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/render/Camera.h"
#include "rules/GameState.h"
#include "tablet/FrontEnd.h"
#include "tablet/OwnerPages.h"
#include "tablet/Screens.h"
#include "text/PlayerTextDaily.h"
#include "text/PlayerTextFrontEnd.h"
#include "text/PlayerTextOnboarding.h"
#include "text/PlayerTextOwner.h"
#include "ui/GameUI.h"
#include "ui/Onboarding.h"
#include "verification/PrototypeVerification.h"
#include "verification/VerificationSnapshot.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

using Verification = PrototypeVerification;
namespace FrontEnd = PlayerText::FrontEnd;
namespace Guide = PlayerText::OnboardingCopy;

// Limits both loops in CookPackAndLoad(): a kitchen that makes no headway fails a check on the
// 65th batch or packing turn instead of hanging the frame.
constexpr int MostBatches = 64;

constexpr auto Scope =
    "Scope: actual native rendering and Canvas pointer callbacks. Long travel is positioned. Remaining paid ingredient "
    "parcels use TryLoadSupply/TryUnloadSupply; cooking/packing use bounded production ticks. This does not claim a "
    "timed manual driving or human usability test.";
constexpr auto AndroidTimes =
    "Android save integrity checks preserve exact modification timestamps. Read-access timestamps are not rewritten "
    "because Android external-storage metadata setters can truncate the other timestamp.";

/// Every portion of the day that has been cooked, wherever it is now.
int Cooked(const Simulation& sim) {
    // Counting just the prepared portions would call for more batches as soon as some move on.
    // With a target of 100, 60 prepared and 40 packed make 100, so no further batch is due.
    return sim.Prepared() + sim.Packed() + sim.Packing() + sim.Cargo() + sim.InTransit() + sim.Served();
}

std::vector<int> SortedParcelIds(const GameState& state) {
    // Sorted, so that two lists compare equal whatever order the state keeps its parcels in: 3, 1,
    // 2 and 2, 3, 1 both give 1, 2, 3.
    std::vector<int> ids;
    for (const SupplyParcel& parcel : state.supplies) ids.push_back(parcel.id);
    std::ranges::sort(ids);
    return ids;
}

bool GuideShown(GameUI& ui) {
    return OnboardingPanel::Wanted(ui.Game()) && ui.Hud().ActiveInHierarchy();
}

}  // namespace

Sequence Verification::Run() {
    GameController& game = game_;
    // Both helpers look their object up at each use, because the game can be given another
    // simulation while the script runs; a reference held across Begin() could point at the old
    // one.
    const auto sim = [&game]() -> Simulation& { return game.Sim(); };
    const auto state = [&game]() -> GameState& { return game.State(); };

    // The fresh main menu
    const double startupDeadline = waitingSince_ + StartupSeconds;
    while (!game.StartupReady() && !game.StartupFailed() && Now() < startupDeadline) co_yield Pause::Frame;
    // The wait above ends on success, on failure or at the deadline, and only success passes here.
    // When AwaitStartup() begins the run after 300 seconds, the deadline counted from
    // waitingSince_ is already over, so a start-up that is still not ready fails at once.
    Check(game.StartupReady() && !game.StartupFailed() && !game.Started(),
          "Complete production world reaches its fresh main menu before the fixture.");
    report_.startupMilliseconds = game.Diagnostics().TotalMilliseconds;
    Note(Scope);
    // Taken before the two settings below are changed, so it records the values the player had. If
    // the run stops earlier, snapshot_ stays null and Finish() has nothing to put back.
    snapshot_ = std::make_unique<Snapshot>(game);
    if (engine::Platform::Name() == "Android") Note(AndroidTimes);
    game.App().SetRunsInBackground(true);
    game.App().SetSleepTimeout(engine::ScreenSleep::Never);
    co_await SampleFrames(MenuSampleSeconds);

    // Has to precede the first click: it turns the screen controls on, holds preference writes and
    // disables the input devices, so that a stray touch or key does not disturb the script.
    snapshot_->Begin();
    GameUI& ui = game.UI();
    ShowWelcome(ui);
    co_await Capture("00-ready-menu");

    // A first new game, whose guide is skipped
    co_await Click(FrontEnd::NewGame);
    // The button's label depends on whether a save exists, for instance from an earlier run, so
    // either kind of start has to be handled.
    co_await Click(game.HasSave() ? FrontEnd::StartNewGame : FrontEnd::StartFirstDay);
    Check(sim().OnboardingActive() && ui.ActiveModalTitle() == Guide::HelpTitle,
          "New-game production buttons opt into the first-delivery introduction.");
    co_await Capture("01-introduction");
    co_await Click(Guide::Start);
    Check(!ui.ModalOpen() && GuideShown(ui), "Introduction opens the live guide.");
    co_await Click(Guide::Skip);
    Check(ui.ActiveModalTitle() == Guide::SkipTitle, "Skip opens the production confirmation.");
    co_await Click(Guide::KeepLearning);
    Check(sim().OnboardingActive(), "Cancelling skip keeps the guide active.");
    // The same label serves twice: the first press opens the confirmation, the second accepts it.
    co_await Click(Guide::Skip);
    co_await Click(Guide::Skip);
    Check(state().onboardingSkipped && !sim().OnboardingActive(), "Confirmed skip restores normal service.");
    game.Save();
    game.Begin(true);
    Check(state().onboardingSkipped && !ui.ModalOpen(), "Save/resume preserves a skipped guide.");
    game.ReturnToMenu();
    // The skipped game has just been saved, so the menu now offers the label for replacing a save,
    // and the choice made for the first game is not needed.
    co_await Click(FrontEnd::NewGame);

    // The second, played through the guide
    co_await Click(FrontEnd::StartNewGame);
    co_await Click(Guide::Start);
    co_await Movement();

    report_.target = sim().Target();
    Check(sim().Target() > 0 && sim().ActiveSchools() == 2 &&
              sim().CurrentOnboardingStage() == OnboardingStage::BuyIngredients,
          "Real analog movement and touch look advance the current two-school beginner day.");
    Check(game.FirstPerson() && !game.World().Camera().orthographic,
          "Owner camera is first person in actual native player rendering.");
    ShowShop(ui);
    // Cash and price are read before the purchase, which changes the cash. With 900 in hand and a
    // basket of 250, 650 must be left; 400 would mean a double charge.
    const std::int64_t cash = state().cash;
    const std::int64_t price = sim().BasketPrice();
    co_await Click(PlayerText::Owner::BuyBasket);
    Check(state().cash == cash - price && sim().WarehouseUsed() == 0 && !state().supplies.empty(),
          "Real basket button charges the current target once and creates paid physical parcels.");
    co_await Capture("02-paid-order");
    co_await Click(PlayerText::SuppliesCopy::CollectOrder);

    const std::vector<int> parcels = SortedParcelIds(state());
    game.Save();
    game.Begin(true);
    // The cash is compared with the same figure as before the save, so a resume that charged again
    // or refunded would fail. Equal ids show that the parcels are the ones already paid for.
    Check(!game.SaveError() && sim().CurrentOnboardingStage() == OnboardingStage::PickupSupply &&
              SortedParcelIds(state()) == parcels && state().cash == cash - price,
          "Continue preserves paid parcel IDs, money and pending-pickup tutorial without replaying introduction.");
    co_await TransferPaidSupplies(parcels);
    Check(sim().CanCook() && sim().Stock(Ingredient::Beras) == sim().Target() &&
              sim().CurrentOnboardingStage() == OnboardingStage::Cook,
          "All paid basket stock reaches the warehouse and unlocks the actual recipe.");
    co_await Capture("03-stock-ready");
    CookPackAndLoad();
    co_await Capture("04-distribution-ready");

    // Driving and deliveries
    Place(game.World().Van().Position() + Axis::Right * 2.f);
    game.Driving().ToggleVehicle();
    Check(state().inVehicle && game.World().Driving().VehicleOccupied(),
          "Owner boards the actual parked distribution vehicle.");
    co_await Driving();
    co_await DeliverToSchools();

    // Trays are counted per school, so they are summed: 60 and 40 returned meet a target of 100.
    const int returned = std::accumulate(state().returned.begin(), state().returned.end(), 0);
    Check(
        sim().Served() == sim().Target() && returned == sim().Target() && sim().Cargo() == 0 && state().incidents == 0,
        "Both schools receive the full fresh target and every tray returns without an illness incident.");
    game.Driving().ToggleVehicle();
    Check(!state().inVehicle, "Stopped owner can leave the distribution vehicle.");
    InteractAt("clean");
    Check(state().dirtyTrays == 0 && sim().Cleanliness() >= 90,
          "Actual cleaning interaction washes trays and restores hygiene.");
    ShowOffice(ui);
    co_await Capture("07-full-day-budget");

    // The close of the day, day two, a resume and a recovery
    co_await Click(PlayerText::Owner::CloseDay);
    co_await Click(PlayerText::ReportCopy::End);
    // The report is tested before it is read through, so a day that closed without one fails the
    // check instead of being dereferenced.
    Check(state().dayClosed && state().report && state().report->served == sim().Target() &&
              state().report->leftovers == 0,
          "Real evaluation buttons close a full day with exact coverage and zero leftovers.");
    co_await Capture("08-full-day-report");
    co_await Click(PlayerText::ReportCopy::NextDay(2));

    Check(state().day == 2 && !state().dayClosed && sim().Served() == 0 && !sim().OnboardingActive(),
          "Report starts the second day with reset service and no forced tutorial.");
    game.Save();
    Check(!game.SaveError() && game.SavePath().string().ends_with(GameController::VerificationSaveName),
          "Runtime save remains isolated from player progress.");
    // Kept for both loads that follow: the plain resume and the recovery must each come back to
    // this sum.
    const std::int64_t dayTwoCash = state().cash;
    game.Begin(true);
    Check(state().day == 2 && state().cash == dayTwoCash && !ui.ModalOpen(),
          "Continue restores genuine second-day economy and gameplay.");
    game.Save();
    // Checked before the primary is damaged; without a backup the load below would have nothing to
    // recover from.
    Check(FileExists(WithSuffix(game.SavePath(), ".bak")), "A valid backup exists before verification-only damage.");
    WriteFile(game.SavePath(), "{broken-save");
    game.Begin(true);
    // The file itself is read again, because right values in the game alone would not show that
    // the primary was written anew.
    Check(state().day == 2 && state().cash == dayTwoCash &&
              GameController::ValidSave(ReadGameState(ReadFile(game.SavePath()))),
          "Damaged verification primary recovers from backup and repairs a valid primary.");
    ui.CloseToOwner();
    co_await Capture("09-resumed-day-two");

    // Must come before Finish(): Restore() rewrites files that differ, which would hide a change
    // the run made to the player's save. It throws by itself, so it needs no Check().
    snapshot_->RequireNormalUnchanged();
    // Logged errors do not stop the script when they occur; they gather in errors_ and end it
    // here.
    Check(errors_.empty(), "No runtime error, assertion or exception during the complete native player fixture.");
}

/// Cooks the day's target batch by batch, stirring each once, packs it and loads the van, all in one frame. The run
/// ticks the rules through the waits.
void Verification::CookPackAndLoad() {
    GameController& game = game_;
    Simulation& sim = game.Sim();
    GameState& state = game.State();

    // Ends once at least the target is cooked, so an oversized last batch also leaves the loop,
    // and the equality after it catches that. For a target of 120 and batches of 50 the counts go
    // 50, 100 and must then reach 120, not 150.
    for (int batch = 1; Cooked(sim) < sim.Target(); ++batch) {
        Check(batch <= MostBatches && sim.CanCook(),
              fmt::format("Current stock and capacity permit cooking batch {}.", batch));
        const int before = sim.Prepared() + sim.Packed() + sim.Cargo();
        InteractAt("cook");
        Check(state.cookingRemaining > 0, fmt::format("Cook interaction starts timed batch {}.", batch));
        // The guide is still active here, so service time has to stand still although the cooking
        // timer runs on the same ticks.
        const float elapsed = state.elapsed;
        // Half the duration puts the stir in the middle of the cooking time. For a batch of 20
        // seconds that is a tick of 10, the stir, and then a tick of whatever cookingRemaining
        // holds after it.
        sim.Tick(state.cookingDuration * 0.5f);
        game.Stations().StirCooking();
        Check(state.stirred && state.elapsed == elapsed,
              "Perfect-window stirring uses the real controller while onboarding holds service time.");
        sim.Tick(state.cookingRemaining);
        game.Save();
        game.UI().Refresh();
        Check(sim.Prepared() + sim.Packed() + sim.Cargo() > before && state.cookingRemaining == 0,
              "Normal timed completion produces a genuine prepared meal batch.");
    }
    Check(sim.Prepared() == sim.Target(), "Current kitchen capacities produce exactly the daily target.");

    for (int turn = 1; sim.Prepared() > 0; ++turn) {
        Check(turn < MostBatches + 1, "Packaging loop remains bounded.");
        InteractAt("pack");
        Check(sim.Packing() >= 1 && state.packingRemaining > 0,
              "Packaging interaction starts its real timed activity.");
        // Ticking exactly the remaining time finishes the turn, so the next one starts with
        // nothing in packing.
        sim.Tick(state.packingRemaining);
        game.Save();
        game.UI().Refresh();
        Check(sim.Packing() == 0 && sim.Packed() >= 1 && sim.Cargo() == 0,
              "Packing finishes as packed stock before the separate loading action.");
    }
    // With portions prepared this interaction packs them; with none left, as here, it loads the
    // packed ones. Called any earlier it would start another packing turn.
    InteractAt("pack");
    Check(sim.Cargo() == sim.Target() && sim.Packed() == 0,
          "Separate pack-station interaction loads the actual daily meals into the vehicle.");
}

/// The van is put at each school's point, and the school's own screen hands the meals over.
Sequence Verification::DeliverToSchools() {
    GameController& game = game_;
    GameUI& ui = game.UI();
    for (schoolIndex_ = 0; schoolIndex_ < game.Sim().ActiveSchools(); ++schoolIndex_) {
        const int school = schoolIndex_;
        InteractAt(fmt::format("school{}", school));
        co_await Click(PlayerText::SchoolCopy::Deliver);
        Check(game.State().delivered[school] == game.Sim().SchoolTarget(school),
              fmt::format("Real school receipt accepts its exact target at school {}.", school));
        co_await Click(PlayerText::SchoolCopy::Collect);
        Check(game.State().returned[school] == game.State().delivered[school],
              fmt::format("Actual collection returns every served tray at school {}.", school));
        co_await Capture(fmt::format("05-school-{}", school));
        ui.CloseToOwner();
        // The check below looks at the open modal with no frame in between, so the guide is
        // refreshed here directly, after the school's screen is closed.
        game.Guide().RefreshOnboardingGuide(true);
        // The guide ends with the first delivery, so later schools have no success screen to
        // acknowledge.
        if (school != 0) continue;

        Check(game.Sim().OnboardingCompleted() && ui.ActiveModalTitle() == Guide::CompleteTitle,
              "First genuine school receipt shows the one-time tutorial success.");
        co_await Capture("06-first-delivery-success");
        co_await Click(Guide::Continue);
        Check(game.State().onboardingCelebrationSeen && !game.Sim().OnboardingActive(),
              "Acknowledgement persists and removes the guide.");
        // The opposite of the check during cooking: with the guide acknowledged, one tick has to
        // move service time on.
        const float elapsed = game.State().elapsed;
        game.Sim().Tick(1);
        Check(game.State().elapsed > elapsed, "Normal service time resumes after first delivery.");
    }
}

}  // namespace lumora
