/*
 * Builds what lies above the kitchen's walls: the tiled ceiling, the pitched metal roof with its
 * trim, the gables, chimney and water tank, and the ceiling lamps. The roof and gable meshes, the
 * slope of the trim and the tank's legs are worked out from one ridge, span and rise, so they move
 * together when those change. Heights written out as numbers, such as 5.185 for the gable trim or
 * 6.14 for the ridge cap, don't follow and need adjusting by hand.
 */
#include "facilities/kitchen/KitchenRoof.h"

#include "engine/render/Light.h"
#include "facilities/FacilitySigns.h"
#include "facilities/kitchen/KitchenShell.h"
#include "facilities/kitchen/KitchenWalls.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace parts;

// The roof covers x from -22.525 to 2.525, just over half a metre past the middle lines of the
// side walls at -22 and 2. With this rise each slope is about 12.67 m long and leans 8.6 degrees.
constexpr float RidgeX = -10;
constexpr float HalfSpan = 12.525f;
constexpr float Rise = 1.9f;
constexpr float Depth = 27.05f;
const float Slope = std::hypot(HalfSpan, Rise);
const float Pitch = Degrees(std::atan2(Rise, HalfSpan));

// Falls evenly from the ridge to the wall top at the eaves. Past the eaves it goes on below the
// wall top, so x should stay within the span.
float RoofHeight(float x) {
    return KitchenWallTop + Rise * (1 - std::abs(x - RidgeX) / HalfSpan);
}

/// The ridge runs along z; texture coordinates are metres along the roof.
engine::MeshPtr KitchenRoofMesh() {
    // The ridge's two corners are listed twice, so the slopes share no vertices and the fold
    // between them can stay sharp.
    const float w = HalfSpan;
    const float d = Depth / 2;
    return engine::MakeMesh(
        "RULO roof • 24 by 26 metre facility",
        {{-w, 0, -d}, {-w, 0, d}, {0, Rise, d}, {0, Rise, -d}, {0, Rise, -d}, {0, Rise, d}, {w, 0, d}, {w, 0, -d}},
        {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7},
        {{0, 0}, {Depth, 0}, {Depth, Slope}, {0, Slope}, {0, Slope}, {Depth, Slope}, {Depth, 0}, {0, 0}});
}

/// Seen from -z.
engine::MeshPtr RuloGableMesh() {
    return engine::MakeMesh("Gevel RULO • plaster clean", {{-HalfSpan, 0, 0}, {0, Rise, 0}, {HalfSpan, 0, 0}},
                            {0, 1, 2}, {{0, 0}, {HalfSpan, Rise}, {2 * HalfSpan, 0}});
}

/// Lays a row on each of the two slopes, half way up; its x is measured from there.
void AddOnSlopes(const FacilityParts& roof, const Part& part) {
    // With side = 1 the middle lands at x = -3.74 and the part turns by -8.6 degrees. The turn
    // about z is overwritten, so one set by the caller is lost; turns about x and y are kept.
    for (const float side : Sides) {
        Part sloped = part;
        sloped.center.x += RidgeX + side * HalfSpan / 2;
        sloped.traits.turn.z = -side * Pitch;
        roof.Add(sloped);
    }
}

void Gables(const FacilityParts& roof) {
    const PartTraits plaster = Finished({"clean_plaster", "F2F5F1", 1, 0.45, 0, 0.15});
    // The mesh faces -z, so the back gable is turned half round to face outwards. It is
    // symmetrical about the ridge and stays in place when turned.
    for (const auto& [z, yaw] : {std::pair{4.54f, 0.f}, {31.46f, 180.f}}) {
        roof.AddMesh("Penutup bidang gevel RULO", RuloGableMesh(), {RidgeX, KitchenWallTop, z}, "F2F5F1",
                     plaster | Turned(0, yaw, 0));
        AddOnSlopes(roof, {"Lis miring gevel RULO", {0, 5.185, z}, {12.7, 0.14, 0.13}, "688089"});
    }
}

void Chimney(const FacilityParts& roof) {
    // Stands right above the stove's hood: the duct in `KitchenCooking` ends at y = 4.22, where
    // this shaft begins (5.14 - 1.84 / 2). Move both together.
    roof.At({-17.6, 0, 18.48})
        .Add({
            {"Cerobong ekstraksi terhubung hood", {0, 5.14, 0}, {0.82, 1.84, 0.7}, "BDC8CD"},
            {"Flashing kedap air cerobong", {0, 5.015, 0}, {1.25, 0.065, 1.12}, "87979F", Turned(0, 0, Pitch)},
            {"Bukaan buang hood", {0, 6.045, 0}, {0.85, 0.1, 0.73}, "314F59"},
            {"Penyangga topi cerobong", {0, 6.11, 0}, {0.04, 0.25, 0.6}, "BDC8CD", PairX(0.38)},
            {"Topi hujan cerobong", {0, 6.255, 0}, {1.18, 0.1, 1.04}, "688089"},
        });
}

