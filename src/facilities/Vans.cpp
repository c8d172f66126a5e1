/*
 * Makes a van from the first source that yields one: the box truck, the art catalogue, a model
 * chosen by name, and at last a van built from primitives. Each step returns at once on success,
 * so the order of the attempts is their order of preference.
 */
#include "facilities/Vans.h"

#include "core/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "world/WorldKit.h"

namespace lumora {
namespace {

using engine::Node;

Node& PrimitiveVan(WorldKit& kit, Vec3 position, std::string_view color, std::string_view name) {
    using enum engine::Primitive;

    Node& van = kit.Root().CreateChild(std::string(name), position);
    kit.Box("Bodi", {0, 0.9f, 0}, {1.9f, 1.1f, 3.6f}, color, van);
    kit.Box("Kabin", {0, 1.65f, 0.85f}, {1.8f, 0.9f, 1.55f}, "F5E8C9", van);
    kit.Box("Kaca depan", {0, 1.7f, 1.64f}, {1.58f, 0.58f, 0.06f}, "517A77", van);
    kit.Box("Kotak makanan", {0, 1.68f, -0.86f}, {1.77f, 1.2f, 1.78f}, "F7F0DA", van);
    kit.Box("Garis kotak", {0, 1.6f, -1.78f}, {1.78f, 0.35f, 0.04f}, color, van);
    for (const float side : {-1.f, 1.f}) {
        for (const float end : {-1.f, 1.f}) {
            // VanWheels finds these by the name "Roda" and tells front from rear by the sign of z,
            // so both must be kept: the pair at z = 1.16 steers.
            kit.Shape("Roda", Cylinder, {0.98f * side, 0.43f, 1.16f * end}, {0.74f, 0.16f, 0.74f}, "34433D", van)
                .SetLocalRotation(Euler(0, 0, 90));
            kit.Shape("Lampu", Sphere, {0.64f * side, 0.92f, 1.82f * end}, {0.35f, 0.22f, 0.06f},
                      end > 0 ? "FFF1BB" : "CB7051", van);
        }
    }
    kit.Box("Bumper", {0, 0.52f, 1.84f}, {1.9f, 0.18f, 0.13f}, "6A8277", van);
    return van;
}

}  // namespace

Node& MakeVan(WorldKit& kit, Vec3 position, std::string_view color, std::string_view name) {
    kit.Root().GetScene().System<engine::ModelComponents>().Register<RuloTruckBody>("RuloTruckBody");

    if (Node* truck = kit.CopyModel("Vehicles/RuloBoxTruck", fmt::format("{} • RULO", name), position)) return *truck;
    if (Node* van = kit.Art() ? kit.PlaceArt(kit.Art()->van, name, position) : nullptr) return *van;
    // The name also picks the model here: one that contains "kurir", in upper or lower case, gets
    // the courier van.
    const char* path = ContainsIgnoreCase(name, "kurir") ? "Vehicles/CourierVan" : "Vehicles/DeliveryVan";
    if (Node* van = kit.CopyModel(path, name, position)) return *van;
    return PrimitiveVan(kit, position, color, name);
}

}  // namespace lumora
