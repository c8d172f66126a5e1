/*
 * Groups the landscape under one node per grid square, created when something is first placed
 * there, and shows or hides whole squares by their distance from the camera.
 */
#include "world/WorldSectors.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace lumora {
namespace {

constexpr double CheckInterval = 0.5;
constexpr float WholeMapZoom = 180;  ///< The orthographic size beyond which everything shows.

}  // namespace

engine::Node& WorldSectors::Chunk(Vec3 point) {
    // Rounds down, not towards zero: x = -50 gives column -1 with its middle at -100, while x = 50
    // gives column 0 and 100.
    const int column = FloorToInt(point.x / Size);
    const int row = FloorToInt(point.z / Size);
    engine::NodeRef& sector = chunks_[{column, row}];
    if (!sector) {
        const Vec3 middle = FromXZ((Vec2(column, row) + 0.5f) * Size);
        sector = root_->CreateChild(fmt::format("Lingkungan sektor ({}, {})", column, row), middle);
        landscapeChunks_.push_back(sector);
    }
    return *sector;
}

void WorldSectors::UpdateLandscapeVisibility(const engine::Camera& camera, bool force) {
    const double now = camera.GetScene().Time().elapsed;
    if (!force && now < landscapeCheck_) return;
    // A forced look also puts off the next regular one.
    landscapeCheck_ = now + CheckInterval;

    const bool wholeMap = camera.orthographic && camera.orthographicSize > WholeMapZoom;
    const Vec3 eye = camera.Owner().Position();
    for (const engine::NodeRef& sector : landscapeChunks_) {
        sector->SetActive(wholeMap || FlatDistance(eye, sector->Position()) < ViewDistance);
    }
}

}  // namespace lumora
