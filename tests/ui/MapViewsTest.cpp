#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "control/CameraRig.h"
#include "control/OnboardingGuide.h"
#include "control/RouteGuidance.h"
#include "engine/render/Camera.h"
#include "facilities/SupplyViews.h"
#include "region/DeliveryRegions.h"
#include "region/FacilityLayout.h"
#include "support/engine/Studio.h"
#include "support/game/TestGame.h"
#include "text/PlayerTextMap.h"
#include "ui/MapRaster.h"
#include "ui/MapScreens.h"
#include "ui/MapWidgets.h"
#include "village/VillageWorld.h"
#include "world/PositionResolver.h"
#include "world/WorldSectors.h"
#include "world/WorldSite.h"

namespace lumora {
namespace {

using engine::Key;
namespace MapCopy = PlayerText::MapCopy;

constexpr auto LocationPage = "Atlas layanan RULO · lokasi";

/// Degrees clockwise from up, in (-180, 180].
float Wrapped(float degrees) {
    const float turned = std::fmod(degrees + 180, 360.f);
    return (turned <= 0 ? turned + 360 : turned) - 180;
}

/// Where the tip of the arrow drawn round `center` lies, in degrees clockwise from up on the screen: of the pixels in
/// the arrow's colour within `radius`, the one farthest from their middle.
float DrawnTipWay(const Bitmap& picture, Vec2 center, float radius, bool orange) {
    const auto inked = [&](Pixel pixel) {
        return orange ? pixel.r > 170 && pixel.r - pixel.b > 70 : pixel.r > 190 && pixel.g > 190 && pixel.b > 190;
    };
    std::vector<Vec2> ink;
    for (int y = static_cast<int>(center.y - radius); y <= static_cast<int>(center.y + radius); ++y) {
        for (int x = static_cast<int>(center.x - radius); x <= static_cast<int>(center.x + radius); ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            if (Length(point - center) < radius && inked(picture.At(x, y))) ink.push_back(point);
        }
    }
    if (ink.empty()) return NAN;
    Vec2 middle(0);
    for (const Vec2 point : ink) middle += point / static_cast<float>(ink.size());
    const Vec2 tip = *std::ranges::max_element(ink, {}, [&](Vec2 point) { return Length(point - middle); });
    return Degrees(std::atan2(tip.x - middle.x, tip.y - middle.y));
}

class MapViews : public testing::Test, protected test::TestGame {
protected:
    MapViews() { NewGame(); }

    template <class T = Widget>
    T& The(const std::string& name) {
        T* widget = UI().Root().Find<T>(name);
        if (!widget) throw std::runtime_error("No widget is named " + name);
        return *widget;
    }

    /// The shown widgets whose names begin so, none of which may cover another.
    std::size_t CountApart(std::string_view prefix) {
        std::vector<Widget*> found;
        UI().Root().FindIf<Widget>([&](Widget& widget) {
            if (!widget.ActiveInHierarchy() || !widget.name.starts_with(prefix)) return false;
            for (const Widget* other : found) {
                EXPECT_FALSE(other->ScreenRect().Overlaps(widget.ScreenRect())) << other->name << ", " << widget.name;
            }
            found.push_back(&widget);
            return false;
        });
        return found.size();
    }

    Vec3 PositionOf(std::string_view id) { return WorldMapNavigation::Find(World().Site(), id).value().position; }

    void EnterVan() {
        Stand(World().Van().Position() + World().Van().Rotation() * Vec3(2.2f, 0, 0), World().Van().Position());
        Tap(Key::F);
        ASSERT_TRUE(Game().InVehicle());
    }
};

TEST_F(MapViews, MinimapSlidesWithTheOwnerAndItsMarkersOpenTheirPlaces) {
    Stand({-30, 0.1f, -7}, {60, 1.6f, -7});
    Step(2);
    EXPECT_GE(CountApart("Lokasi peta "), 6u);
    EXPECT_NEAR(The("Arah pandang owner").rotation, -90, 1);
    Photograph("minimap-on-foot");

    const Rect view = The("Peta lokal utara di atas").ScreenRect();
    const Rect compass = The("Kompas utara").ScreenRect();
    EXPECT_TRUE(view.Contains(compass.Min() + 0.5f) && view.Contains(compass.Max() - 0.5f))
        << "the compass stands on the map, not across its edge";

    // A road's middle stays a road's middle under the sliding picture, and the picture always fills the view.
    const Image& terrain = The<Image>("Jalan dan bangunan");
    const auto colorAt = [&](Vec3 ground) {
        const Vec2 inView = XZ(ground - World().Player().Position()) * (220 / 320.f);
        const Vec2 share = (inView - terrain.position) / terrain.size + 0.5f;
        return terrain.picture->At(FloorToInt(share.x * terrain.picture->Width()),
                                   FloorToInt(share.y * terrain.picture->Height()));
    };
    const std::uint64_t firstVersion = terrain.picture->Version();
    SetKey(Key::W, true);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_EQ(colorAt({94, 0, 40}), ToPixel(ColorOf("DED9C2"))) << frame;
        ASSERT_TRUE(terrain.ScreenRect().Contains(view.Min()) && terrain.ScreenRect().Contains(view.Max())) << frame;
    }
    SetKey(Key::W, false);
    EXPECT_NEAR(terrain.picture->Version() - firstVersion, 8, 1);

