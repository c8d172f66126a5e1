// What a finger does during the scripted run: buttons, the stick, the look pad and taps on parcels, and the moves
// that spare the run its long travel.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "control/CameraRig.h"
#include "control/GameController.h"
#include "control/Interactions.h"
#include "control/OwnerOnFoot.h"
#include "control/SupplyCarrying.h"
#include "control/VanDriving.h"
#include "core/Bitmap.h"
#include "core/Files.h"
#include "core/Text.h"
#include "engine/app/Application.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "facilities/SupplyParcelView.h"
#include "region/FacilityLayout.h"
#include "region/WorldMapLayout.h"
#include "ui/ContextControls.h"
#include "ui/GameUI.h"
#include "ui/IncomeFeedback.h"
#include "ui/TouchControls.h"
#include "verification/PrototypeVerification.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

using Verification = PrototypeVerification;

constexpr int TapFinger = 0;
// Ids for pointer events handed straight to the stick or the look pad, a separate one for each
// gesture. TapFinger differs: it goes through the application's input.
constexpr int StickPointer = 701;
constexpr int LookPointer = 702;
constexpr int CooperativePickPointer = 703;
constexpr int VanPickPointer = 704;
constexpr int PedalPointer = 705;

constexpr float StickPush = 40;       // pixels to the right, for walking
constexpr float PedalPush = 50;       // pixels up: throttle
// At 0.14 degrees per pixel, 260 pixels clear the 30 degrees that Movement checks for; a swipe of
// 214 would fall just short.
constexpr Vec2 LookSwipe{260, 0};     // pixels; turns the owner by 36.4 degrees
constexpr float WalkWanted = 2;       // metres
constexpr float WalkSeconds = 15;     // real seconds at most
constexpr float DriveSeconds = 1.2f;  // real seconds
// FindDrivingCorridor takes five samples two metres apart, at 0, 2, 4, 6 and 8 metres. A change
// here needs a matching change in that loop.
constexpr float CorridorLength = 8;   // metres driven
constexpr float CorridorStep = 12;    // metres between candidates along a road
// With a step of 12 metres this allows 33 candidates per road at most, the last at 396 metres.
constexpr float CorridorReach = 400;  // metres along a road at most
constexpr float RideHeight = 0.3f;    // metres above the ground
// Upper bound for the wait in Capture: a full queue of payment cards, each shown for its whole
// duration.
constexpr double CelebrationSeconds = IncomeFeedback::IncomeFeedbackDuration * IncomeFeedback::MaxWaiting;

// The first label that is not blank names the button in messages; a button with only an icon goes
// by its widget name.
std::string ReadingOf(engine::Button& button) {
    const engine::Label* caption =
        button.FindIf<engine::Label>([](const engine::Label& label) { return !Trim(label.Text()).empty(); });
    return caption ? caption->Text() : button.name;
}

// The topmost widget at a point is often a caption or icon lying on the button. Climbing to the
// first ancestor that takes presses finds the one that would receive the tap, or null if there is
// none.
engine::Widget* HandlerAbove(engine::Widget* hit) {
    while (hit && !hit->TakesPresses()) hit = hit->Parent();
    return hit;
}

}  // namespace

// The address is added because two widgets can share a path, and a failed hit test must show which
// one was meant.
std::string Verification::Hierarchy(const engine::Widget* widget) {
    return widget ? fmt::format("{}#{}", widget->Path(), fmt::ptr(widget)) : "none";
}

// Buttons

Sequence Verification::Click(std::string label) {
    // Waits a frame before the search, so a button brought up by the previous step has had time to
    // appear.
    co_yield Pause::Frame;
    engine::Button* button = engine::FindButton(game_.UI().Root(), label);
    Check(button != nullptr, "Production button is available: " + label + ".");
    co_await Click(engine::Handle<engine::Button>(button));
}

