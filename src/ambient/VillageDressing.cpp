/*
 * Dresses the village in a fixed order, the community first, then houses, schools, lanes, district
 * roads and service routes, pausing between steps so that the work spreads over time. One layouts
 * object serves the whole run and places into the props and gardens that this class keeps.
 */
#include "ambient/VillageDressing.h"

#include "ambient/DressingLayouts.h"
#include "region/DeliveryRegions.h"
#include "world/WorldArtCatalog.h"
#include "world/WorldSite.h"

namespace lumora {

Sequence VillageDressing::BuildVillageDressingIncrementally() {
    const WorldArtCatalog* art = site_.kit.Art();
    if (!art || art->dressing.empty()) co_return;
    // The props must be prepared before any layout uses them.
    props_.Prepare(art->dressing);

    DressingLayouts layouts(site_, props_, gardens_);
    layouts.DressCommunity();
    co_yield Pause::Slice;
    for (const Vec3 house : site_.housePlots) {
        layouts.DressHouse(house);
        co_yield Pause::Slice;
    }
    for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
        layouts.DressSchool(school);
        co_yield Pause::Slice;
    }
    for (const Polyline& lane : WorldMapLayout::Lanes()) co_await layouts.DressLaneIncrementally(lane, false);
    for (const Polyline& road : WorldMapLayout::DistrictRoads()) co_await layouts.DressLaneIncrementally(road, false);
    for (const Polyline& route : WorldMapLayout::Routes()) co_await layouts.DressLaneIncrementally(route, true);
}

}  // namespace lumora
