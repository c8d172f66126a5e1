#include "world/InteractionPoints.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "text/PlayerTextWorld.h"
#include "world/Ground.h"
#include "world/WorldKit.h"

namespace lumora {
namespace {

namespace WorldCopy = PlayerText::WorldCopy;

constexpr float BeaconRange = 22;
/// On the disc's top even when the controller has thickened the disc to show the nearest point.
constexpr float CoreHeight = 0.045f + 0.05f + 0.015f;
constexpr float ActionRange = 3;
/// Low enough to stay below the HUD's top row when seen from the guidance's arrival distance on foot, and still above
/// the owner's head.
constexpr float BeaconHeight = 2.1f;
/// Seen from behind the van, a board at `BeaconHeight` hides behind the van's roof and the driving notice; at this
/// height it stands about level with the chase camera, where the street meets the sky.
constexpr float DrivingBeaconHeight = 4.4f;
/// From nearer than this a board keeps the size on the screen that it has from here: standing under it, the owner would
/// see it fill the top of his view. At the arrival distance on foot it is still as large as it is made.
constexpr float NearestLook = 4;
constexpr float BeaconZoom = 150;              ///< The orthographic size from which the overview shows no beacons.
constexpr Vec3 BoardSize{2.5f, 0.52f, 0.06f};  ///< A longer text widens it.

/// A beacon's text, composed only when it changes, and its height.
class ActionBoard final : public engine::Component {
public:
    ActionBoard(engine::Node& board, engine::WorldText& text, Vec3 walking, Vec3 driving)
        : board_(board), text_(text), walking_(walking), driving_(driving) {}

    /// The beacon's place in its parent's space.
    Vec3 Place(bool driving) const { return driving ? driving_ : walking_; }

    void Show(const std::string& title, int lockedLevel) {
        if (title == title_ && lockedLevel == lockedLevel_) return;
        title_ = title;
        lockedLevel_ = lockedLevel;
        text_->SetText(WorldCopy::ActionLabel(title, lockedLevel));
        board_->SetLocalScale({std::max(BoardSize.x, text_->Size().x + 0.3f), BoardSize.y, BoardSize.z});
    }

private:
    engine::NodeRef board_;
    engine::Handle<engine::WorldText> text_;
    std::string title_;
    int lockedLevel_ = 0;
    Vec3 walking_, driving_;
};

}  // namespace

InteractionPoint& InteractionPoints::Point(std::string_view id, std::string_view title, std::string_view subtitle,
                                           Vec3 position, std::string_view color) {
    return Add(Make(id, title, subtitle, position, color, kit_.Root()));
}

InteractionPoint InteractionPoints::Make(std::string_view id, std::string_view title, std::string_view subtitle,
                                         Vec3 position, std::string_view color, engine::Node& parent) {
    using engine::Primitive;
    // A point in the street lies below the asphalt's top: the marker stands on whichever is higher.
    const Vec3 floor = WithY(position, std::max(position.y, ground_.GroundHeight(position)));
    const auto above = [&](float height) { return parent.ToLocalPoint(floor + Axis::Up * height); };
    InteractionPoint point{std::string(id), WorldCopy::PointTitle(id, title), std::string(subtitle), position};

    point.marker = kit_.Shape(fmt::format("Penanda {}", title), Primitive::Cylinder, above(0.045f),
                              {1.5f, 0.025f, 1.5f}, color, parent);
    point.marker->Get<engine::MeshRenderer>()->SetMaterial(DiscMaterial(color));
    kit_.Shape("Inti penanda", Primitive::Cylinder, above(CoreHeight), {1.08f, 0.012f, 1.08f}, "F8F1DD", parent)
        .Get<engine::MeshRenderer>()
        ->SetMaterial(DiscMaterial("F8F1DD"));

    point.beacon = parent.CreateChild(fmt::format("Aksi • {}", title), above(BeaconHeight));
    engine::Node& board = kit_.Box("Papan aksi", Vec3(0), BoardSize, "233E37", point.beacon);
    engine::WorldText& text = kit_.Text("Label aksi", "", {0, 0, -0.05f}, 48, 0.075f, "FFFFFF", point.beacon);
    // Walls hide the board, so they hide its text too.
    text.SetMaterial(kit_.FacilitySignMaterial());
    point.beacon->Add<ActionBoard>(board, text, above(BeaconHeight), above(DrivingBeaconHeight)).Show(point.title, 0);
    return point;
}

const engine::MaterialPtr& InteractionPoints::DiscMaterial(std::string_view color) {
    auto found = discMaterials_.find(color);
    if (found != discMaterials_.end()) return found->second;
    found = discMaterials_.emplace(std::string(color), kit_.Mat(color)->Copy(fmt::format("Penanda • {}", color))).first;
    kit_.Materials().MarkWarm(found->second);  // a copy of a warm one
    if (glow_) glow_(found->second, found->second->color);
    return found->second;
}

void InteractionPoints::SetGlow(std::function<void(const engine::MaterialPtr&, Color)> glow) {
    glow_ = std::move(glow);
    for (const auto& [color, material] : discMaterials_) glow_(material, material->color);
}

void InteractionPoints::Remove(std::string_view id) {
    const auto point = std::ranges::find(points_, id, &InteractionPoint::id);
    if (point != points_.end()) points_.erase(point);
}

const InteractionPoint* InteractionPoints::Find(std::string_view id) const {
    const auto point = std::ranges::find(points_, id, &InteractionPoint::id);
    return point == points_.end() ? nullptr : &*point;
}

InteractionPoint* InteractionPoints::Find(std::string_view id) {
    return const_cast<InteractionPoint*>(std::as_const(*this).Find(id));
}

void InteractionPoints::UpdateBeacons(const engine::Camera& camera, Vec3 player, int regionLevel, bool driving) {
    for (const InteractionPoint& point : points_) {
        engine::Node& beacon = *point.beacon;
        ActionBoard& board = *beacon.Get<ActionBoard>();
        board.Show(point.title, regionLevel < point.requiredLevel ? point.requiredLevel : 0);
        beacon.SetLocalPosition(board.Place(driving && !camera.orthographic));

        const float distance = Distance(player, point.position);
        const float look = Distance(camera.Owner().Position(), beacon.Position());
        const float walkingScale = (distance < ActionRange ? 1.05f : 0.8f) * std::min(1.f, look / NearestLook);
        beacon.SetActive(camera.orthographic ? camera.orthographicSize < BeaconZoom : distance < BeaconRange);
        beacon.SetRotation(camera.Owner().Rotation());
        beacon.SetLocalScale(Vec3(camera.orthographic ? 1.5f : walkingScale));
    }
}

void InteractionPoints::HideBeacons() {
    for (const InteractionPoint& point : points_) point.beacon->SetActive(false);
}

}  // namespace lumora
