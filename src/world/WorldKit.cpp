/*
 * Builds the village's scene nodes for its builders: coloured parts, world-space surfaces, copies
 * of catalogue models and lettering. Parts and texts are created through one helper that hangs a
 * node under the given parent or the root, and meshes then get a renderer with a material from the
 * shared material store. Catalogue models are instantiated instead, and can be passed through a
 * styling callback that is set from outside. Labels are also remembered in a list for the map.
 */
#include "world/WorldKit.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "text/PlayerTextWorld.h"
#include "world/KitchenMeshes.h"
#include "world/VisualTypography.h"

namespace lumora {
namespace {

using engine::MeshRenderer;
using engine::Node;
using engine::Primitive;

// Compared with the whole name, case included, so renaming one of these parts also changes its
// mesh.
constexpr std::string_view BevelledParts[] = {"Talenan", "Gagang panci", "Wadah makan", "Lemari pendingin"};

// No size is passed except for the quad, which gets a box of zero depth; the dimensions otherwise
// come from the node's scale. Cylinders share the capsule collider.
void AddCollider(Node& node, Primitive type) {
    switch (type) {
        case Primitive::Cube: node.Add<engine::BoxCollider>(); break;
        case Primitive::Quad: node.Add<engine::BoxCollider>(Vec3(0), Vec3(1, 1, 0)); break;
        case Primitive::Sphere: node.Add<engine::SphereCollider>(); break;
        case Primitive::Cylinder:
        case Primitive::Capsule: node.Add<engine::CapsuleCollider>(); break;
    }
}

}  // namespace

// Members are initialised in the order the class declares them, so `resources_` must stay declared
// before `materials_`, which is built from it.
WorldKit::WorldKit(Node& root)
    : root_(root),
      resources_(root.GetScene().System<engine::Resources>()),
      materials_(resources_),
      sectors_(root),
      worldFont_(root.GetScene().System<VisualTypography>().Display()) {}

Node& WorldKit::Create(std::string_view name, Vec3 position, Parent parent) const {
    return (parent ? parent : root_)->CreateChild(std::string(name), position);
}

Node& WorldKit::Shape(std::string_view name, Primitive type, Vec3 position, Vec3 scale, std::string_view color,
                      Parent parent, Solid solid) {
    Node& node = MeshPart(name, engine::PrimitiveMesh(type), position, color, parent);
    node.SetLocalScale(scale);
    if (solid == Solid::Yes) AddCollider(node, type);
    return node;
}

Node& WorldKit::Box(std::string_view name, Vec3 position, Vec3 size, std::string_view color, Parent parent,
                    Solid solid) {
    // Either condition is enough: a steel colour bevels a box of any name, and a listed name
    // bevels it in any colour.
    const bool bevelled = IsSteel(color) || std::ranges::count(BevelledParts, name) > 0;
    if (!bevelled) return Shape(name, Primitive::Cube, position, size, color, parent, solid);

    // The size goes into the mesh and the scale is left alone, since scaling a rounded box
    // unevenly would distort its edges. The collider therefore needs the size too.
    Node& node = MeshPart(name, KitchenMeshes::RoundedBox(size), position, color, parent);
    if (solid == Solid::Yes) node.Add<engine::BoxCollider>(Vec3(0), size);
    return node;
}

Node& WorldKit::MeshPart(std::string_view name, engine::MeshPtr mesh, Vec3 position, std::string_view color,
                         Parent parent) {
    return MeshPart(name, std::move(mesh), position, Mat(color), parent);
}

Node& WorldKit::MeshPart(std::string_view name, engine::MeshPtr mesh, Vec3 position, engine::MaterialPtr material,
                         Parent parent) {
    Node& node = Create(name, position, parent);
    node.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return node;
}

Node& WorldKit::Surface(std::string_view name, StreetMesh geometry, engine::MaterialPtr material) {
    std::vector<Vec2> uvs;
    // One unit of UV spans 8 m, so a vertex at x 16, z 4 gets (2, 0.5). This must run before the
    // vertices are moved into the mesh.
    for (const Vec3 vertex : geometry.vertices) uvs.push_back(XZ(vertex) / 8.f);
    const engine::MeshPtr mesh = engine::MakeMesh(std::string(name), std::move(geometry.vertices),
                                                  std::move(geometry.triangles), std::move(uvs));
    return MeshPart(name, mesh, Vec3(0), std::move(material));
}

void WorldKit::GroundSurface(Node& part, GroundCover cover, std::string_view tint) {
    // A part without a renderer is left as it is.
    if (auto* renderer = part.Get<MeshRenderer>()) renderer->SetMaterial(materials_.GroundMaterial(cover, tint));
}

void WorldKit::LoadArt() {
    art_ = WorldArtCatalog::Load(resources_);
    // The flag is true only when no catalogue was loaded, so this has to follow the assignment
    // above.
    materials_.UseTextureFamilies(!art_);
}

Node* WorldKit::PlaceArt(const engine::ModelPtr& model, std::string_view name, Vec3 position, Parent parent) {
    if (!model) return nullptr;
    Node& holder = parent ? *parent : *root_;
    // The position is in world space, unlike that of `Shape` or `Box`, and is converted so that a
    // moved or turned parent does not shift the copy.
    Node& copy = model->Instantiate(holder, holder.ToLocalPoint(position));
    copy.SetName(std::string(name));
    WarmImportedArt(copy);
    return &copy;
}

// Unlike `PlaceArt`, this does not call the warmer and hands the position to the root unconverted.
Node* WorldKit::CopyModel(std::string_view path, std::string_view name, Vec3 position) {
    const engine::ModelPtr model = resources_.LoadModel(path);
    if (!model) return nullptr;
    Node& copy = model->Instantiate(*root_, position);
    copy.SetName(std::string(name));
    return &copy;
}

void WorldKit::WarmImportedArt(Node& artRoot) const {
    // Without a warmer this does nothing, and setting one later does not revisit art already
    // placed.
    if (artWarmer_) artWarmer_(artRoot);
}

engine::WorldText& WorldKit::Text(std::string_view name, std::string_view text, Vec3 position, int fontSize,
                                  float characterSize, std::string_view color, Parent parent) {
    const engine::WorldTextStyle style{worldFont_, fontSize, characterSize, Color::Hex(color)};
    return Create(name, position, parent).Add<engine::WorldText>(text, style);
}

const engine::MaterialPtr& WorldKit::FacilitySignMaterial() {
    // Built on the first call and then shared, so a change made to it by one caller shows on every
    // sign that uses it.
    if (!facilitySignMaterial_) {
        const std::string name = "Papan fasilitas • teks mengikuti kedalaman";
        const engine::MaterialPtr source = resources_.LoadMaterial("WorldSign");
        // A copy is taken so that the changes below do not reach the loaded material; when that is
        // missing, a text material is made instead.
        facilitySignMaterial_ = source ? source->Copy(name) : engine::MakeTextMaterial(name, nullptr, true);
        facilitySignMaterial_->baseMap = worldFont_->WorldTexture();
        // Lettering is read from its face. From behind, under a porch or through a gap, it would read mirrored: the
        // board behind it shows there instead, or nothing where it stands free.
        facilitySignMaterial_->twoSided = false;
    }
    return facilitySignMaterial_;
}

engine::WorldText& WorldKit::Label(std::string_view text, Vec3 position, float size, std::string_view color,
                                   Parent parent, std::string_view displayText) {
    const std::string shown =
        displayText.empty() ? PlayerText::WorldCopy::BuildingSign(text) : std::string(displayText);
    // The node is named after `text` even when `displayText` is shown. With 72 and half of `size`,
    // a `size` of 2 gives an em of 72 x 1 / 10 = 7.2 m.
    engine::WorldText& label = Text(fmt::format("Papan {}", text), shown, position, 72, size / 2, color, parent);
    label.Owner().SetLocalRotation(Euler(32, 0, 0));
    // Growing the list may move it, so a span taken earlier from `MapLabels` must not be used
    // after this.
    mapLabels_.emplace_back(label.Owner());
    return label;
}

}  // namespace lumora