void WaterTank(const FacilityParts& roof) {
    constexpr float PlatformUnderside = 5.07f;
    roof.Add({
        {"Landasan tangki air RULO", {-0.75, 5.12, 29}, {2.4, 0.1, 2.3}, "688089"},
        {"Tangki air bersih RULO", {-0.75, 5.78, 29}, {1.52, 0.6, 1.52}, "267E9F", Cylinder},
        {"Rusuk tangki air", {-0.75, 5.27, 29}, {1.565, 0.018, 1.565}, "216D8C", Cylinder | Row(5, {0, 0.23, 0})},
        {"Tutup tangki air", {-0.75, 6.42, 29}, {0.48, 0.045, 0.48}, "216D8C", Cylinder},
        {"Pipa keluaran tangki", {0.24, 5.3, 29}, {0.55, 0.085, 0.085}, "DCE3E6"},
        {"Pipa air turun dari tangki", {0.51, 4.72, 29}, {0.085, 1.23, 0.085}, "DCE3E6"},
    });
    // The legs reach from the platform down to the sloping roof, so the pair nearer the ridge, at
    // x = -1.75, is about 0.3 m shorter than the pair at 0.25.
    for (const float x : {-1.75f, 0.25f}) {
        const float length = PlatformUnderside - RoofHeight(x);
        const Vec3 center{x, PlatformUnderside - length / 2, 29};
        roof.Add({"Kaki landasan tangki", center, {0.09, length, 0.09}, "BDC8CD", PairZ(0.9)});
    }
    SupplySign(roof.Site().kit, "AIR BERSIH", roof.Local({-0.75, 5.8, 28.21}), 0.041, "FFFFFF", roof.Parent());
}

}  // namespace

void KitchenRoof(const FacilityParts& roof) {
    KitchenSurfaceTiles(roof, "Plafon dapur", 4.1, "F2EFE5");
    roof.AddRoof("Atap pelana RULO", KitchenRoofMesh(), {RidgeX, KitchenWallTop, 18}, "A6B4B8",
                 Finished({"clean_roof_metal", "A6B4B8", 1, 0.7, 0.55, 0.38}));
    roof.Add({
        {"Nok atap RULO", {RidgeX, 6.14, 18}, {0.23, 0.15, 27.25}, "688089"},
        {"Lis ujung atap", {RidgeX, 4.19, 18}, {25.1, 0.2, 0.15}, "46626B", PairZ(13.5)},
    });
    AddOnSlopes(roof, {"Rusuk atap metal", {0, 5.195, 4.5}, {Slope, 0.025, 0.035}, "BBC5C7", Row(31, {0, 0, 0.9})});
}

void KitchenLighting(const FacilityParts& building, const FacilityParts& roof) {
    constexpr SurfaceFinish Diffuser{"", "FFF9EC", 1, 0, 0, 0.15};
    // The glow is set on the material looked up by this finish, and the diffusers below ask for
    // the same finish. Keep the two in step.
    engine::Material& glow = *roof.Site().surfaces.FacilityMaterial(Diffuser);
    glow.emissive = true;
    glow.emission = Color::Hex(Diffuser.tint) * 1.3f;

    // Laid out to suit the rooms: x = -13 follows the corridor, z = 25.7 falls in receiving (24 to
    // 27.3) and 29.1 in the dry stock behind it.
    for (const float x : {-18.5, -13.0, -7.4, -1.2}) {
        for (const float z : {8.2, 13.7, 19.0, 25.7, 29.1}) {
            roof.Add({
                {"Lampu plafon", {x, 4.02, z}, {1.6, 0.09, 0.28}, "E5E8E4"},
                {"Diffuser lampu dapur", {x, 3.96, z}, {1.46, 0.045, 0.2}, Diffuser.tint, Finished(Diffuser)},
            });
            engine::Node& lamp = building.Group("Cahaya lampu dapur", {x, 3.78, z}).Parent();
            lamp.Add<engine::Light>(engine::LightType::Point, Color::Hex("FFF6E8"), 4.2f, 8.3f);
        }
    }
}

void RuloRoofServices(const FacilityParts& roof) {
    Gables(roof);
    Chimney(roof);
    WaterTank(roof);
}

}  // namespace lumora
