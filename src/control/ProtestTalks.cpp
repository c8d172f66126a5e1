/*
 * Decides whether the owner stands where he can talk to a protesting parent, and settles the
 * protest when he does. The simulation holds the protests and the world shows their avatars, so
 * both must know the id. After a settlement is tried, the avatars, nearby points, save and closure
 * state are brought up to date in turn.
 */
#include "control/ProtestTalks.h"

#include "control/GameController.h"
#include "control/Interactions.h"
#include "facilities/ProtestView.h"
#include "ui/GameUI.h"
#include "village/VillageWorld.h"

namespace lumora {
namespace {

constexpr float Closest = 0.4f;  // metres, on the level
constexpr float Farthest = 3;
constexpr float HeightTolerance = 1.6f;
constexpr float FacingCosine = 0.2f;  // about 78 degrees to either side
constexpr Vec3 Chest{0, 1.15f, 0};

}  // namespace

ProtestTalks::ProtestTalks(GameController& game) : game_(game), sight_(game.World(), 16) {}

void ProtestTalks::RefreshFoodProtests() {
    game_.World().SyncFoodProtests(game_.Started() ? &game_.Sim() : nullptr);
}

bool ProtestTalks::CanApproachProtest(int id) {
    // The protest's own screen asks too, so an open screen is no obstacle.
    if (!game_.FirstPerson() || game_.Paused() || !game_.Sim().ServiceOpen()) return false;
    if (game_.HoldingSupply() || game_.HandsBusy()) return false;

    const SchoolProtest* protest = game_.Sim().FindProtest(id);
    const engine::Node* parent = game_.World().Protests().TryGetFoodProtestAvatar(id);
    if (!protest || protest->settled || !parent) return false;

    const Vec3 owner = game_.World().Player().Position();
    const Vec3 offset = owner - parent->Position();
    const float distance = Length(XZ(offset));
    // The lower bound also keeps the offset long enough to give a direction for the facing test.
    if (std::abs(offset.y) > HeightTolerance || distance < Closest || distance > Farthest) return false;
    // The offset runs from parent to owner, so this asks that he stand before the parent; where he
    // looks does not matter.
    if (Dot(parent->Forward(), Normalized(Flat(offset))) < FacingCosine) return false;
    return sight_.WayClear(owner + Chest, parent->Position() + Chest, 0,
                           [parent](const engine::Node& node) { return node.IsUnder(*parent); });
}

bool ProtestTalks::PayProtestSettlement(int id) {
    // Asked again at payment, because the owner or the protest may have changed since the screen
    // opened.
    if (!CanApproachProtest(id)) {
        game_.UI().Toast("Dekati orang tua dari depan avatarnya, lalu turun dari mobil untuk berbicara.");
        return false;
    }
    const bool settled = game_.Sim().SettleProtest(id);
    // Comes before the search for nearby points, so that the search meets the avatars as they now
    // are.
    RefreshFoodProtests();
    game_.Stations().FindNearby();
    game_.SaveAndRefresh();
    game_.HandleOperationalClosure();
    return settled;
}

}  // namespace lumora
