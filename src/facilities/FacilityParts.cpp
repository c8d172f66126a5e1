/*
 * Turns short part descriptions into scene nodes under one parent. Add works out the position of
 * every copy, Make creates the node for its form, and Dress then applies turn, softness,
 * visibility and surface; AddMesh brings its own mesh and joins at Dress. Group and Layer return
 * further builders under a new child node, which inherit the finish rule.
 */
#include "facilities/FacilityParts.h"

#include "engine/render/MeshRenderer.h"
#include "world/KitchenMeshes.h"
#include "world/WorldSite.h"

namespace lumora {

using engine::Node;

// The right side wins where it sets something, while turns add up and flags accumulate. A box on
// the right counts as no choice, so Cylinder | Box stays a cylinder.
PartTraits operator|(PartTraits traits, const PartTraits& more) {
    if (more.form != PartTraits::Form::Box) traits.form = more.form;
    traits.solid |= more.solid;
    traits.hidden |= more.hidden;
    if (more.soft) traits.soft = more.soft;
    traits.turn += more.turn;
    for (const PartTraits::Copies& copies : more.copies) {
        // The first repetition fills the outer slot and the next one the inner slot; a further one
        // replaces the inner.
        if (copies.count > 1) traits.copies[traits.copies[0].count > 1 ? 1 : 0] = copies;
    }
    if (more.finish) traits.finish = more.finish;
    return traits;
}

// The two repetitions form a grid: 3 outer by 4 inner copies make 12 nodes, of which the last is
// returned. Both counts must be at least 1, or there is no node to return.
Node& FacilityParts::Add(const Part& part) const {
    const auto& [outer, inner] = part.traits.copies;
    const Vec3 first = Local(part.center) + outer.first + inner.first;
    Node* last = nullptr;
    for (int i = 0; i < outer.count; ++i) {
        for (int j = 0; j < inner.count; ++j) {
            const Vec3 position = first + outer.step * static_cast<float>(i) + inner.step * static_cast<float>(j);
            last = &Dress(Make(part, position), part.color, part.traits);
        }
    }
    return *last;
}

void FacilityParts::Add(std::initializer_list<Part> table) const {
    for (const Part& part : table) Add(part);
}

Node& FacilityParts::AddMesh(std::string_view name, engine::MeshPtr mesh, Vec3 position, std::string_view color,
                             const PartTraits& traits) const {
    return Dress(site_.kit.MeshPart(name, std::move(mesh), Local(position), color, parent_), color, traits);
}

void FacilityParts::AddRoof(std::string_view name, engine::MeshPtr mesh, Vec3 position, std::string_view color,
                            const PartTraits& traits) const {
    // Set after dressing, so that it reaches the material that the finished surface ends up with.
    AddMesh(name, std::move(mesh), position, color, traits).Get<engine::MeshRenderer>()->GetMaterial()->twoSided = true;
}

void FacilityParts::AddSoil(const Part& part, std::string_view tint) const {
    site_.kit.GroundSurface(Add(part), GroundCover::Soil, tint);
}

FacilityParts FacilityParts::Group(std::string_view name, Vec3 position, float yaw) const {
    // Positions in the group count from its own node, hence the zero origin.
    return {site_, parent_.CreateChild(std::string(name), Local(position), Yaw(yaw)), Vec3(0), rule_};
}

FacilityParts FacilityParts::Layer(std::string_view name) const {
    // The child node is not shifted and the origin is passed on, so coordinates mean the same in
    // the layer as here.
    return {site_, parent_.CreateChild(std::string(name)), origin_, rule_};
}

Node& FacilityParts::Make(const Part& part, Vec3 position) const {
    using enum PartTraits::Form;
    WorldKit& kit = site_.kit;
    const Solid solid{part.traits.solid};
    const PartTraits::Form form = part.traits.form;
    if (form == Box) return kit.Box(part.name, position, part.size, part.color, parent_, solid);
    if (form == Cylinder || form == Sphere) {
        const auto shape = form == Cylinder ? engine::Primitive::Cylinder : engine::Primitive::Sphere;
        return kit.Shape(part.name, shape, position, part.size, part.color, parent_, solid);
    }
    // These meshes take their size as a scale, and the solid flag is not passed on to them.
    const engine::MeshPtr& mesh = form == Mound ? KitchenMeshes::Mound() : KitchenMeshes::Stockpot();
    Node& node = kit.MeshPart(part.name, mesh, position, part.color, parent_);
    node.SetLocalScale(part.size);
    return node;
}

Node& FacilityParts::Dress(Node& node, std::string_view color, const PartTraits& traits) const {
    node.SetLocalRotation(Euler(traits.turn));
    if (traits.soft) node.Add<SoftPart>(*traits.soft);
    if (traits.hidden) {
        // Only the renderer is switched off; the node stays in the scene, and a surface would be
        // wasted on it.
        node.Get<engine::MeshRenderer>()->SetEnabled(false);
        return node;
    }
    // A finish given with the part goes before the rule, and without either the node keeps its
    // plain colour.
    std::optional<SurfaceFinish> finish = traits.finish || !rule_ ? traits.finish : rule_(node.Name(), color);
    if (!finish) return node;
    if (finish->tint.empty()) finish->tint = color;
    return site_.surfaces.FacilitySurface(node, *finish);
}

}  // namespace lumora
