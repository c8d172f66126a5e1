#pragma once

#include "engine/render/Mesh.h"

/// The shapes that give steel and food their look. Each is built once and shared by every part that uses it.
namespace lumora::KitchenMeshes {

/// A bevelled box of that full size around the origin, with texture coordinates in metres.
const engine::MeshPtr& RoundedBox(Vec3 size);

/// A hollow pot standing on the origin, 0.98 m across and 0.555 m tall.
const engine::MeshPtr& Stockpot();

/// A hemisphere of radius 1 standing on the origin, for food, leaves and steam.
const engine::MeshPtr& Mound();

}  // namespace lumora::KitchenMeshes
