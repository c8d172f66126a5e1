/*
 * Lets the owner sweep up litter: finds the nearest piece he can reach, times the sweeping, moves
 * the broom and tells the simulation when the piece is gone. UpdateLitterGameplay runs on every
 * frame and does the search, the progress and the view in that order, while CleanNearbyLitter
 * starts a cleaning from the action key or the gamepad. nearbyId_ names the piece on offer and
 * cleaningId_ the one being swept. They are kept apart, so the offer can change during a cleaning
 * without changing its target.
 */
#include "control/LitterCleaning.h"

#include "control/GameController.h"
#include "control/HandTools.h"
#include "control/Interactions.h"
#include "control/SecurityBaton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "facilities/LitterView.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr int StrokesPerCleaning = 3;

}  // namespace

LitterCleaning::LitterCleaning(GameController& game) : game_(game), world_(game.World()), probe_(world_, 64) {}

const LitterItem* LitterCleaning::Find(int id) const {
    // The pointer leads into the state's own list and holds only until that list changes, which is
    // why ids are kept between frames.
    const auto& litter = game_.State().litter;
    const auto item = std::ranges::find(litter, id, &LitterItem::id);
    return item == litter.end() ? nullptr : &*item;
}

bool LitterCleaning::OwnerPresent() const {
    return game_.FirstPerson() && !game_.State().dayClosed;
}

// Finding

void LitterCleaning::FindNearbyLitter() {
    nearbyId_ = None;
    if (!OwnerPresent()) return;
    float best = LitterReach;
    for (const LitterItem& item : game_.State().litter) {
        const Vec3 position = world_.Litter().LitterPosition(item);
        const float distance = FlatDistance(world_.Player().Position(), position);
        // Distance is tested first, so the path is probed only for a piece that would beat the
        // best so far.
        if (distance >= best || !LitterPathClear(position)) continue;
        nearbyId_ = item.id;
        best = distance;
    }
}

bool LitterCleaning::LitterPathClear(Vec3 position) {
    const Vec3 hands = world_.Player().Position() + Axis::Up * 0.95f;
    // Stops short of the item, and so of the ground that it lies on.
    const Vec3 end = MoveTowards(position + Axis::Up * 0.13f, hands, 0.16f);
    return probe_.WayClear(hands, end, 0, [](const engine::Node&) { return false; });
}

bool LitterCleaning::LitterActionAvailable() const {
    const LitterItem* item = NearbyLitter();
    if (!item) return false;
    const InteractionPoint* point = game_.Stations().Nearby();
    const Vec3 owner = world_.Player().Position();
    // On a tie the litter wins over the point. Both distances here include height, unlike the flat
    // one used for the reach.
    return !point || Distance(owner, world_.Litter().LitterPosition(*item)) <= Distance(owner, point->position);
}

// Cleaning

void LitterCleaning::CleanNearbyLitter() {
    if (!game_.InControl() || game_.InVehicle() || IsCleaningLitter()) return;
    if (game_.HoldingSupply() || game_.Baton().SecuritySwinging()) {
        return game_.UI().Toast("Selesaikan aktivitas di tangan sebelum membersihkan sampah.");
    }
    // Searched again, so the cleaning does not start on an id from an earlier frame.
    FindNearbyLitter();
    if (nearbyId_ == None) return game_.UI().Toast("Dekati sampah untuk membersihkannya.");

    if (game_.Baton().SecurityToolEquipped()) game_.Baton().EquipSecurityTool();
    cleaningId_ = nearbyId_;
    cleanTimer_ = 0;
    // Built at the first cleaning and then reused; PoseBroom shows and hides it.
    if (!broom_) broom_ = HandTools::BuildBroom(world_.Camera().Owner());
    PoseBroom();
    game_.UI().Refresh();
}

void LitterCleaning::UpdateLitterGameplay(float dt, bool running) {
    if (!OwnerPresent()) StopCleaning();
    // Runs while the game is held too, so the highlight passed to SyncLitter stays current. With
    // the owner absent it clears the id.
    FindNearbyLitter();
    if (running && OwnerPresent()) {
        if (game_.Controls().Pressed(engine::PadButton::West) && LitterActionAvailable()) CleanNearbyLitter();
        if (IsCleaningLitter()) AdvanceCleaning(dt);
    }
    PoseBroom();
    world_.Litter().SyncLitter(game_.State().litter, nearbyId_, CleaningProgress());
}

void LitterCleaning::AdvanceCleaning(float dt) {
    // The piece may have left the state since the last frame; the cleaning then ends without an
    // effect.
    const LitterItem* item = ActiveCleaningLitter();
    if (!item || game_.HoldingSupply()) return StopCleaning();
    const Vec3 position = world_.Litter().LitterPosition(*item);
    // Reach and path are tested on every step. Walking away cancels the cleaning, and its progress
    // is lost.
    if (FlatDistance(world_.Player().Position(), position) > LitterReach || !LitterPathClear(position)) {
        return StopCleaning();
    }

    // Scaled by the game speed, so at speed 2 the sweeping takes half the real time.
    cleanTimer_ += dt * static_cast<float>(game_.Speed());
    if (cleanTimer_ < LitterCleanDuration) return;
    // Must come before StopCleaning, which clears the id used here. The item pointer is not used
    // after this call, as the list may have changed.
    game_.Sim().CleanLitter(cleaningId_);
    StopCleaning();
    game_.Play(GameSound::Sweep);
    // Renews the offer before the refresh, so that the UI does not name the piece just removed.
    FindNearbyLitter();
    game_.SaveAndRefresh();
}

void LitterCleaning::StopCleaning() {
    cleaningId_ = None;
    cleanTimer_ = 0;
}

void LitterCleaning::PoseBroom() {
    if (!broom_) return;
    broom_->SetActive(IsCleaningLitter() && game_.FirstPerson() && !game_.UI().ModalOpen());
    // Progress from 0 to 1 runs through three full waves, so the broom starts and ends in the
    // middle. At progress 1/12 the stroke is 1, which puts the broom at x 0.47 and turns it by 7
    // degrees; at a stroke of -1 it is at 0.17 and -37.
    const float stroke = std::sin(2 * Pi * StrokesPerCleaning * CleaningProgress());
    broom_->SetLocalPose({0.32f + 0.15f * stroke, -0.55f, 0.6f}, Euler(35, 22 * stroke - 15, -24));
}

void LitterCleaning::ResetLitterGameplay() {
    nearbyId_ = None;
    // Stops first, so that PoseBroom then hides the broom.
    StopCleaning();
    PoseBroom();
    world_.Litter().ResetLitterViews();
    world_.Litter().SyncLitter(game_.State().litter, None, 0);
}

float LitterCleaning::CleaningProgress() const {
    // Clamped because the last step can carry the timer past the duration.
    return Clamp01(cleanTimer_ / LitterCleanDuration);
}

std::string LitterCleaning::EnvironmentActionHint() const {
    if (IsCleaningLitter()) {
        // The piece can vanish before the next update stops the cleaning, so the text falls back
        // to a general word.
        const LitterItem* item = ActiveCleaningLitter();
        return fmt::format("Membersihkan {} · {}%", item ? Simulation::LitterName(item->kind) : "sampah",
                           RoundToInt(CleaningProgress() * 100));
    }
    const LitterItem* item = NearbyLitter();
    // An empty text means that there is nothing to offer.
    return item ? fmt::format("Bersihkan {} · +kebersihan", Simulation::LitterName(item->kind)) : "";
}

}  // namespace lumora
