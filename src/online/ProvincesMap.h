#pragma once

#include <map>
#include <span>
#include <string>

#include "core/Math.h"
#include "online/MultiplayerUiView.h"
#include "ui/Layout.h"

/// The map page's arithmetic. Points are card units from its top left corner with y upward, so inside it y < 0.
namespace lumora {

/// The view's provinces by code. Entries without a code are skipped; a later entry with the same code wins.
std::map<std::string, ProvinceOccupancy> MultiplayerProvinceOccupancy(const MultiplayerUiView& view);

/// Where the pin of a province goes: on its dot when that is free and inside the frame, else on the nearest free
/// point of a 6-unit grid within 144 units, the lower and then the leftmost among equally near ones. Throws
/// `std::runtime_error` when none is free.
Vec2 FindMultiplayerPinLabel(Vec2 anchor, std::span<const Vec2> occupied);

/// A straight bar between two points, `width` thick. Pointers pass through it.
Image& MultiplayerMapLine(Widget& parent, Vec2 from, Vec2 to, float width, Color color, std::string name);

/// How much a province's players have achieved, from 0 to 1 on a logarithmic scale up to the best province.
float MultiplayerPinShare(std::int64_t value, std::int64_t top);

}  // namespace lumora
