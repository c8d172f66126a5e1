#pragma once

#include <memory>
#include <string>

#include "core/Color.h"
#include "core/Math.h"
#include "engine/render/Texture.h"

namespace lumora::engine {

enum class Shader {
    Lit,     ///< Colour x vertex colour x base map, lit, shadowed and fogged.
    Unlit,   ///< Colour x vertex colour x base map, only fogged.
    Text,    ///< Colour x vertex colour, cut out by the alpha of `baseMap` (a glyph atlas). Blended, casts no shadow.
    Ground,  ///< Lit, with `Material::ground` and detail pictures laid out by world x and z.
    Sky,     ///< The backdrop drawn from `Material::sky`; not for meshes.
};

/// Materials draw in the order of their queue. From `Transparent` on they draw far to near and write no depth.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int AlphaTested = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

/// What the ground shader reads beside the colour. `Material::baseMap` is the detail picture of grass.
struct GroundParameters {
    TexturePtr soilMap;           ///< The detail picture of soil.
    float detailStrength = 0.3f;  ///< 0 shows the plain colour, 1 the pictures' whole contrast.
    float tileSize = 3.5f;        ///< Metres covered by one repeat of a picture.
    float vertexTint = 0;         ///< 1: vertex colours tint the ground and their alpha blends it to soil.
    float soilBlend = 0;          ///< 1: soil everywhere.
    Color soilColor{1, 1, 1, 1};  ///< With `vertexTint` the colour of soil; without, it multiplies the colour.

    bool operator==(const GroundParameters&) const = default;
};

/// What the sky shader reads. Directions point at the body, in world space.
struct SkyParameters {
    Color zenithColor{0.44f, 0.55f, 0.68f, 1};
    Color horizonColor{0.82f, 0.87f, 0.9f, 1};
    Color groundColor{0.73f, 0.78f, 0.75f, 1};
    Vec3 sunDirection{0, 1, 0};
    Vec3 moonDirection{0, -1, 0};
    float daylight = 1;     ///< 0 to 1: lights the clouds.
    float sunset = 0;       ///< 0 to 1: the glow around a low sun.
    float night = 0;        ///< 0 to 1: moon and stars.
    float exposure = 1;     ///< Multiplies the brightness of the clouds and the sun.
    float stylization = 0;  ///< 0 to 1: deepens the blue and gives clouds firm edges.
    float rotation = 0;     ///< Degrees by which the clouds are turned about the vertical.

    bool operator==(const SkyParameters&) const = default;
};

/// How a surface looks. Shared between renderers, copied with `Copy`, and edited by plain assignment at any time: the
/// next frame shows the change. Colours are sRGB. Changing `emission` costs nothing; changing anything else makes the
/// renderer rebuild the vertices of whatever uses the material.
struct Material {
    std::string name;
    Shader shader = Shader::Lit;
    Color color{1, 1, 1, 1};  ///< Alpha counts in the transparent queues.
    float metallic = 0;       ///< 0 to 1; a mask map replaces it.
    float smoothness = 0.5f;  ///< 0 to 1; it scales a mask map's smoothness.

    TexturePtr baseMap;
    TexturePtr normalMap;
    TexturePtr maskMap;  ///< Metallic in red, occlusion in green, smoothness in alpha.
    TexturePtr emissionMap;
    Vec2 tiling{1, 1};      ///< Repeats of every map per texture coordinate unit.
    float normalScale = 1;  ///< 0 to 2.

    bool emissive = false;       ///< Switches `emission` and `emissionMap` on.
    Color emission{0, 0, 0, 1};  ///< May exceed 1.

    int queue = RenderQueue::Opaque;
    bool twoSided = false;
    bool castsShadows = true;  ///< Transparent queues never cast any.
    bool depthTest = true;     ///< Off, with a transparent queue: drawn on top of the scene (map labels).
    int depthLayer = 0;        ///< Among surfaces a few millimetres apart (road, paint) the higher layer wins. 0 to 8.

    GroundParameters ground;
    SkyParameters sky;

    bool IsTransparent() const { return queue >= RenderQueue::Transparent || shader == Shader::Text; }
    std::shared_ptr<Material> Copy(std::string copyName) const;

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr MakeMaterial(std::string name, Color color = {1, 1, 1, 1}, Shader shader = Shader::Lit);

/// A two-sided material for glyph quads: hidden by what stands before it, or else drawn on top.
MaterialPtr MakeTextMaterial(std::string name, TexturePtr atlas, bool depthTested);

}  // namespace lumora::engine