// Taps the centre of the button and proves that its handler ran. The button is held by handle
// because frames pass between the steps and the interface may drop it meanwhile.
Sequence Verification::Click(engine::Handle<engine::Button> button) {
    co_yield Pause::Frame;
    // Brings the layout up to date before the centre is measured; a stale position would send the
    // tap elsewhere.
    game_.UI().Refresh();
    if (!button) Check(false, "Production button is still available.");

    const engine::CanvasSystem& canvases = GetScene().System<engine::CanvasSystem>();
    const Vec2 pixel = button->ScreenCenter();
    engine::Widget* top = canvases.TopHit(pixel);
    engine::Widget* target = HandlerAbove(top);
    const std::string caption = ReadingOf(*button);
    const Vec2i screen = game_.App().GetScreen().size;
    // Compares identity, not name: a panel covering the button's centre fails here, and the
    // message tells what was hit instead.
    Check(target == button.Get(),
          fmt::format("Native Canvas ray reaches production button {}; position=({:.2f}, {:.2f}); screen={}x{}; "
                      "expected={}; top hit={}; click target={}.",
                      caption, pixel.x, pixel.y, screen.x, screen.y, Hierarchy(button.Get()), Hierarchy(top),
                      Hierarchy(target)));

    // The tap takes the road of a real finger, through the canvas's pointer routing, and lifts off again: nothing
    // rests on the button afterwards, as a mouse would.
    const auto received = std::make_shared<bool>(false);
    const std::function<void()> action = button->onClick;
    // The wrapper notes the call and then runs the real action, so the tap has its normal effect
    // on the game.
    button->onClick = [received, action] {
        *received = true;
        if (action) action();
    };
    engine::Input& input = game_.App().GetInput();
    input.Post(engine::TouchEvent{.finger = TapFinger, .phase = engine::TouchPhase::Began, .position = pixel});
    // Press and release fall in separate frames, so the interface sees the button held before it
    // is let go.
    co_yield Pause::Frame;
    input.Post(engine::TouchEvent{.finger = TapFinger, .phase = engine::TouchPhase::Ended, .position = pixel});
    co_yield Pause::Frame;
    // The action may have removed the button, hence the second look at the handle. Without
    // restoring the action, each further click would wrap the previous wrapper.
    if (button) button->onClick = action;
    Check(*received, "Actual Canvas pointer invokes production button " + caption + ".");
    co_yield Pause::Frame;
}

// The world

void Verification::Pick(const SupplyParcelView& view, int pointerId) {
    // Copied before the tap, so the last check does not depend on the view after the parcel has
    // been picked up.
    const int parcelId = view.parcelId;
    game_.UI().Refresh();
    // The projection uses the camera as it stands, so the caller must first Aim at the parcel;
    // otherwise the point may lie off the screen.
    const Vec2 pixel = Vec2(game_.World().Camera().WorldToScreenPoint(view.PointerCollider().WorldCenter()));
    TouchLook& look = game_.UI().Look();
    const engine::Widget* top = GetScene().System<engine::CanvasSystem>().TopHit(pixel);
    // The look pad has to be the topmost widget here, since world taps arrive through it. Any HUD
    // element above it would catch a real finger first.
    const bool clear = top == &look;
    const std::string name = "Physical parcel pickup ray remains unobstructed by native Canvas.";
    Check(clear, clear ? name : fmt::format("{} Top hit={}; look pad={}.", name, Hierarchy(top), Hierarchy(&look)));

    // Down and up share one position with no drag between them, which makes this a tap and not a
    // turn of the view.
    const engine::PointerEvent tap{.id = pointerId, .position = pixel};
    look.OnPointerDown(tap);
    look.OnPointerUp(tap);
    Check(game_.HoldingSupply() && game_.Parcels().HeldSupplyId() == parcelId,
          "Actual world pointer selects the intended paid parcel.");
}

// Called after a sudden move to bring the camera, parcels and interface in line without waiting
// for a frame; the camera gets zero seconds. The interface comes last because the supply hint is
// read from the parcels.
void Verification::Follow() {
    game_.Cameras().UpdateCamera(0);
    game_.Parcels().UpdateSupplyLogistics(true);
    game_.UI().Refresh();
}

void Verification::Place(Vec3 position) {
    VillageWorld& world = game_.World();
    engine::CharacterController& body = world.Controller();
    // The controller is off while the player is set down elsewhere, so the jump is not treated as
    // movement through the world. The radius goes back to the walking size, and the jump state is
    // cleared so that no earlier leap carries on.
    body.SetEnabled(false);
    body.SetRadius(PositionResolver::WalkingRadius);
    world.Player().SetPosition(world.Positions().ResolvePlayerPosition(position, false));
    body.SetEnabled(true);
    game_.Walking().ResetOwnerJump();
    Follow();
}

