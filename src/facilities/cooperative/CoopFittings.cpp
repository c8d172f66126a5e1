/*
 * Furnishes the cooperative from tables of coloured parts, placed in the shop's space with its
 * floor at y = 0.2. CoopFittings fixes the layout, and the helpers each build one fitting, either
 * around a point of its own or directly in the shop's coordinates. Crates and shrubs use art
 * models where these can be had and fall back to something simpler otherwise.
 */
#include "facilities/cooperative/CoopFittings.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "facilities/FacilitySigns.h"
#include "facilities/cooperative/CoopStyle.h"
#include "world/Solidity.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using namespace parts;
using coop::Cream;

constexpr std::string_view Green = "518773";
constexpr std::string_view Ink = "233E37";
constexpr std::string_view Black = "293238";
constexpr std::string_view Paper = "F8F1DD";
constexpr std::string_view BrightSteel = "DCE3E6";

/// Three shelves of packages, `x` away from the centre panel and labelled on their outer side.
void GondolaFace(const FacilityParts& gondola, float x, float length) {
    // The row starts at -0.41 of the length and takes six steps of 0.135, ending at 0.40. On a
    // rack of 4.4 m that is from -1.80 to 1.76.
    const PartTraits seven = Row(7, {0, 0, 0.135f * length});
    // These heights are those of the shelf boards in CoopGondola: 0.28, then steps of 0.59. The
    // packages stand 0.035 above them, half a board's thickness, so change both places together.
    for (const auto& [shelf, color] : {std::pair{0.28f, "E5D7AC"}, {0.87f, "EAB35E"}, {1.46f, "72ACB7"}}) {
        gondola.At({x, shelf, -0.41f * length})
            .Add({
                {"Kemasan bahan pangan", {0, 0.21, 0}, {0.28, 0.35, 0.38}, color, seven},
                {"Label kemasan bahan", {0.146f * Sign(x), 0.23, 0}, {0.01, 0.13, 0.2}, Paper, seven},
            });
    }
}

void CoopGondola(const FacilityParts& shop, Vec3 position, float width, float length, bool doubleSided) {
    const FacilityParts gondola =
        shop.Group(doubleSided ? "Rak bahan pangan tengah" : "Rak bahan pangan dinding", position);
    gondola.Add({
        {"Batas rak koperasi", {0, 0.92, 0}, {width, 1.84, length}, "87979F", Invisible},
        {"Panel tengah rak", {0, 0.95, 0}, {0.08, 1.9, length}, "AFBDB6"},
        {"Tiang rak koperasi", {0, 0.95, 0}, {0.1, 1.9, 0.1}, Green, PairZ(0.48f * length)},
        {"Ambalan rak koperasi", {0, 0.28, 0}, {width, 0.07, length}, BrightSteel, Row(3, {0, 0.59, 0})},
        {"Papan rak bahan pangan", {0, 1.93, -length / 2 - 0.025f}, {width, 0.22, 0.025}, Green},
    });
    if (doubleSided) GondolaFace(gondola, -0.32f, length);
    // A double-sided rack has its faces at -0.32 and 0.32. A single one keeps just the face toward
    // +x, nearer the panel because the rack is narrower.
    GondolaFace(gondola, doubleSided ? 0.32f : 0.18f, length);
    CoopSigns(gondola, {{"Bahan pangan", {0, 1.93, -length / 2 - 0.06f}, 0.025, Cream}});
}

void CoopProduce(const FacilityParts& table) {
    table.Add({"Meja sayur koperasi", {0, 0.53, 0}, {3.5, 1.06, 1.35}, "AD8057", Blocking});
    for (const auto& [x, color] : {std::pair{-1.1f, "71965A"}, {0.f, "CB7946"}, {1.1f, "EAB35E"}}) {
        const FacilityParts crate = table.At({x, 0, 0});
        crate.Add({
            {"Peti sayur terbuka", {0, 1.04, 0}, {1.03, 0.14, 1.25}, "86634D"},
            {"Bibir peti sayur", {0, 1.17, 0}, {0.055, 0.23, 1.25}, "C18D61", PairX(0.515)},
            {"Bibir peti sayur", {0, 1.17, 0}, {1.05, 0.23, 0.055}, "C18D61", PairZ(0.625)},
        });
        // Three to a row, so the third row holds two. The pieces are larger than their spacing of
        // 0.3 and overlap into a heap.
        for (int i = 0; i < 8; ++i) {
            const auto [row, column] = std::div(i, 3);
            const Vec3 place{-0.32 + 0.3 * column, 1.21, -0.43 + 0.34 * row};
            crate.Add({"Sayur segar koperasi", place, {0.31, 0.23, 0.32}, color, Sphere});
        }
    }
    CoopSigns(table, {{"Sayur segar", {0, 1.35, -0.72}, 0.055, Ink}});
}