    ASSERT_TRUE(Press("Lokasi peta shop"));
    EXPECT_EQ(UI().ActiveModalTitle(), LocationPage);
    Tap(Key::Escape);
    EXPECT_FALSE(UI().ModalOpen());

    EXPECT_EQ(The<Label>("Jarak skala").Text(), "50 m");
    EnterVan();
    EXPECT_EQ(The<Label>("Jarak skala").Text(), "100 m");
    EXPECT_EQ(CountApart("Lokasi peta "), 7u);

    Click(The("PETA SEKITAR").ScreenCenter());
    EXPECT_EQ(UI().ActiveModalTitle(), MapCopy::TownTitle(1));
}

TEST_F(MapViews, AtlasKeepsCardsApartInEveryTownAndADetailLeadsBackToIt) {
    State().ruloLevel = 2;
    ShowRegionalAtlas(UI(), 0);
    for (int town = 1; town <= 4; ++town) {
        ASSERT_TRUE(Press(fmt::format("AtlasTown-{}", town)));
        EXPECT_EQ(CountApart("AtlasLocation-"), town == 1 ? 7u : 1u);
        EXPECT_EQ(The<Image>("LocationAnchor").color, town <= 2 ? Palette::AtlasAmber : Palette::AtlasMuted);
        Photograph(fmt::format("atlas-town-{}", town));
    }

    ASSERT_TRUE(Press("Layanan RULO level 4"));
    EXPECT_TRUE(Shows(MapCopy::LockedTravelHint));
    Photograph("atlas-locked-place");
    ShowMapLocation(UI(), "nowhere");
    EXPECT_TRUE(Shows(MapCopy::Unavailable));
    Tap(Key::Escape);
    EXPECT_EQ(UI().ActiveModalTitle(), MapCopy::TownTitle(4));

    ASSERT_TRUE(Press("AtlasAllRegions"));
    EXPECT_EQ(CountApart("AtlasRegion-"), 4u);
    Photograph("atlas-region");
    Tap(Key::Escape);
    ASSERT_TRUE(Press("AtlasView3D"));
    EXPECT_TRUE(Game().Overview());
    EXPECT_EQ(XZ(Game().Cameras().MapFocus()), XZ(WorldMapNavigation::TownCenter(4)));

    State().dayClosed = true;
    ShowMapLocation(UI(), "shop");
    EXPECT_FALSE(Press(MapCopy::Navigate));
    EXPECT_TRUE(Shows(MapCopy::NavigationUnavailable));
}

// The owner's dot stands where he does on every page that takes him in, on foot and in the van, and on none that does
// not; the label under it keeps to the map at its edge.
TEST_F(MapViews, TheAtlasMarksTheOwnerWhereHeStandsAndOnlyWhereThePageTakesHimIn) {
    constexpr Vec2 Size{866, 398};
    State().ruloLevel = DeliveryRegions::MaxLevel;
    struct Case {
        const char* where;
        Vec3 offset;  // from the town's centre
        int town;
        bool inVan;
    };
    const Case cases[] = {
        {"by the kitchen", {6, 0, -14}, 1, false},
        {"near the east edge of the village's page", {385, 0, 170}, 1, false},
        {"beyond it", {405, 0, 0}, 1, false},
        {"in the van in the second town", {25, 0, 40}, 2, true},
        {"in the van past the top of the fourth town's page", {0, 0, 140}, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Vec3 spot = WorldMapNavigation::TownCenter(c.town) + c.offset;
        if (c.inVan && !Game().InVehicle()) EnterVan();
        if (c.inVan) {
            Park(spot, 90);
        } else {
            Stand(spot, spot + Axis::Forward);
        }
        // Where the player sees himself: the van while he drives it.
        const Vec3 owner = c.inVan ? World().Van().Position() : World().Player().Position();
        for (const bool allTowns : {false, true}) {
            allTowns ? ShowAtlasRegionalOverview(UI(), c.town) : ShowRegionalAtlas(UI(), c.town);
            Step();
            const MapView view{allTowns ? Vec3(0) : WorldMapNavigation::TownCenter(c.town),
                               Size.y / (allTowns      ? 4200.f
                                         : c.town == 1 ? 370.f
                                                       : 270.f)};
            const Vec2 point = Size / 2.f + view.Offset(owner) * Vec2(1, -1);  // from the top left, y down
            const bool inView = point.x >= 8 && point.x <= Size.x - 8 && point.y >= 8 && point.y <= Size.y - 8;
            Photograph(fmt::format("atlas-owner-{}-{}-{}", c.town, allTowns ? "all" : "town", &c - cases));
            Widget* dot = UI().Root().Find<Widget>("AtlasPlayer");
            ASSERT_EQ(dot != nullptr, inView)
                << (allTowns ? "all towns" : "town page") << " at " << point.x << ", " << point.y;
            if (!dot) continue;
            const Rect map = The(allTowns ? "AtlasRegionalMap" : "AtlasTownMap").ScreenRect();
            const float k = map.width / Size.x;
            const Vec2 expected(map.x + point.x * k, map.Max().y - point.y * k);
            EXPECT_LT(Distance(dot->ScreenRect().Center(), expected), 1) << (allTowns ? "all towns" : "town page");
            EXPECT_LT(Distance(The("AtlasPlayerHalo").ScreenRect().Center(), expected), 1);
            const Rect label = The("AtlasPlayerLabel").ScreenRect();
            EXPECT_TRUE(map.Contains(label.Min()) && map.Contains(label.Max())) << "the label leaves the map";
        }
        // The page opened for the town he is in is his.
        ShowRegionalAtlas(UI(), 0);
        EXPECT_EQ(UI().ActiveModalTitle(), MapCopy::TownTitle(Game().Cameras().CurrentTownLevel()));
        UI().CloseModal();
    }
}

// The zoom bar and the wheel change how much of the town the overview draws, round the same middle.
TEST_F(MapViews, TheOverviewsZoomChangesHowMuchOfTheTownIsDrawn) {
    Game().Cameras().ShowOwnerDistrictMap();
    const engine::Camera& camera = World().Camera();
    // How far apart two points 30 m apart are drawn, and where the map's focus is drawn.
    const auto spread = [&] {
        const Vec3 focus = Game().Cameras().MapFocus();
        return Distance(Vec2(camera.WorldToScreenPoint(focus)),
                        Vec2(camera.WorldToScreenPoint(focus + Vec3(30, 0, 0))));
    };
    Wait(2);
    ASSERT_NEAR(camera.orthographicSize, 110, 0.5f);
    const float drawn = spread() * 110;
    const Vec2 middle = Vec2(camera.WorldToScreenPoint(Game().Cameras().MapFocus()));

    const auto zoomed = [&](const std::string& how, float size) {
        Wait(2);
        EXPECT_NEAR(camera.orthographicSize, size, 0.5f) << how;
        EXPECT_NEAR(spread() * size, drawn, drawn * 0.01f) << how;
        EXPECT_LT(Distance(Vec2(camera.WorldToScreenPoint(Game().Cameras().MapFocus())), middle), 1) << how;
    };
    ASSERT_TRUE(Press("+"));
    ASSERT_TRUE(Press("+"));
    zoomed("in twice", 94);
    ASSERT_TRUE(Press("−"));
    zoomed("out once", 102);
    // Five notches toward the player: farther out.
    Photograph("overview-zoomed-102");
    Post(engine::WheelEvent{-5 * engine::WheelNotch});
    zoomed("by the wheel", 117);
}

// Whatever the page and the route, every street that the world builds shows in the atlas where it is built, and a
// route along one covers no more of it than the route's own line: the road's surface shows up to it on both sides, so
// that the road under the route still reads as a road and the route is seen to follow it.
TEST_F(MapViews, TheAtlasShowsEveryBuiltStreetWhereItIsAndTheRouteAlongItsMiddle) {
    constexpr Vec2i Size{866, 398};
    constexpr float RouteReach = 2.5f;  // pixels: the route's line, and the half pixel over which its edge fades
    const Pixel road = ToPixel(ColorOf("91A4A4"));
    const std::deque<StyledRoad>& streets = World().Site().streets.StyledRoads();
    State().ruloLevel = DeliveryRegions::MaxLevel;
    for (int school = 0; school < DeliveryRegions::SchoolCount; ++school) {
        Stand({-30, 0.1f, -7}, {60, 1.6f, -7});
        ASSERT_TRUE(Game().Navigation().StartNavigation(fmt::format("school{}", school)));
        ASSERT_TRUE(Game().Navigation().NavigationUsesRoads());
        const std::span<const Vec3> planned = Game().Navigation().NavigationRoute();
        const Polyline route(planned.begin(), planned.end());
        for (int town = 1; town <= DeliveryRegions::MaxLevel; ++town) {
            SCOPED_TRACE(fmt::format("the route to school {} on the page of town {}", school, town));
            ShowRegionalAtlas(UI(), town);
            if (town == WorldMapNavigation::TownLevel(route.back())) Photograph(fmt::format("atlas-route-{}", school));
            const engine::Texture& picture = *The<Image>("AtlasTerrain").picture;
            ASSERT_EQ(Vec2i(picture.Width(), picture.Height()), Size);
            const MapView view{WorldMapNavigation::TownCenter(town), Size.y / (town == 1 ? 370.f : 270.f)};
            // Rows count from the south; pixel centres lie on whole numbers.
            const auto ground = [&](int column, int row) {
                return view.center + FromXZ((Vec2(column, row) - Vec2(Size - 1) / 2.f) / view.scale);
            };

            int streetPixels = 0;
            std::vector<Vec3> wrong;
            for (int row = 0; row < Size.y; ++row) {
                for (int column = 0; column < Size.x; ++column) {
                    const Vec3 point = ground(column, row);
                    // A pixel's width within the asphalt's edge, which the picture softens.
                    const bool onStreet = std::ranges::any_of(streets, [&](const StyledRoad& street) {
                        return street.Near(point) &&
                               WorldMapLayout::DistanceTo(point, street.corners) <= street.width / 2 - 1 / view.scale;
                    });
                    if (!onStreet || WorldMapLayout::DistanceTo(point, route) * view.scale < RouteReach) continue;
                    ++streetPixels;
                    if (picture.At(column, row) != road) wrong.push_back(point);
                }
            }
            EXPECT_GT(streetPixels, 10000);
            EXPECT_TRUE(wrong.empty()) << wrong.size() << " pixels of streets are not drawn as road, the first at ("
                                       << wrong.front().x << ", " << wrong.front().z << ")";

            // And the route is drawn where it runs.
            for (float along = 0; along < WorldMapLayout::Length(route); along += 1) {
                const Vec2 at = view.Offset(WorldMapLayout::Along(route, along)) + Vec2(Size - 1) / 2.f;
                if (at.x < 0 || at.y < 0 || at.x > Size.x - 1 || at.y > Size.y - 1) continue;
                ASSERT_EQ(picture.At(RoundToInt(at.x), RoundToInt(at.y)), ToPixel(Palette::AtlasAmber)) << along;
            }
        }
    }
}

TEST_F(MapViews, OverviewCardsTrackTheirBuildings) {
    for (const float size : {165.f, 60.f}) {
        Game().Cameras().FocusMap(Vec3(0), size);
        Wait(2);
        EXPECT_GE(CountApart("OverviewLocation-"), 4u);
        EXPECT_FALSE(The("OverviewLocation-school4").ActiveInHierarchy());
        EXPECT_FALSE(The("Minimap jelajah").ActiveInHierarchy());

        const MapLine& line = The<MapLine>("OverviewConnector-shop");
        const Rect layer = line.ScreenRect();
        const Vec2 foot = Vec2(layer.x, layer.Max().y) + line.from * Vec2(1, -1) * (layer.width / line.Extent().x);
        EXPECT_LT(Distance(foot, Vec2(World().Camera().WorldToScreenPoint(PositionOf("shop") + Vec3(0, 4, 0)))), 1);
        Photograph(fmt::format("overview-{}", size));
    }

    ASSERT_TRUE(Press("OverviewLocation-shop"));
    ASSERT_TRUE(Press(MapCopy::Navigate));
    EXPECT_TRUE(Game().InControl());
    EXPECT_EQ(Notice(), MapCopy::NavigationReady);
}

TEST_F(MapViews, FollowingTheArrowLeadsAlongTheRoadsToTheTarget) {
    Stand({-30, 0.1f, -7}, {-30, 1.6f, 50});
    ShowMapLocation(UI(), "school0");
    Photograph("atlas-school");
    ASSERT_TRUE(Press(MapCopy::Navigate));
    Step(2);
    const Widget& arrow = The("Arah rute");
    EXPECT_NEAR(arrow.rotation, -90, 5);  // east, to the right of a look north
    EXPECT_TRUE(Shows(MapCopy::FollowRoute));
    Photograph("navigation-on-foot");

    SetKey(Key::W, true);
    EXPECT_TRUE(WaitUntil(
        [&] {
            Game().Cameras().yaw -= arrow.rotation / 2;
            return !Game().Navigation().NavigationTarget();
        },
        45));
    SetKey(Key::W, false);
    Step();
    EXPECT_LT(FlatDistance(World().Player().Position(), PositionOf("school0")), 5);
    EXPECT_FALSE(arrow.ActiveInHierarchy());

    EnterVan();
    ASSERT_TRUE(Game().Navigation().StartNavigation("shop"));
    Park({-40, 0.1f, -7}, 90);
    Wait(1.5f);
    EXPECT_NEAR(arrow.rotation, 0, 5);
    Photograph("navigation-driving");
    Park({16, 0.1f, 19}, 90);
    Wait(1.5f);
    EXPECT_TRUE(Shows(MapCopy::ParkAndWalk));
    ASSERT_TRUE(Press("Batalkan navigasi"));
    EXPECT_FALSE(Game().Navigation().NavigationTarget());
}

TEST_F(MapViews, TheArrowPointsBackAlongTheRouteToATargetBehind) {
    const RouteGuidance& guidance = Game().Navigation();
    const Widget& arrow = The("Arah rute");
    // Where the arrow points in the world, read back from its turn on the panel.
    const auto arrowWay = [&] {
        const Vec3 ahead = Game().InVehicle() ? World().Van().Forward() : World().Camera().Owner().Forward();
        return Yaw(-arrow.rotation) * Normalized(Flat(ahead));
    };
    // A few metres where the arrow points shorten the way left; as many straight ahead lengthen it.
    const auto checkArrow = [&](const char* pose, bool behind) {
        SCOPED_TRACE(pose);
        Step(2);
        ASSERT_TRUE(arrow.ActiveInHierarchy());
        ASSERT_TRUE(guidance.NavigationUsesRoads());
        const Vec3 owner = World().Player().Position(), way = arrowWay();
        const float heading = YawOf(World().Van().Forward()), left = guidance.NavigationDistance();
        EXPECT_GT(Dot(way, guidance.NavigationDirection()), 0.999f);
        EXPECT_EQ(std::abs(arrow.rotation) > 120, behind) << arrow.rotation;
        const auto leftFrom = [&](Vec3 step) {
            if (Game().InVehicle()) {
                Park(owner + step, heading);
            } else {
                Stand(owner + step, owner + step + World().Camera().Owner().Forward());
            }
            Step();
            return guidance.NavigationDistance();
        };
        EXPECT_LT(leftFrom(way * 4.f), left - 3);
        const Vec3 ahead = Game().InVehicle() ? World().Van().Forward() : World().Camera().Owner().Forward();
        EXPECT_EQ(leftFrom(Normalized(Flat(ahead)) * 4.f) > left + 3, behind);
    };

    // On foot the store near the kitchen is reached by the kitchen's own plan; its front door by the roads.
    Stand({30, 0.1f, -7}, {60, 1.6f, 10});
    ASSERT_TRUE(Game().Navigation().StartNavigation("rulo"));
    checkArrow("on foot, looking away", true);

    EnterVan();
    ASSERT_TRUE(Game().Navigation().StartNavigation("warehouse"));
    Park({30, 0.1f, -7}, 110);
    Wait(1.5f);
    checkArrow("in the van, facing away", true);
    Photograph("navigation-behind");

    Park({-60, 0, -45}, 0);
    Tap(Key::R);
    ASSERT_TRUE(Notice().starts_with("Mobil dibebaskan")) << Notice();
    Wait(1.5f);
    // Which way the freed van faces is the recovery's to say; behind or not follows from it, not from the arrow.
    const float toNext = Dot(Normalized(Flat(World().Van().Forward())), guidance.NavigationDirection());
    ASSERT_GT(std::abs(toNext), 0.6f) << "the next point lies neither clearly ahead nor clearly behind";
    checkArrow("freed onto the road", toNext < 0);

    Park({0, 0.1f, -7}, -70);
    Wait(1.5f);
    checkArrow("facing the way", false);
}

TEST_F(MapViews, TheGuidesPlacesAreNamedOnArrivalAndItsDirectionsEndWithTheDay) {
    Game().Begin(false);
    UI().CloseToOwner();
    Sim().RecordOnboardingMovement(5, 90);
    ASSERT_TRUE(Sim().BuyBasket());
    const RouteGuidance& guidance = Game().Navigation();
    const VillageWorld& world = World();

    Stand(FacilityLayout::RuloEntry - Vec3(0, 0, 12), FacilityLayout::VanHomeBay);
    Game().Guide().NavigateOnboardingTarget();
    ASSERT_TRUE(guidance.NavigationTarget());
    EXPECT_EQ(guidance.NavigationTarget()->title, "Naik truk untuk mengambil belanjaan");
    Stand(world.Van().Position() + world.Van().Rotation() * Vec3(3, 0, 0), world.Van().Position());
    EXPECT_FALSE(guidance.NavigationTarget());
    EXPECT_EQ(Notice(), "Tiba di truk.");

    // Directions of a day gone by are not carried into the next one.
    Stand(FacilityLayout::RuloEntry - Vec3(0, 0, 12), FacilityLayout::VanHomeBay);
    Game().Guide().NavigateOnboardingTarget();
    ASSERT_TRUE(guidance.NavigationTarget());
    Sim().CloseDay();
    Game().NextDay();
    EXPECT_FALSE(guidance.NavigationTarget());
}

// Wherever the van is told that it is there, or to park and walk, the guide's stage holds there: the owner who gets
// out at the cooperative is sent on to the table, at the kitchen to the van's back, never back into the van.
TEST_F(MapViews, TheGuideTellsTheVanToParkOnlyWhereItsStageCanBeDoneOnFoot) {
    Game().Begin(false);
    UI().CloseToOwner();
    Sim().RecordOnboardingMovement(5, 90);
    ASSERT_TRUE(Sim().BuyBasket());
    const RouteGuidance& guidance = Game().Navigation();

    // Parks the van on a grid round `center` within the parking hint's reach of the stage's destination and gets out
    // wherever it is told that it is there: the guide's next target must then be `wanted`.
    const auto sweep = [&](Vec3 center, std::string_view destination, std::string_view wanted) {
        engine::Node& eye = World().Camera().Owner();
        eye.SetPosition(center);
        World().Site().kit.Sectors().UpdateLandscapeVisibility(World().Camera(), true);
        const Vec3 goal = PositionOf(destination);
        int told = 0;
        std::vector<std::string> wrong;
        for (float x = -36; x <= 36; x += 6) {
            for (float z = -36; z <= 36; z += 6) {
                const Vec3 spot = World().Site().ground.OnGround(center + Vec3(x, 0, z), 0);
                const float heading = YawOf(center - spot);
                if (FlatDistance(spot, goal) > 35 || !World().Positions().VehicleHeadingClear(spot, heading)) continue;
                if (!World().Positions().VehicleOnFirmGround(spot, heading)) continue;
                if (!Game().InVehicle()) EnterVan();
                Park(spot, heading);
                Game().Guide().NavigateOnboardingTarget();
                Wait(0.3f);
                if (guidance.NavigationTarget() && !Shows(MapCopy::ParkAndWalk)) continue;
                Tap(Key::F);
                if (Game().InVehicle()) continue;  // no room beside the van to get out
                ++told;
                Game().Guide().NavigateOnboardingTarget();
                const std::string next = guidance.NavigationTarget() ? guidance.NavigationTarget()->title : "arrived";
                if (next != wanted) {
                    wrong.push_back(fmt::format("({:.0f}, {:.0f}) {:.1f} m from {}: {}", x, z,
                                                FlatDistance(spot, center), destination, next));
                }
            }
        }
        EXPECT_GT(told, 0) << destination;
        EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << told << " spots, first " << wrong.front();
    };

    sweep(World().Supplies().SupplyPickupPosition(), "shop", "Meja pengambilan Kopdes");

    for (const SupplyParcel& parcel : std::vector(State().supplies)) {
        Sim().RecordOnboardingSupplyPickup(parcel.id);
        ASSERT_TRUE(Sim().TryLoadSupply(parcel.id));
    }
    ASSERT_EQ(Game().Guide().OnboardingGuidanceStage(), OnboardingStage::StoreSupply);
    sweep(FacilityLayout::ReceivingPoint, "warehouse", "Ambil paket di belakang truk");
}

// Standing inside the cooperative at its display window, an arm's length from the hand-over table beyond the glass,
// is not arriving at it: the way leads out through the shop's door, and the table is reached on the terrace.
TEST_F(MapViews, TheHandOverTableIsReachedOnTheTerraceAndNotThroughTheShopsWindow) {
    Game().Begin(false);
    UI().CloseToOwner();
    const engine::Node& shop = *World().Site().plots.FindFacility("KOPDES MERAH PUTIH")->structure;
    const Vec3 table = World().Supplies().SupplyPickupPosition();
    Stand(shop.ToWorldPoint({-3.75f, 0.2f, -6.2f}), table);
    ASSERT_LT(FlatDistance(World().Player().Position(), table), 2.5f);
    Game().Navigation().DirectOnboardingTarget("pickup", "Meja pengambilan Kopdes", "meja pengambilan Kopdes", table);
    Wait(0.5f);
    const RouteGuidance& guidance = Game().Navigation();
    ASSERT_TRUE(guidance.NavigationTarget()) << Notice();
    const Vec3 owner = World().Player().Position();
    const Vec3 eye = owner + Axis::Up * World().PlayerEyeHeight();
    EXPECT_TRUE(WorldMapNavigation::InSight(World().Site(), eye, owner + guidance.NavigationDirection() * 2.f));
    EXPECT_GT(guidance.NavigationDistance(), 6) << "out by the door, not through the glass";

    Stand(shop.ToWorldPoint({-3.75f, 0.2f, -9.6f}), table);
    Wait(0.5f);
    EXPECT_FALSE(guidance.NavigationTarget());
    EXPECT_EQ(Notice(), "Tiba di meja pengambilan Kopdes.");
}

// As drawn in a window of the game's own size, the tip is where the arrow is turned: on the panel and on the minimap,
// every way round.
TEST(MapArrowPicture, TheDrawnTipPointsWhereTheArrowIsTurned) {
    test::DrawnGame play({1280, 720});
    play.NewGame();
    for (const bool panel : {true, false}) {
        play.Stand({-30, 0.1f, -7}, {-30, 1.6f, 50});
        if (panel) {
            ASSERT_TRUE(play.Game().Navigation().StartNavigation("school0"));
        } else {
            play.Game().Navigation().CancelNavigation();
        }
        play.Step(2);
        const Widget* arrow = play.UI().Root().Find<Widget>(panel ? "Arah rute" : "Arah pandang owner");
        const Widget* disc = play.UI().Root().Find<Widget>("Posisi owner");
        ASSERT_TRUE(arrow && arrow->ActiveInHierarchy() && disc);
        for (int degrees = 0; degrees < 360; degrees += 45) {
            SCOPED_TRACE(fmt::format("{} at {} degrees", panel ? "panel" : "minimap", degrees));
            // The owner turns after the view, a little at a time.
            for (int tries = 0; tries < 6 && std::abs(Wrapped(arrow->rotation + degrees)) > 0.05f; ++tries) {
                play.Game().Cameras().yaw -= Wrapped(arrow->rotation + degrees);
                play.Wait(0.25f);
            }
            ASSERT_NEAR(Wrapped(arrow->rotation + degrees), 0, 3);
            const Bitmap picture = play.App().Capture();
            if (degrees == 135) test::KeepPicture(picture, panel ? "arrow-on-the-panel" : "arrow-on-the-minimap");
            // Within the owner's disc on the minimap, where the map's own white lies beyond. The ring round the arrow
            // is too dark to count as its colour.
            const float radius = panel ? arrow->ScreenRect().Size().y * 0.75f : disc->ScreenRect().width * 0.45f;
            const float tip = DrawnTipWay(picture, arrow->ScreenCenter(), radius, panel);
            EXPECT_NEAR(Wrapped(tip + arrow->rotation), 0, 15);
        }
    }
}

}  // namespace
}  // namespace lumora
