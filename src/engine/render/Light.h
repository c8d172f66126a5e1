#pragma once

#include "core/Color.h"
#include "engine/scene/Component.h"

namespace lumora::engine {

enum class LightType { Directional, Point, Spot };

/// Shines from its node along the node's forward while it runs. Edited by plain assignment. Of the directional lights
/// only one shines: `Environment::sun` if that runs, else the brightest.
class Light final : public Component {
public:
    explicit Light(LightType type = LightType::Point, Color color = Colors::White, float intensity = 1,
                   float range = 10)
        : type(type), color(color), intensity(intensity), range(range) {}

    LightType type;
    Color color;
    float intensity;           ///< 1 shows a white surface that faces it (from 1 m, unless directional) as white.
    float range;               ///< Metres at which a point or spot light has faded to nothing.
    float spotAngle = 30;      ///< The whole cone, degrees.
    float innerSpotAngle = 0;  ///< The cone of full brightness, degrees.
    bool shadows = false;      ///< Soft shadows near the camera; for directional lights only.
    float shadowStrength = 1;  ///< 0 to 1: how much of the light a shadow takes.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumora::engine
