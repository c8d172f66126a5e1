#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Handle.h"

namespace lumora::engine {

class Light;

/// Light from all around, by the direction a surface faces.
struct AmbientLight {
    Color sky{0.5f, 0.5f, 0.5f, 1};
    Color equator{0.4f, 0.4f, 0.4f, 1};
    Color ground{0.25f, 0.25f, 0.25f, 1};
    float intensity = 1;
};

/// Exponential squared: at distance d, exp(-(density d)^2) of a surface is left.
struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    float density = 0;  ///< Per metre.
};

/// The grading of the finished picture, for cameras with `postProcessing`.
struct PostSettings {
    bool toneMapping = false;  ///< A neutral curve that rolls highlights off instead of clipping them.
    float exposure = 0;        ///< Stops.
    float contrast = 0;        ///< -100 to 100.
    float saturation = 0;      ///< -100 to 100.
    float temperature = 0;     ///< -100 (cool) to 100 (warm).
    float bloomThreshold = 1;  ///< Brightness from which a pixel glows.
    float bloomIntensity = 0;
    float bloomScatter = 0.5f;  ///< 0 to 1: how far the glow spreads.
    float vignetteIntensity = 0;
    float vignetteSmoothness = 0.2f;
};

/// A building whose walls, floor and roof are solid but for a few openings: from outside nothing within its room shows
/// but through them, and from within nothing beyond it. The renderer leaves out what they hide.
struct Enclosure {
    /// Each of its faces must lie within solid wall, floor or roof wherever no opening is.
    Bounds room;
    /// Rectangles on the room's faces, each by its four corners in order around it.
    std::vector<std::array<Vec3, 4>> openings;
    /// Its walls and roof cast shadows, so that the sun shines in through its openings alone.
    bool shadesWithin = false;
};

/// What surrounds everything in a scene: `scene.System<Environment>()`. Edited by plain assignment.
struct Environment {
    Handle<Light> sun;  ///< The directional light that shines, while it runs.
    AmbientLight ambient;
    Fog fog;
    MaterialPtr sky;         ///< A `Shader::Sky` material, shown by cameras that clear to the sky.
    MaterialPtr reflection;  ///< The `Shader::Sky` material whose gradient glossy surfaces mirror; none: `sky`.
    float reflectionIntensity = 1;
    std::optional<PostSettings> post;

    bool shadows = true;            ///< Off: no light casts any.
    bool ambientOcclusion = false;  ///< Darkens creases and corners.
    std::vector<Enclosure> enclosures;
};

}  // namespace lumora::engine
