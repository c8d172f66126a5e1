#pragma once

#include <map>
#include <span>

#include "engine/render/batching/DrawItem.h"
#include "engine/render/passes/Frame.h"
#include "engine/render/passes/LocalLights.h"

namespace lumora::engine {

/// The light that differs from one draw to the next.
struct Lighting {
    LocalLights& lamps;
    unsigned shadowMap = 0;
    std::optional<Frustum> shadowedSpace;  ///< None in a picture without shadows.
};

/// Draws meshes with `surface.frag`, each with the smallest variant of it that will do.
class SurfacePass {
public:
    /// Puts the items in drawing order, opaque ones first, and says how many those are.
    static std::size_t Sort(std::span<DrawItem> items);

    /// Lays down the depth of near, lamp-lit opaque items: rooms are many walls deep, and their pixels the dearest.
    void DrawDepthOfCostly(const Frame& frame, std::span<const DrawItem> items, const Lighting& lighting);
    /// Draws into the bound target.
    void Draw(const Frame& frame, std::span<const DrawItem> items, const Lighting& lighting);

private:
    struct Variant {
        Shader shader = Shader::Lit;
        bool skinned = false;
        bool baseMap = false;
        bool relief = false;  // normal and mask maps
        bool emissionMap = false;
        bool shadowed = false;
        int lightCapacity = 0;

        std::string Defines() const;
        auto operator<=>(const Variant&) const = default;
    };

    static Variant VariantFor(const Frame& frame, const DrawItem& item, const Lighting& lighting);
    Program& ProgramFor(const Variant& variant);
    static void SetMaterial(const DrawItem& item, const Variant& variant, GpuTextures& textures, Program& program);

    std::map<Variant, Program> programs_;
    Program depthOnly_{"surface.vert", "depth.frag", "#define DEPTH_ONLY"};
};

}  // namespace lumora::engine