// Moves the van alone; the player stays where he is. The yaw is wrapped into one turn, so -90
// becomes 270 before the position is resolved.
void Verification::Park(Vec3 position, Vec3 forward) {
    VillageWorld& world = game_.World();
    const float heading = Repeat(YawOf(forward), 360);
    world.Driving().GroundVehicle(world.Van(), world.Positions().ResolveVehiclePosition(position, heading), forward);
    Follow();
}

void Verification::Aim(Vec3 target) {
    const Vec3 eye = game_.World().Player().Position() + Axis::Up * game_.World().PlayerEyeHeight();
    const Vec3 sight = target - eye;
    game_.Cameras().yaw = Repeat(YawOf(sight), 360);
    // Positive pitch looks down: a target one metre below the eye and one metre away gives 45
    // degrees. Beyond the limits of -65 and 75 the view stops short of the target.
    game_.Cameras().pitch = std::clamp(Degrees(std::atan2(-sight.y, Length(XZ(sight)))), -65.f, 75.f);
    Follow();
}

// Takes the owner to the named point, on foot or with the van, and uses it through the same
// proximity search as in play.
void Verification::InteractAt(std::string_view id) {
    VillageWorld& world = game_.World();
    const auto points = world.Points();
    const auto point = std::ranges::find(points, id, &InteractionPoint::id);
    Check(point != points.end(), fmt::format("Complete world contains production interaction {}.", id));

    game_.UI().CloseToOwner();
    if (game_.InVehicle()) {
        engine::CharacterController& body = world.Controller();
        body.SetEnabled(false);
        const Vec3 forward = world.Van().Forward();
        // Resolved for the body of the van at its present heading, so the spot may lie beside the
        // point. Player and van get the same position, as the driver travels with the vehicle.
        const Vec3 spot = world.Positions().ResolveVehiclePosition(point->position, Repeat(YawOf(forward), 360));
        world.Player().SetPosition(spot);
        world.Driving().GroundVehicle(world.Van(), spot, forward);
        body.SetEnabled(true);
        game_.Driving().ResetVehicleDriving(true);
        Follow();
    } else {
        Place(point->position);
    }
    // The search has to run again after the jump. Interact acts on whatever is nearby, so the
    // check makes sure that a neighbouring point has not won.
    game_.Stations().FindNearby();
    const InteractionPoint* nearby = game_.Stations().Nearby();
    Check(nearby && nearby->id == id, fmt::format("Production proximity resolver selects {}.", id));
    game_.Stations().Interact();
}

// Walking and driving

Sequence Verification::Movement() {
    GameUI& ui = game_.UI();
    ui.Refresh();
    TouchStick& stick = ui.Stick();
    engine::PointerEvent push{.id = StickPointer, .position = stick.ScreenCenter()};
    // The press lands in the centre and the drag then moves away from it. The event carries both
    // the delta and the new position, and the two must agree.
    stick.OnPointerDown(push);
    push.delta = {StickPush, 0};
    push.position += push.delta;
    stick.OnDrag(push);

    const Vec3 start = game_.World().Player().Position();
    // A time limit keeps a blocked owner from holding up the run for good.
    const double deadline = Now() + WalkSeconds;
    // The owner starts in the front door and walks across it into the end of the wall beside it, off which he slides
    // outward: the guide then counts more way walked than he has come from the start. The stick stays pushed until
    // both have got there.
    const auto walking = [&] {
        return game_.State().onboardingMovementMetres < WalkWanted ||
               FlatDistance(start, game_.World().Player().Position()) < WalkWanted;
    };
    int frames = 0;
    while (walking() && Now() < deadline) {
        co_yield Pause::Frame;
        // The script steps the game itself, once for each frame it lets pass.
        game_.StepFrame();
        ++frames;
    }
    stick.OnPointerUp(push);
    const Vec3 end = game_.World().Player().Position();
    // After a timeout the straight distance from the start decides; the metres counted by the
    // guide only go into the message.
    const bool walked = FlatDistance(start, end) >= WalkWanted;
    const std::string name = "Actual analog displaces the production owner character.";
    Check(walked,
          walked ? name
                 : fmt::format("{} From ({:.2f}, {:.2f}) to ({:.2f}, {:.2f}) in {} frames; {:.2f} m counted.", name,
                               start.x, start.z, end.x, end.z, frames, game_.State().onboardingMovementMetres));

    TouchLook& look = ui.Look();
    const Vec2 screen = Vec2(game_.App().GetScreen().size);
    engine::PointerEvent swipe{.id = LookPointer, .position = {screen.x * 0.7f, screen.y * 0.5f}};
    look.OnPointerDown(swipe);
    swipe.delta = LookSwipe;
    look.OnDrag(swipe);
    // The game takes a step while the finger is still down, so the swipe is applied before the
    // release.
    game_.StepFrame();
    look.OnPointerUp(swipe);
    Follow();
    Check(game_.State().onboardingLookDegrees >= 30,
          "Actual touch-look delta rotates production camera and tutorial milestone.");
}