void CoopCashier(const FacilityParts& shop) {
    // The display lies on the +z face of the screen, toward whoever stands behind the desk, while
    // the green panel and the sign face -z.
    shop.Add({
        {"Meja kasir koperasi", {5, 0.66, -3.25}, {4, 0.92, 1.15}, "AD8057", Blocking},
        {"Permukaan meja kasir", {5, 1.17, -3.25}, {4.1, 0.1, 1.24}, BrightSteel},
        {"Panel depan kasir", {5, 0.72, -3.838}, {3.75, 0.72, 0.035}, Green},
        {"Dudukan kasir", {5.5, 1.25, -3.17}, {0.52, 0.05, 0.36}, Black},
        {"Layar kasir", {5.5, 1.51, -3.17}, {0.66, 0.4, 0.06}, Black},
        {"Tampilan kasir", {5.5, 1.51, -3.13}, {0.57, 0.3, 0.01}, "72ACB7"},
        {"Buku belanja", {4.23, 1.245, -3.3}, {0.58, 0.07, 0.45}, Paper},
        {"Garis buku belanja", {4.23, 1.285, -3.45}, {0.4, 0.006, 0.015}, "87979F", Row(3, {0, 0, 0.1})},
    });
    CoopSigns(shop, {{"Kasir", {5, 0.78, -3.866}, 0.06, Cream}});
}

void CoopEquipment(const FacilityParts& shop) {
    // Shared by the burners and both bars of their grates, so that the bars cross over each
    // burner, at x = 6.15 and 7.01.
    const PartTraits burners = PairX(0.43);
    shop.Add({
        {"Meja pajangan peralatan", {5.8, 0.64, 0.55}, {4.5, 0.88, 1.45}, "AFBDB6", Blocking},
        {"Permukaan pajangan peralatan", {5.8, 1.13, 0.55}, {4.6, 0.1, 1.55}, BrightSteel},
        {"Panci pajangan koperasi", {4.6, 1.18, 0.55}, {1, 1, 1}, "BDC8CD", Stockpot},
        {"Tutup panci koperasi", {4.6, 1.75, 0.55}, {0.98, 0.025, 0.98}, BrightSteel, Cylinder},
        {"Pegangan tutup panci koperasi", {4.6, 1.83, 0.55}, {0.18, 0.13, 0.18}, Black, Sphere},
        {"Gagang panci koperasi", {4.6, 1.58, 0.55}, {0.28, 0.085, 0.16}, Black, PairX(0.56)},
        {"Kompor pajangan koperasi", {6.58, 1.31, 0.55}, {1.5, 0.25, 0.8}, "87979F"},
        {"Tungku kompor koperasi", {6.58, 1.47, 0.55}, {0.49, 0.02, 0.49}, Black, burners | Cylinder},
        {"Kisi kompor koperasi", {6.58, 1.51, 0.55}, {0.58, 0.04, 0.07}, Black, burners},
        {"Kisi kompor koperasi", {6.58, 1.51, 0.55}, {0.07, 0.04, 0.58}, Black, burners},
    });
    CoopSigns(shop, {{"Peralatan dapur", {5.8, 0.78, -0.2}, 0.06, Ink}});
}

void CoopStorageRack(const FacilityParts& shop, Vec3 position) {
    const PartTraits shelves = Row(3, {0, 0.75, 0});
    // Two rows along different axes multiply: three shelves with three sacks each make nine. The
    // sacks' undersides, at 0.48 - 0.26 = 0.22, meet the top of the lowest shelf at 0.18 + 0.04.
    const PartTraits sacks = shelves | Row(3, {1.03, 0, 0});
    shop.Group("Rak gudang koperasi", position)
        .Add({
            {"Batas rak gudang koperasi", {0, 1.1, 0}, {3.3, 2.2, 1.35}, "87979F", Invisible},
            {"Tiang rak gudang", {0, 1.1, 0}, {0.08, 2.2, 0.08}, Green, PairX(1.57) | PairZ(0.61)},
            {"Ambalan gudang", {0, 0.18, 0}, {3.3, 0.08, 1.35}, BrightSteel, shelves},
            {"Karung stok beras", {-1.03, 0.48, 0}, {0.85, 0.52, 1.1}, "E5D7AC", sacks},
            {"Label stok gudang", {-1.03, 0.49, -0.558}, {0.36, 0.2, 0.01}, Paper, sacks},
        });
}

