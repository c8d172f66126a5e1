/*
 * Mirrors the simulation's open protests in a small pool of figures. Each sync first frees the
 * figures whose protest is no longer among the oldest, then gives every remaining protest a figure
 * and refreshes its texts. A figure's interaction point is listed in the site's points only
 * between ShowParent and HideFoodProtestAvatar, and the listed copy, not the avatar's own,
 * receives the text changes. The self-check runs the same sync and compares the result with the
 * rules.
 */
#include "facilities/ProtestView.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "engine/physics/Collider.h"
#include "facilities/ProtestPlacard.h"
#include "facilities/ViewTools.h"
#include "rules/Simulation.h"
#include "text/PlayerTextHazards.h"
#include "world/CharacterProportionUtility.h"
#include "world/PersonAnimation.h"
#include "world/WorldSite.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora {
namespace {

constexpr float UsualHeight = 1.72f;

/// The first open protests; the rules keep theirs in the order of their ids.
class OldestProtests {
public:
    // Without a simulation the list stays empty, which makes the sync hide every parent. The
    // pointers lead into the simulation's state, so this object must not outlive a change to its
    // protests.
    explicit OldestProtests(const Simulation* sim) {
        if (!sim) return;
        for (const SchoolProtest& protest : sim->State().schoolProtests) {
            if (!protest.settled && count_ < protests_.size()) protests_[count_++] = &protest;
        }
    }

    std::span<const SchoolProtest* const> All() const { return std::span(protests_).first(count_); }
    bool Contains(int id) const { return std::ranges::count(All(), id, &SchoolProtest::id) > 0; }

private:
    std::array<const SchoolProtest*, ProtestView::FoodProtestAvatarLimit> protests_{};
    std::size_t count_ = 0;
};

std::string PointId(int protestId) {
    return fmt::format("{}{}", ProtestPointPrefix, protestId);
}

/// Stands the figure's feet on `root` and answers its height.
float StandOn(engine::Node& root, engine::Node& visual) {
    visual.SetParent(root);
    visual.SetLocalPose(Vec3(0), NoRotation);
    const auto measured = CharacterProportionUtility::Measure(&visual, &root);
    if (!measured.valid) return UsualHeight;
    // With soles measured at -0.05 the figure is raised by 0.05, so that they rest at the root's
    // height.
    visual.SetLocalPosition(Axis::Down * measured.footY);
    return Clamp(measured.visualHeight, 1.3f, 2.2f);
}

bool ShowsAModel(const engine::Node& visual) {
    return std::ranges::any_of(visual.AllBelow<engine::MeshRenderer>(), [](const engine::MeshRenderer* renderer) {
        // World texts are mesh renderers too, and a label alone must not pass for a visible
        // person.
        return renderer->Running() && !dynamic_cast<const engine::WorldText*>(renderer);
    });
}

}  // namespace

void ProtestView::SyncFoodProtests(const Simulation* sim) {
    const OldestProtests oldest(sim);
    // Leaving comes before arriving, so a freed figure and the space around it can serve a new
    // protest in the same sync.
    for (FoodProtestAvatar& avatar : foodProtestAvatars_) {
        if (avatar.id != 0 && !oldest.Contains(avatar.id)) HideFoodProtestAvatar(avatar);
    }

    const std::size_t pooled = foodProtestAvatars_.size();
    for (const SchoolProtest* protest : oldest.All()) {
        // A protest that finds no room is passed over here and tried again on the next sync.
        if (FoodProtestAvatar* avatar = ShowParent(protest->id)) UpdateFoodProtestPoint(*avatar, *protest, *sim);
    }
    // Emitted once after the loop, however many figures were added, when all of them have been
    // placed.
    if (foodProtestAvatars_.size() > pooled) AvatarsCreated.Emit();
}

engine::Node* ProtestView::TryGetFoodProtestAvatar(int protestId) const {
    const auto avatar = std::ranges::find(foodProtestAvatars_, protestId, &FoodProtestAvatar::id);
    // Id 0 would match a free figure, but free figures are inactive and so still answer null.
    return avatar != foodProtestAvatars_.end() && avatar->root->ActiveInHierarchy() ? avatar->root.Get() : nullptr;
}

