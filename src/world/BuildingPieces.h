#pragma once

#include <string_view>

#include "world/WorldKit.h"

/// Generic buildings and props. Each is built around the origin of the node that it is given, facing -z.
namespace lumora {

struct BuildingStyle {
    std::string_view title;
    std::string_view wall;  ///< Hex colours, for a building made of parts.
    std::string_view roof;
};

/// Places a catalogue building with its sign and terrace. False for no model.
bool CityBuilding(WorldKit& kit, engine::Node& lot, const engine::ModelPtr& model, std::string_view title);
/// Assembles a building from the 4 m architecture models. False, with nothing made, when they are missing.
bool ModularBuilding(WorldKit& kit, engine::Node& lot, const BuildingStyle& style);
/// A house of coloured boxes, which needs no assets.
void PrimitiveHouse(WorldKit& kit, engine::Node& lot, const BuildingStyle& style);

/// A gable roof with its eaves at `position` and its ridge along z.
void Roof(WorldKit& kit, engine::Node& parent, Vec3 position, float width, float depth, std::string_view color);
void Planter(WorldKit& kit, engine::Node& parent, Vec3 position);
void Tree(WorldKit& kit, engine::Node& parent, Vec3 position, float scale);
void Bench(WorldKit& kit, engine::Node& parent, Vec3 position);

/// Puts a street lamp at a world position. Answers its pole when that is a catalogue model, else null.
engine::Node* StreetLamp(WorldKit& kit, Vec3 position, Quat facing);

}  // namespace lumora
