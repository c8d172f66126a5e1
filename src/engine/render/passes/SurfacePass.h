#pragma once

#include <map>
#include <span>

#include "engine/render/batching/DrawItem.h"
#include "engine/render/passes/Frame.h"
#include "engine/render/passes/LocalLights.h"

namespace lumora::engine {

/// Draws meshes with `surface.frag`, each with the smallest variant of it that will do.
class SurfacePass {
public:
    /// Puts the items in drawing order, opaque ones first, and says how many those are.
    static std::size_t Sort(std::span<DrawItem> items);

    /// Draws into the bound target. `shadowMap` is read by the items that are near shadows.
    void Draw(const Frame& frame, std::span<const DrawItem> items, LocalLights& lights, unsigned shadowMap);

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

    static Variant VariantFor(const DrawItem& item, LocalLights& lights);
    Program& ProgramFor(const Variant& variant);
    static void SetMaterial(const DrawItem& item, const Variant& variant, GpuTextures& textures, Program& program);

    std::map<Variant, Program> programs_;
};

}  // namespace lumora::engine
