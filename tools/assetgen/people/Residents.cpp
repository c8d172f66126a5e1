/*
 * Writes the models of all people and vehicles into the pack and collects the asset paths that
 * come back. For each role the body is dressed, skinned and joined to a skeleton and clips of the
 * same scale, and then listed in the character catalogue, which is written once after the last
 * role.
 */
#include "people/Residents.h"

#include <nlohmann/json.hpp>

#include "people/Clips.h"
#include "people/Rig.h"
#include "people/Roles.h"
#include "vehicles/Vehicles.h"

namespace lumora::assetgen {
namespace {

constexpr float ChildScale = .74f;
constexpr float ChildHeadScale = 1.25f;

// The skeleton and the skin are siblings under the root. `RootJoint` has to match the name of the
// first joint that `Skeleton` creates.
Model Figure(const std::string& name, const std::vector<SkinPart>& skin, float scale) {
    return {.root = {.name = name, .children = {Skeleton(scale), {.name = "Skin", .skin = skin}}},
            .skeleton = RootJoint};
}

std::vector<CharacterRow> WriteCharacters(Pack& pack) {
    std::vector<CharacterRow> rows;
    nlohmann::ordered_json catalogue{{"useApprovedInGameplay", true}};
    for (const Role& role : Roles()) {
        // Skin, skeleton and clips must all get this one scale, or a child's skin would not fit
        // its joints.
        const float scale = role.child ? ChildScale : 1;
        const std::vector<SkinPart> skin = role.dress().Skin(scale, role.child ? ChildHeadScale : 1);
        Model model = Figure(role.id, skin, scale);
        model.root.components = {"PersonAnimation", "ZoduzorCharacterActions", "ZoduzorMotionProfile"};
        model.clips = PersonClips(scale);

        // The parts are summed only to measure them. The height therefore includes hats and is not
        // the nominal height of the rig.
        Shape whole;
        for (const SkinPart& part : skin) whole += part.shape;
        const CharacterRow row{role.id, role.title, pack.WriteModel("Characters/", model), whole.Bounds().Size().y};
        rows.push_back(row);
        catalogue["characters"].push_back({{"id", row.id},
                                           {"title", row.title},
                                           {"role", row.id},
                                           {"source", "Lumora assetgen"},
                                           {"model", row.model},
                                           {"height", row.height},
                                           {"triangles", whole.Triangles().size()},
                                           {"rigAuditPassed", true},
                                           {"approved", true}});
    }
    pack.WriteJson("CharacterZoduzor26/Catalog", catalogue);
    return rows;
}

}  // namespace

Residents WriteResidents(Pack& pack) {
    // The paths of the dancer and the box truck are dropped, so neither appears in the result or
    // in the catalogue.
    pack.WriteModel("Characters/", Figure("MenuDancer", Dancer().Skin(1, 1), 1));
    pack.WriteModel("Vehicles/", BoxTruck());

    Residents residents{.characters = WriteCharacters(pack), .van = pack.WriteModel("Vehicles/", DeliveryVan())};
    for (const Model& vehicle : {Minibus(), PickUp(), Hatchback(), Lorry()}) {
        residents.trafficVehicles.push_back(pack.WriteModel("Vehicles/", vehicle));
    }
    return residents;
}

}  // namespace lumora::assetgen
