#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace lumora {

namespace engine {
class Camera;
class CharacterController;
}  // namespace engine

/// What moves through the world. All of it is empty until the build has come to the player and the vans.
struct WorldActors {
    engine::NodeRef player;        ///< The owner's feet; it travels with the van while that is driven.
    engine::NodeRef playerVisual;  ///< The figure below `player`.
    engine::Handle<engine::CharacterController> controller;
    engine::NodeRef van;
    engine::NodeRef courier;
    engine::Handle<engine::Camera> camera;
    std::vector<engine::NodeRef> walkers;  ///< The villagers on the sidewalks.
    engine::NodeRef traffic;               ///< Holds the cars of the road traffic.
};

}  // namespace lumora
