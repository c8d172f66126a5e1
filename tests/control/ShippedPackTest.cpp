/*
 * Loads by name what the game asks of its resource pack, so that a missing asset fails here. One
 * test walks the JSON catalogues and then the art loaded from them; the other goes through names
 * written out in the test. Single assets are checked with EXPECT, so one run lists every one that
 * is missing.
 */
#include <gtest/gtest.h>

#include "control/MainMenuDancer.h"
#include "engine/assets/Resources.h"
#include "world/WorldArtCatalog.h"

namespace lumora {
namespace {

/// Every text in a catalogue that holds a slash names a model of the pack.
void ExpectModelsResolve(engine::Resources& pack, const Json& json, const std::string& where) {
    // Only values are judged, not keys, and a text without a slash matches no branch and is passed
    // over.
    if (json.IsString() && json.AsString().find('/') != std::string::npos) {
        EXPECT_TRUE(pack.LoadModel(json.AsString())) << where << " names " << json.AsString();
    } else if (json.IsArray()) {
        for (const Json& item : json.AsArray()) ExpectModelsResolve(pack, item, where);
    } else if (json.IsObject()) {
        // The key is added to `where`, so a failure tells the path to the entry; items of an array
        // share the path of their array.
        for (const auto& [key, value] : json.AsObject()) ExpectModelsResolve(pack, value, where + "." + key);
    }
}

TEST(ShippedPack, EveryModelThatACatalogueNamesIsThere) {
    engine::Resources pack;
    for (const char* catalogue :
         {"CityArt/WorldArt", "CityArt/UrbanArt", "BuildingDensity/BuildingDensity", "CharacterZoduzor26/Catalog"}) {
        const std::optional<Json> json = pack.LoadJson(catalogue);
        ASSERT_TRUE(json) << catalogue;
        ExpectModelsResolve(pack, *json, catalogue);
    }

    // Its mere presence switches the fallbacks off, so nothing in it may be missing.
    const std::optional<WorldArtCatalog> art = WorldArtCatalog::Load(pack);
    // Stops the test here, since the lines below look into the catalogue.
    ASSERT_TRUE(art);
    EXPECT_GE(art->houses.size(), 3u);
    EXPECT_GE(art->trees.size(), 3u);
    for (const engine::ModelPtr& model :
         {art->shop, art->warehouse, art->securityPost, art->bench, art->streetlight, art->van, art->crate}) {
        EXPECT_TRUE(model);
    }
    for (const DressingArt& row : art->dressing) EXPECT_TRUE(row.model) << row.id;
}

TEST(ShippedPack, EveryMaterialAndModelThatTheGameNamesIsThere) {
    engine::Resources pack;
    for (const char* material :
         {"Environment/Ground/GroundSurface", "VillageSurface", "WorldSign", "Environment/Lighting/NightGlow",
          "Environment/Sky/VillageDayNight", "Environment/Sky/VillageDaySky", "Environment/Sky/VillageSkyReflection"}) {
        EXPECT_TRUE(pack.LoadMaterial(material)) << material;
    }
    EXPECT_TRUE(pack.LoadBytes("Environment/Sky/SkySource", ".json"));
    for (const char* piece : {"SM_Wall_Straight_4m", "SM_Wall_Window_4m", "SM_Wall_Doorway_4m", "SM_Floor_4m",
                              "SM_Roof_Flat_4m", "SM_Roof_Pitched_4m", "SM_Door_Panel"}) {
        EXPECT_TRUE(pack.LoadModel(std::string("Architecture/") + piece)) << piece;
    }
    EXPECT_TRUE(pack.LoadModel("Vehicles/RuloBoxTruck"));
    EXPECT_TRUE(pack.LoadModel(MainMenuDancer::ResourcePath));
    for (const char* family :
         {"Facilities/clean_metal", "Facilities/clean_plaster", "Facilities/clean_ceramic", "Facilities/clean_concrete",
          "Facilities/clean_roof_metal", "Facilities/clean_roof_tiles", "oak_wood_planks"}) {
        // Three maps for each of seven families make 21 textures, such as
        // "Environment/oak_wood_planks_mask".
        for (const char* map : {"_diff", "_normal", "_mask"}) {
            EXPECT_TRUE(pack.LoadTexture(std::string("Environment/") + family + map)) << family << map;
        }
    }
}

}  // namespace
}  // namespace lumora