/// A plain crate model of any size and pivot, scaled to a stock crate's and painted with the picture
/// "Environment/PlasticCrate_diff".
void FallbackCrate(const FacilityParts& shop, Vec3 position) {
    constexpr float Width = 0.95f;
    const engine::ModelPtr model = shop.Site().kit.Assets().LoadModel("Environment/PlasticCrate");
    const Bounds bounds = model ? model->LocalBounds() : Bounds();
    const float widest = std::max(bounds.Size().x, bounds.Size().z);
    // Without a positive width there is nothing to scale by, so no crate is placed. This also has
    // to come before the division and before the model is used.
    if (widest <= 0) return;

    const float scale = Width / widest;
    // The middle of the model's underside, which should land on `position`. It is multiplied by
    // the scale because the pivot's distance from it shrinks or grows with the crate: a model 1.9
    // m wide gets a scale of 0.5.
    const Vec3 foot = WithY(bounds.Center(), bounds.min.y);
    engine::Node& crate = model->Instantiate(shop.Parent(), shop.Local(position) - foot * scale);
    crate.SetLocalScale(Vec3(scale));

    const engine::MaterialPtr& paint = shop.Site().surfaces.FacilityMaterial({"PlasticCrate", "FFFFFF", 1, 0, 0, 0.22});
    crate.ForEachBelow<engine::MeshRenderer>([&](engine::MeshRenderer& renderer) {
        // Gives the paint to each material slot, keeping the number of slots that the renderer
        // had.
        renderer.SetMaterials(std::vector(renderer.Materials().size(), paint));
    });
}

void CoopCrate(const FacilityParts& shop, Vec3 position) {
    WorldKit& kit = shop.Site().kit;
    // PlaceArt is given a world position here, whereas FallbackCrate converts the shop's
    // coordinates itself.
    const Vec3 inWorld = shop.Parent().ToWorldPoint(shop.Local(position));
    if (!kit.Art() || !kit.PlaceArt(kit.Art()->crate, "Peti stok", inWorld, shop.Parent()))
        FallbackCrate(shop, position);
}

void CoopPlanter(const FacilityParts& planter, float variant) {
    planter.Add({"Bak tanaman teras koperasi", {0, 0.27, 0}, {2.2, 0.54, 0.7}, "A89E8A", Blocking});
    planter.AddSoil({"Tanah tanaman koperasi", {0, 0.53, 0}, {2.03, 0.02, 0.52}, "74644E"}, "74644E");

    const WorldArtCatalog* art = planter.Site().kit.Art();
    const DressingArt* shrub = art ? art->Dressing("shrub") : nullptr;
    for (int i = 0; i < 3; ++i) {
        const float x = 0.67f * (i - 1);
        // Covers a missing catalogue, a missing entry and an entry without a model. Both kinds of
        // plant start at y = 0.54, the top of the soil.
        if (!shrub || !shrub->model) {
            planter.Add({"Daun tanaman koperasi",
                         {x, 0.78, 0},
                         {0.78, 0.48, 0.55},
                         i == 1 ? "71965A" : "538967",
                         Sphere | Leaves});
            continue;
        }
        engine::Node& plant = shrub->model->Instantiate(planter.Parent());
        plant.SetName("Semak teras koperasi");
        // Turns the shrubs apart so that they do not look copied: a variant of 1 gives 34, 155 and
        // 276 degrees, and -1 gives -34, 87 and 208.
        plant.SetLocalPose(planter.Local({x, 0.54, 0}), Yaw(variant * 34 + i * 121), Vec3(0.52f));
        // The shrub's own colliders are switched off, and it is marked as a soft low plant
        // instead.
        plant.ForEachBelow<engine::Collider>([](engine::Collider& collider) { collider.SetEnabled(false); });
        plant.Add<SoftPart>(SoftKind::LowPlant);
    }
}

}  // namespace

void CoopFittings(const FacilityParts& shop) {
    CoopGondola(shop, {-4.75, 0.2, -0.15}, 1.35, 4.4, true);
    CoopGondola(shop, {-7.45, 0.2, -0.15}, 1.05, 4.4, false);
    CoopProduce(shop.At({-5.65, 0.2, -4.7}));
    CoopCashier(shop);
    CoopEquipment(shop);
    // Mirrors the store room's racks and crates and the terrace's planters about x = 0. The side
    // also serves as the planter's variant, so the two planters differ.
    for (const float side : Sides) {
        CoopStorageRack(shop, {5.8f * side, 0.2, 5.6});
        CoopCrate(shop, {2.8f * side, 0.21, 6.15});
        CoopPlanter(shop.At({6.6f * side, 0.2, -8.45}), side);
    }
}

}  // namespace lumora