// Returns the first stretch of road where the van can go straight ahead for eight metres, trying
// roads in order. Each rejected candidate adds to exactly one counter, and if none fits, the
// counts and a few examples go into the exception.
Verification::Corridor Verification::FindDrivingCorridor() {
    const VillageWorld& world = game_.World();
    const PositionResolver& positions = world.Positions();
    // Replaces the height with that of the ground below plus 0.3 metres, so samples along a slope
    // neither sink in nor float.
    const auto raised = [&world](Vec3 point) {
        return WithY(point, world.GroundHeight(point.x, point.z) + RideHeight);
    };

    int candidates = 0, offRoad = 0, capsule = 0, body = 0, sweep = 0;
    std::vector<std::string> examples;
    const auto paths = WorldMapLayout::AllRoadPaths();
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const Polyline& path = paths[index];
        // Leaves room for the whole corridor before the road ends. A road of 50 metres gives a
        // limit of 42 and candidates at 12, 24 and 36; one shorter than 20 metres gives none.
        const float limit = std::min(WorldMapLayout::Length(path) - CorridorLength, CorridorReach);
        for (float distance = CorridorStep; distance <= limit; distance += CorridorStep) {
            ++candidates;
            Vec3 tangent{0};
            const Vec3 position = raised(WorldMapLayout::Along(path, distance, &tangent));
            // Flattened before normalising, so each two-metre step is measured on the ground
            // plane.
            tangent = Normalized(Flat(tangent));
            const float heading = Repeat(YawOf(tangent), 360);

            std::string reason;
            // The samples lie on a straight line with one heading, so a bend in the road shows up
            // as a sample off the road. The first fault ends the loop.
            for (int i = 0; i < 5 && reason.empty(); ++i) {
                const Vec3 sample = raised(position + tangent * (2.f * static_cast<float>(i)));
                if (!world.OnDriveableRoad(sample, 0)) {
                    reason = "leaves road";
                    ++offRoad;
                } else if (!positions.PlayerPositionClear(sample, true)) {
                    reason = "driver capsule blocked";
                    ++capsule;
                } else if (!positions.VehicleHeadingClear(sample, heading)) {
                    reason = "full vehicle body blocked";
                    ++body;
                }
            }
            if (reason.empty()) {
                // The samples leave gaps of two metres; the sweep covers what lies between them.
                // It runs only for candidates that passed the samples, and 0.999 allows for
                // rounding: 7.992 of 8 metres is enough.
                const float fraction = positions.VehicleTravelFraction(position, tangent * CorridorLength, heading);
                if (fraction < 0.999f) {
                    reason = fmt::format("body sweep fraction={:.3f}", fraction);
                    ++sweep;
                }
            }
            if (reason.empty()) {
                Note(
                    fmt::format("Driving fixture: route={}, distance={:.1f}, start=({:.2f}, {:.2f}, {:.2f}), "
                                "heading={:.1f}; five actual road/capsule/full-body samples and eight-metre "
                                "production body sweep are clear. Candidates={}; rejected off-road={}, capsule={}, "
                                "body={}, sweep={}.",
                                index, distance, position.x, position.y, position.z, heading, candidates, offRoad,
                                capsule, body, sweep));
                return {position, tangent};
            }
            // Five examples are enough to show the pattern without flooding the message.
            if (examples.size() < 5)
                examples.push_back(fmt::format("route={}, distance={}, {}", index, distance, reason));
        }
    }
    throw std::runtime_error(
        fmt::format("No eight-metre production-road driving corridor is available. Candidates={}; "
                    "off-road={}; capsule={}; body={}; sweep={}; examples: {}",
                    candidates, offRoad, capsule, body, sweep, fmt::join(examples, " | ")));
}

