/*
 * Puts up the kitchen as one building node with a roof layer of its own, and hands back references
 * to both and to the finished-food display. The builder functions fill the two through
 * FacilityParts, which carries RuloFinish so that a part's surface can follow from its name and
 * colour. The roof layer has to exist before the lighting, exterior and facade steps, because they
 * take it as an argument. Work points and the map label go to the site, not to the building.
 */
#include "facilities/Kitchen.h"

#include <algorithm>

#include "facilities/kitchen/KitchenExterior.h"
#include "facilities/kitchen/KitchenRoof.h"
#include "facilities/kitchen/KitchenRooms.h"
#include "facilities/kitchen/KitchenShell.h"
#include "region/FacilityLayout.h"
#include "world/Lots.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

/// What a part of the kitchen is made of, told by its name and colour. The first match wins.
std::optional<SurfaceFinish> RuloFinish(std::string_view name, std::string_view color) {
    using Texts = std::initializer_list<std::string_view>;
    const auto named = [&](Texts names) { return std::ranges::count(names, name) > 0; };
    const auto colored = [&](Texts colors) { return std::ranges::count(colors, color) > 0; };
    const auto starts = [&](Texts starts) {
        return std::ranges::any_of(starts, [&](std::string_view start) { return name.starts_with(start); });
    };
    const auto finish = [&](std::string_view texture, float normal, float metallic, float smoothness,
                            float tiling = 1) {
        return SurfaceFinish{texture, color, tiling, normal, metallic, smoothness};
    };
    const bool teal = color == "267D85";

    // Name outranks colour here: a canopy part in DCE3E6 gets roof metal, not the plain metal of
    // the next rule.
    if (starts({"Kanopi"}) || named({"Pelindung hujan pintu bahan"}))
        return finish("clean_roof_metal", 0.65, 0.48, 0.35);
    if (colored({"BDC8CD", "DCE3E6", "87979F", "AFBDB6"})) return finish("clean_metal", 0.25, 0.72, 0.58);
    // A teal wall skips this rule and is caught two rules down, where its normal strength is 0.3
    // instead of 0.45.
    if (starts({"Dinding RULO"}) && !teal) return finish("clean_plaster", 0.45, 0, 0.18);
    if (named({"Lantai dapur"}) || starts({"Panel ubin"})) return finish("clean_ceramic", 0.45, 0, 0.32, 1 / 1.2f);
    if (teal || named({"Plafon dapur", "Panel fasad hijau"}) ||
        starts({"Pilar fasad", "Plint fasad", "Bak tanaman fasad"})) {
        return finish("clean_plaster", 0.3, 0, 0.18);
    }
    if (named({"Fondasi RULO"}) || starts({"Pelataran"})) return finish("clean_concrete", 0.55, 0, 0.16);
    if (colored({"688089", "BBC5C7"}) || starts({"Talang", "Pipa talang"}))
        return finish("clean_metal", 0.25, 0.42, 0.38);
    if (named({"Kaca jendela RULO"})) return finish("", 0, 0.1, 0.76);
    // No rule matched: the empty result leaves the choice of surface to the caller.
    return {};
}

void AddWorkPoints(InteractionPoints& points) {
    using namespace FacilityLayout;
    points.Point("cook", "Meja masak", "Masak sesuai kapasitas kompor; aduk saat penanda hijau.", CookPoint, "EAB35E");
    points.Point("pack", "Pengemasan", "Kemas makanan matang, lalu muat kemasan ke mobil.", PackPoint, "45917A");
    // The price is plain text here, so a change of price in the rules needs an edit of this line
    // too.
    points.Point("clean", "Cuci & sanitasi", "Bersihkan dapur dan wadah (Rp10.000).", CleanPoint, "72ACB7");
    points.Point("office", "Kantor RULO", "Buka tablet untuk mengatur dapur.", OfficePoint, "EAB35E");
}

}  // namespace

Kitchen BuildKitchen(WorldSite& site) {
    using FacilityLayout::RuloCenter;
    engine::Node& root = site.kit.Root();

    // The kitchen's tables are written in the village's coordinates.
    const FacilityParts building(site, root.CreateChild(KitchenBuildingName, RuloCenter), -RuloCenter, RuloFinish);
    KitchenShell(building);

    const FacilityParts roof = building.Layer("Atap RULO • dapat dibuka");
    // The site gets a reference to the node, so parts that later steps add to the layer belong to
    // this entry too.
    site.interior.emplace_back(roof.Parent());
    site.sealed = KitchenEnclosures();
    KitchenRoof(roof);
    KitchenLighting(building, roof);

    KitchenCooking(building);
    KitchenPreparation(building);
    // Hung under the world's root with no offset, so that hiding the building node does not hide
    // the meals.
    const FacilityParts meals = FacilityParts(site, root, Vec3(0), RuloFinish).Layer("Makanan siap di pengemasan");
    ReadyMealDisplay readyMeals = KitchenPacking(building, meals);
    KitchenWashing(building);
    KitchenStorage(building);
    KitchenOffice(building);

    KitchenExterior(building, roof);
    RuloFacadeDetails(building, roof);
    RuloRoofServices(roof);
    RuloHandwash(building);
    RuloSanitaryFinishes(building);

    AddWorkPoints(site.points);
    site.kit.Label("RULO  /  DAPUR SUKARASA", WithY(RuloCenter, 6.5f), 0.55f, "233E37");
    return {building.Parent(), roof.Parent(), std::move(readyMeals)};
}

}  // namespace lumora
