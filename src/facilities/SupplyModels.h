#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Handle.h"
#include "rules/KitchenRecords.h"

namespace lumora {

struct WorldSite;

/// The packages that ingredients come in: a sack of rice, a cool box of chicken, crates of tempe and vegetables.
/// Each kind is built once and merged to one mesh per colour, which all its packages share.
class SupplyModels {
public:
    explicit SupplyModels(WorldSite& site) : site_(site) {}

    /// A package standing on the parent's origin, its front toward -z.
    engine::Node& CreateSupplyModel(Ingredient ingredient, std::string name, engine::Node& parent);
    /// What a package of that kind draws, in its own space.
    Bounds PackageBounds(Ingredient ingredient);

private:
    struct SupplyModelPart {
        engine::MeshPtr mesh;
        engine::MaterialPtr material;
    };

    std::vector<SupplyModelPart>& Model(Ingredient ingredient);
    std::vector<SupplyModelPart> MergeParts(Ingredient ingredient);

    WorldSite& site_;
    std::array<std::vector<SupplyModelPart>, IngredientCount> supplyModels_;
};

}  // namespace lumora
