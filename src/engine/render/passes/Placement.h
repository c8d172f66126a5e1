#pragma once

#include "engine/render/batching/DrawItem.h"
#include "engine/render/gl/Program.h"

namespace lumora::engine {

/// Tells `surface.vert` where the item's vertices stand relative to `origin`, and OpenGL which side to cull.
void Place(const DrawItem& item, Vec3 origin, Program& program);

}  // namespace lumora::engine
