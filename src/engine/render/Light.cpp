/*
 * Keeps the `RenderWorld` list of raw light pointers in step with enabling: each enabled light is
 * in it, and disabling takes it out.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {

void Light::OnEnable() {
    GetScene().System<RenderWorld>().lights_.push_back(this);
}

void Light::OnDisable() {
    std::erase(GetScene().System<RenderWorld>().lights_, this);
}

}  // namespace lumora::engine