Sequence Verification::Driving() {
    VillageWorld& world = game_.World();
    const Corridor corridor = FindDrivingCorridor();
    engine::CharacterController& body = world.Controller();
    // Player and van are set on the same spot with the controller off, as in InteractAt, and the
    // driving state is reset so that the measurement starts afresh.
    body.SetEnabled(false);
    world.Player().SetPosition(corridor.start);
    world.Driving().GroundVehicle(world.Van(), corridor.start, corridor.forward);
    body.SetEnabled(true);
    game_.Driving().ResetVehicleDriving(true);
    Follow();

    TouchStick& pedal = game_.UI().Stick();
    Check(pedal.ActiveInHierarchy(), "Actual driving analog is visible in native player.");
    engine::PointerEvent push{.id = PedalPointer, .position = pedal.ScreenCenter()};
    pedal.OnPointerDown(push);
    push.delta = {0, PedalPush};
    push.position += push.delta;
    pedal.OnDrag(push);

    const Vec3 before = world.Player().Position();
    const double end = Now() + DriveSeconds;
    // Measured in real time, so the number of steps depends on the frame rate; the check below
    // therefore asks for only 0.2 metres.
    while (Now() < end) {
        co_yield Pause::Frame;
        game_.StepFrame();
    }
    pedal.OnPointerUp(push);
    // No step runs between the release and this check, so the speed is that of the drive itself.
    Check(FlatDistance(before, world.Player().Position()) > 0.2f && game_.Driving().VehicleSpeedKph() > 0,
          "Real driving analog accelerates and moves the actual occupied vehicle.");

    game_.Driving().ResetVehicleDriving(true);
    Follow();
    co_await Capture("04a-native-driving-controls");
}

// Parcels

Sequence Verification::TransferPaidSupplies(std::vector<int> ids) {
    // Needs at least one id. The first parcel makes the whole trip by pointer and button; the
    // others use the simulation's load and unload calls directly, which keeps the run short.
    VillageWorld& world = game_.World();
    SupplyViews& supplies = world.Supplies();
    // A point behind the van's drop position, the given number of metres against its forward
    // direction.
    const auto rearHandoff = [&](float distance) {
        return supplies.VehicleSupplyDropPosition() - world.Van().Forward() * distance;
    };
    // Looked up afresh for each leg, because the parcel has changed places in between and an
    // earlier view may no longer be the right one.
    const auto firstView = [&] {
        SupplyParcelView* view = supplies.GetSupplyView(ids.front());
        Check(view != nullptr, fmt::format("Paid parcel {} stands in the world.", ids.front()));
        return view;
    };
    // One button serves both legs: it loads the parcel at the van and later stores it in the
    // warehouse.
    engine::Handle<engine::Button> action = &game_.UI().Get<InteractionControls>().WorkButton();

    const SettlementPlot* cooperative = world.Site().plots.FindFacility("KOPDES MERAH PUTIH");
    Check(cooperative != nullptr, "Complete world contains the cooperative.");
    const Vec3 back = cooperative->rotation * Axis::Back;
    // The van stands six metres out and faces away, which turns its rear towards the pickup place.
    Park(supplies.SupplyPickupPosition() + back * 6.f, back);

    const SupplyParcelView* view = firstView();
    // Stands the owner 1.9 metres from the parcel on the side where the van waits, then turns him
    // to face it.
    Place(view->Owner().Position() + back * 1.9f);
    Aim(view->PointerCollider().WorldCenter());
    Pick(*view, CooperativePickPointer);
    Check(game_.HoldingSupply() && game_.Sim().CurrentOnboardingStage() == OnboardingStage::LoadSupply,
          "Paid-parcel pointer begins real carrying and advances loading guidance.");
    co_await Capture("03a-carry-to-van");

    Place(rearHandoff(0.75f));
    Check(game_.Parcels().CanPlaceCarriedSupply(), "Actual rear handoff accepts the paid parcel.");
    co_await Click(action);
    // Asked for after the click, so the location is the one the transfer left behind.
    const SupplyParcel* loaded = game_.Sim().FindSupply(ids.front());
    Check(!game_.HoldingSupply() && loaded && loaded->location == SupplyLocation::Vehicle,
          "Real Muat pointer transfers the held parcel to vehicle.");
    // Starts at one, since the first parcel is already in the van.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        Check(game_.Sim().TryLoadSupply(ids[i]),
              fmt::format("Remaining paid parcel uses normal load transaction: {}.", ids[i]));
    }

    Park(FacilityLayout::ReceivingPoint + Axis::Left * 8.f, Axis::Forward);
    // The parcel now rides in the van, so its view is fetched again before the owner aims at it
    // from behind.
    view = firstView();
    Place(rearHandoff(0.6f));
    Aim(view->PointerCollider().WorldCenter());
    Pick(*view, VanPickPointer);
    Check(game_.HoldingSupply() && !game_.Parcels().CarriedSupplyTargetsVehicle(),
          "Rear parcel ray carries existing vehicle cargo toward warehouse.");

    Place(FacilityLayout::ReceivingPoint + Axis::Left * 0.9f);
    Aim(FacilityLayout::ReceivingPoint + Axis::Up * 0.72f);
    Check(game_.Parcels().CanPlaceCarriedSupply(), "Real receiving area accepts the vehicle parcel.");
    co_await Click(action);
    // Once stored, the parcel is no longer found among the supplies, and the warehouse holds
    // something.
    Check(!game_.HoldingSupply() && !game_.Sim().FindSupply(ids.front()) && game_.Sim().WarehouseUsed() > 0,
          "Real Simpan pointer deposits the exact carried paid parcel.");
    for (std::size_t i = 1; i < ids.size(); ++i) {
        Check(game_.Sim().TryUnloadSupply(ids[i]),
              fmt::format("Remaining paid parcel uses normal warehouse receipt: {}.", ids[i]));
    }
    // Saved only after the last parcel has been received, so the stored game holds the finished
    // transfer.
    game_.Save();
    game_.UI().Refresh();
}