// The pool

ProtestView::FoodProtestAvatar* ProtestView::ShowParent(int protestId) {
    auto& pool = foodProtestAvatars_;
    if (const auto shown = std::ranges::find(pool, protestId, &FoodProtestAvatar::id); shown != pool.end())
        return &*shown;

    // The pose is chosen before a figure is taken, so a full sidewalk does not make the pool grow.
    const std::optional<FoodProtestPose> pose = TryChooseFoodProtestPose();
    if (!pose) return nullptr;
    const auto free = std::ranges::find(pool, 0, &FoodProtestAvatar::id);
    // Growing the vector may move its elements, so a reference to an avatar must not be kept
    // across this call.
    FoodProtestAvatar& avatar =
        free != pool.end() ? *free : pool.emplace_back(CreateFoodProtestAvatar(std::ssize(pool)));

    avatar.id = protestId;
    avatar.root->SetPose(pose->position, pose->rotation);
    avatar.root->SetActive(true);
    // Id and position have to be set before Add, because the list keeps its own copy of the point.
    avatar.point.id = PointId(protestId);
    avatar.point.position = pose->position;
    site_.points.Add(avatar.point);
    return &avatar;
}

void ProtestView::HideFoodProtestAvatar(FoodProtestAvatar& avatar) {
    site_.points.Remove(avatar.point.id);
    avatar.root->SetActive(false);
    avatar.id = 0;
    // The next showing lists a fresh copy with the general texts, so the remembered facts must go
    // or equal ones would suppress the update.
    avatar.shown.reset();
}

std::optional<FoodProtestPose> ProtestView::TryChooseFoodProtestPose() {
    // The layout checks run once and their result is kept; only spacing and occupancy are tested
    // on each choice. The list is sorted, so the first fit is the nearest.
    if (!foodProtestPoses_) foodProtestPoses_ = BuildFoodProtestPoses(site_);
    for (const FoodProtestPose& pose : *foodProtestPoses_) {
        if (ParentsAround(pose.position) == 0 && !FoodProtestPoseOccupied(site_, pose.position)) return pose;
    }
    return std::nullopt;
}

int ProtestView::ParentsAround(Vec3 position) const {
    return std::ranges::count_if(foodProtestAvatars_, [&](const FoodProtestAvatar& avatar) {
        return avatar.id != 0 && FlatDistance(avatar.root->Position(), position) < FoodProtestSpacing;
    });
}

ProtestView::FoodProtestAvatar ProtestView::CreateFoodProtestAvatar(int index) {
    engine::Node& root = site_.kit.Root().CreateChild(fmt::format("Orang tua demonstrasi {}", index + 1));
    engine::Node& visual = site_.people.MakePerson("Orang tua murid", Vec3(0), index % 2 != 0 ? "657986" : "A4533A");
    const float height = StandOn(root, visual);

    // The root is the person: it is what others bump into and steer around.
    MakeIntangible(visual);
    // Only the animation on the root may run, since that is the node that counts as the person.
    visual.ForEachBelow<PersonAnimation>([](PersonAnimation& animation) { animation.SetEnabled(false); });
    root.Add<PersonAnimation>();
    site_.people.Register(root);
    // The capsule's centre is half the height above the feet: 0.86 for a figure of 1.72.
    auto& body = root.Add<engine::CapsuleCollider>(Axis::Up * (height / 2), 0.32f, height);

    CreateFoodProtestPlacard(site_.kit, root, 0.74f * height, index);
    if (auto* actions = visual.GetBelow<ZoduzorCharacterActions>()) actions->SetAction(ZoduzorBodyAction::Carry);

    // The id made from 0 is a placeholder that ShowParent replaces before the point is listed.
    InteractionPoint point =
        site_.points.Make(PointId(0), "Orang tua murid", "Anak kami keracunan.", root.Position(), "C35A4D", root);
    root.SetActive(false);
    return {.root = root, .visual = visual, .body = body, .point = std::move(point)};
}

