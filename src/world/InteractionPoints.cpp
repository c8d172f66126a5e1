#include "world/InteractionPoints.h"

#include <utility>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "text/PlayerTextWorld.h"
#include "world/WorldKit.h"

namespace lumora {
namespace {

namespace WorldCopy = PlayerText::WorldCopy;

constexpr float BeaconRange = 22;
constexpr float ActionRange = 3;
constexpr float BeaconZoom = 150;              ///< The orthographic size from which the overview shows no beacons.
constexpr Vec3 BoardSize{2.5f, 0.52f, 0.06f};  ///< A longer text widens it.

/// A beacon's text, composed only when it changes.
class ActionBoard final : public engine::Component {
public:
    ActionBoard(engine::Node& board, engine::WorldText& text) : board_(board), text_(text) {}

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
};

}  // namespace

InteractionPoint& InteractionPoints::Point(std::string_view id, std::string_view title, std::string_view subtitle,
                                           Vec3 position, std::string_view color) {
    return Add(Make(id, title, subtitle, position, color, kit_.Root()));
}

InteractionPoint InteractionPoints::Make(std::string_view id, std::string_view title, std::string_view subtitle,
                                         Vec3 position, std::string_view color, engine::Node& parent) {
    using engine::Primitive;
    const auto above = [&](float height) { return parent.ToLocalPoint(position + Axis::Up * height); };
    InteractionPoint point{std::string(id), WorldCopy::PointTitle(id, title), std::string(subtitle), position};

    point.marker = kit_.Shape(fmt::format("Penanda {}", title), Primitive::Cylinder, above(0.045f),
                              {1.5f, 0.025f, 1.5f}, color, parent);
    kit_.Shape("Inti penanda", Primitive::Cylinder, above(0.076f), {1.08f, 0.012f, 1.08f}, "F8F1DD", parent);

    point.beacon = parent.CreateChild(fmt::format("Aksi • {}", title), above(2.8f));
    engine::Node& board = kit_.Box("Papan aksi", Vec3(0), BoardSize, "233E37", point.beacon);
    engine::WorldText& text = kit_.Text("Label aksi", "", {0, 0, -0.05f}, 48, 0.075f, "FFFFFF", point.beacon);
    // Walls hide the board, so they hide its text too.
    text.SetMaterial(kit_.FacilitySignMaterial());
    point.beacon->Add<ActionBoard>(board, text).Show(point.title, 0);
    return point;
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

void InteractionPoints::UpdateBeacons(const engine::Camera& camera, Vec3 player, int regionLevel) {
    for (const InteractionPoint& point : points_) {
        engine::Node& beacon = *point.beacon;
        beacon.Get<ActionBoard>()->Show(point.title, regionLevel < point.requiredLevel ? point.requiredLevel : 0);

        const float distance = Distance(player, point.position);
        const float walkingScale = distance < ActionRange ? 1.05f : 0.8f;
        beacon.SetActive(camera.orthographic ? camera.orthographicSize < BeaconZoom : distance < BeaconRange);
        beacon.SetRotation(camera.Owner().Rotation());
        beacon.SetLocalScale(Vec3(camera.orthographic ? 1.5f : walkingScale));
    }
}

void InteractionPoints::HideBeacons() {
    for (const InteractionPoint& point : points_) point.beacon->SetActive(false);
}

}  // namespace lumora