// Measuring

Sequence Verification::SampleFrames(float seconds) {
    // Each entry is the real time between two resumptions in milliseconds, the first counted from
    // the start. A length of zero or less gives no frames, and the average and p95 then come out
    // as zero.
    const double start = Now();
    double previous = start;
    std::vector<float> frames;
    while (Now() - start < seconds) {
        co_yield Pause::Frame;
        const double now = Now();
        frames.push_back(static_cast<float>((now - previous) * 1000));
        previous = now;
    }
    std::ranges::sort(frames);
    const double elapsed = Now() - start;
    const std::size_t count = frames.size();
    report_.menuSampleSeconds = static_cast<float>(elapsed);
    report_.menuSampleFrames = static_cast<int>(count);
    report_.menuAverageFps = static_cast<float>(static_cast<double>(count) / std::max(elapsed, 0.001));
    // Picks from the sorted times: 100 frames give index 95 and 10 frames give index 9. The lower
    // bound with count - 1 keeps the index inside the list, and an empty list is handled before it
    // is read.
    report_.menuP95FrameMilliseconds =
        frames.empty() ? 0 : frames[std::min(count - 1, static_cast<std::size_t>(static_cast<double>(count) * 0.95))];
    Note(
        fmt::format("Ready-menu rendered-frame sample: {:.2f}s; {:.1f} average FPS; p95 {:.2f}ms. Menu sample only; "
                    "not a sustained gameplay benchmark.",
                    elapsed, report_.menuAverageFps, report_.menuP95FrameMilliseconds));
}

Sequence Verification::Capture(std::string name) {
    // A payment's card flies over every screen for a moment; the picture is of what the player then sees.
    const IncomeFeedback& payments = game_.UI().Get<IncomeFeedback>();
    // The wait has an end, so a payment animation that does not stop cannot hold up the run.
    const double settled = Now() + CelebrationSeconds;
    while (payments.IncomeAnimationActive() && Now() < settled) co_yield Pause::Frame;
    co_yield Pause::Frame;
    game_.UI().Refresh();
    const Bitmap picture = game_.App().Capture(CaptureWidth);
    // An empty picture becomes an empty file, which then fails the size check instead of reaching
    // the encoder.
    const std::string png = picture.pixels.empty() ? std::string() : EncodePng(picture);
    // Written before the check, so the image is on disk to look at even when the check fails.
    ReplaceFile(directory_ / (name + ".png"), png);
    game_.UI().Refresh();
    Check(png.size() > SmallestPng,
          fmt::format("Tavix player render exported at native aspect: {} {}x{}.", name, picture.width, picture.height));
}

}  // namespace lumora