void ProtestView::UpdateFoodProtestPoint(FoodProtestAvatar& avatar, const SchoolProtest& protest,
                                         const Simulation& sim) {
    const float seconds = sim.ProtestSecondsRemaining(protest.id);
    // Rounding up keeps the facts equal within a second, 41.8 and 41.2 both giving 42, so the
    // texts are rebuilt about once a second and not on every sync.
    const Facts facts{protest.school, protest.victims, protest.settlementCost, CeilToInt(seconds),
                      sim.ProtestPointReduction(protest.id)};
    if (avatar.shown == facts) return;
    avatar.shown = facts;

    const char* school = Simulation::SchoolNames.at(protest.school);
    // Relies on ShowParent having listed the point under this id; the lookup is used without a
    // null check.
    InteractionPoint& point = *site_.points.Find(avatar.point.id);
    point.title = fmt::format("Orang tua: {}", school);
    point.subtitle = PlayerText::FoodSafetyCopy::ProtestDetails(protest, seconds, facts.points);
    point.beacon->SetName(fmt::format("Aksi • {}", point.title));
    avatar.root->SetName(fmt::format("Demo orang tua • {} • {}", school, protest.id));
}

// The self-check

bool ProtestView::ValidateFoodProtests(const Simulation& sim, std::string& report) {
    // The written state is compared before and after to prove that showing protests does not alter
    // the rules' data.
    const std::string before = WriteGameState(sim.State());
    SyncFoodProtests(&sim);
    bool passed = WriteGameState(sim.State()) == before && std::ssize(foodProtestAvatars_) <= FoodProtestAvatarLimit;

    int parents = 0;
    std::string lines;
    for (const FoodProtestAvatar& avatar : foodProtestAvatars_) {
        if (!avatar.root->ActiveInHierarchy()) {
            // Compared by beacon because a hidden figure keeps its old id, and another figure may
            // since have listed the same protest.
            passed =
                passed && std::ranges::count(site_.points.All(), avatar.point.beacon, &InteractionPoint::beacon) == 0;
            continue;
        }
        const bool sound = AvatarSound(avatar, sim);
        const Vec3 at = avatar.root->Position();
        lines += fmt::format("{} {}: ({:.2f}, {:.2f}, {:.2f})\n", sound ? "PASS" : "FAIL", avatar.root->Name(), at.x,
                             at.y, at.z);
        passed = passed && sound;
        ++parents;
    }

    const auto points = std::ranges::count_if(
        site_.points.All(), [](const InteractionPoint& point) { return point.id.starts_with(ProtestPointPrefix); });
    // With eight pending protests six parents are expected. A parent left out for lack of room
    // therefore fails the check as well.
    passed = passed && parents == points && parents == std::min(sim.PendingProtests(), FoodProtestAvatarLimit);
    report = fmt::format(
        "{}: {} physical parents on sidewalks in front of RULO; {} current interaction points; bounded pool and "
        "unchanged simulation.\n{}",
        passed ? "PASS" : "FAIL", parents, points, lines);
    return passed;
}

bool ProtestView::AvatarSound(const FoodProtestAvatar& avatar, const Simulation& sim) const {
    const SchoolProtest* protest = sim.FindProtest(avatar.id);
    const InteractionPoint* point = site_.points.Find(PointId(avatar.id));
    const FoodProtestPose pose{avatar.root->Position(), avatar.root->Rotation()};

    const bool ownProtest =
        protest && !protest->settled && std::ranges::count(foodProtestAvatars_, avatar.id, &FoodProtestAvatar::id) == 1;
    const bool solid = avatar.body && avatar.body->Enabled() && !avatar.body->IsTrigger();
    // The count includes the parent itself, so exactly 1 means that nobody else is within the
    // spacing.
    const bool wellPlaced = FoodProtestPoseAllowed(site_, pose) && ParentsAround(pose.position) == 1;
    const bool addressable = point && Distance(point->position, pose.position) <= 0.001f;
    return ownProtest && solid && wellPlaced && addressable && ShowsAModel(*avatar.visual);
}

}  // namespace lumora
