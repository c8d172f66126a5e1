#pragma once

#include "engine/scene/Handle.h"

namespace lumora {

/// Takes a node, if there is one, out of sight and play at once, and has it destroyed.
void Dismiss(const engine::NodeRef& node);

/// Switches off every collider of a figure, so that nothing bumps into it.
void MakeIntangible(engine::Node& figure);

}  // namespace lumora
