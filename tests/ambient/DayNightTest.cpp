/*
 * Tests the light of the day from the plain functions of the hour, through the component that
 * drives sun, moon, lamps and headlights, to the sky files, the shared matt materials and the
 * ambient occlusion preference. The fixture only sets up the scene; a test calls `Start` itself,
 * after providing sky files if it wants to. From there `SyncHour` sets the clock and `Tick` lets
 * it run.
 */
#include <gmock/gmock.h>

#include "ambient/DayNightEnvironment.h"
#include "ambient/LightweightAmbientOcclusion.h"
#include "ambient/VillageSky.h"
#include "ambient/VillageVisualStyle.h"
#include "core/Files.h"
#include "engine/app/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/village/TestVillage.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

TEST(DayCycle, TheSunRisesInTheEastAndNightFollowsItsHeight) {
    EXPECT_LT(Distance(LookAtHour(6, {}).toSun, Vec3(0.985f, 0, -0.174f)), 0.002f);
    EXPECT_LT(Distance(LookAtHour(12, {}).toSun, Vec3(0.045f, 0.966f, 0.255f)), 0.002f);
    // Dusk is pinned from both sides: night falls between about 17:46 and 17:50, and the lamps are
    // still dark at 17:35 and at full power by 18:06.
    EXPECT_FALSE(LookAtHour(17.77f, {}).night);
    EXPECT_TRUE(LookAtHour(17.83f, {}).night);
    EXPECT_EQ(LookAtHour(17.58f, {}).lampPower, 0);
    EXPECT_EQ(LookAtHour(18.1f, {}).lampPower, 1);
    EXPECT_FLOAT_EQ(LookAtHour(0, {}).moonIntensity, 0.24f);
    EXPECT_EQ(LookAtHour(12, {}).sunset, 0);
    EXPECT_GT(LookAtHour(18, {}).sunset, 0.9f);

    // Settings out of range are mended: an azimuth that is no number falls back to the default, an
    // elevation of 90 counts as 85, and a moon of 2 as 1.
    EXPECT_EQ(LookAtHour(9, {.sunriseAzimuth = NotANumber, .noonElevation = 90}).toSun,
              LookAtHour(9, {.noonElevation = 85}).toSun);
    EXPECT_EQ(LookAtHour(0, {.moonIntensity = 2}).moonIntensity, 1);
}

TEST(DayCycle, TheClockReadsInWholeMinutesAndPhases) {
    // Minutes are cut off, not rounded: 7.9999 is still 07:59. A phase starts on its full hour,
    // and 24 reads as midnight.
    const std::tuple<float, const char*, const char*> cases[] = {
        {4.99f, "04:59", "Malam"},  {5, "05:00", "Fajar"},  {7, "07:00", "Pagi"},
        {7.9999f, "07:59", "Pagi"}, {11, "11:00", "Siang"}, {16, "16:00", "Sore"},
        {18, "18:00", "Senja"},     {19, "19:00", "Malam"}, {24, "00:00", "Malam"},
    };
    for (const auto& [hour, text, phase] : cases) {
        EXPECT_EQ(ClockTextOf(hour), text);
        EXPECT_EQ(PhaseNameOf(hour), phase) << text;
    }
    EXPECT_THAT((std::array{NormalizedHour(NotANumber), NormalizedHour(25), NormalizedHour(-1)}),
                ElementsAre(7, 1, 23));
}

struct DayNight : testing::Test {
    void Start() {
        day.Initialize(
            {}, {.sun = sun, .streetLights = {lamp}, .vehicleLights = [this](bool on) { headlights.push_back(on); }});
    }

    // Members are destroyed in reverse order, so the pack outlives the scene that it is provided
    // to.
    std::optional<Resources> pack;
    Scene scene;
    Environment& environment = scene.System<Environment>();
    Light& sun = scene.CreateNode("Sun").Add<Light>(LightType::Directional);
    Light& lamp = scene.CreateNode("Lamp").Add<Light>();
    DayNightEnvironment& day = scene.CreateNode("World").Add<DayNightEnvironment>();
    std::vector<bool> headlights;
};

TEST_F(DayNight, AtNightTheMoonLampsAndHeadlightsTakeOver) {
    Start();
    EXPECT_EQ(environment.sun.Get(), &sun);
    EXPECT_FALSE(lamp.Enabled() || day.Moon()->Enabled());

    // Two night hours in a row, yet the list below holds one `true`: the headlights are told only
    // of a change.
    for (const float hour : {12.f, 20.f, 22.f}) day.SyncHour(hour);
    EXPECT_EQ(environment.sun.Get(), day.Moon());
    EXPECT_LT(day.Moon()->Owner().Forward().y, -0.5f);
    EXPECT_FALSE(sun.Enabled());
    EXPECT_FLOAT_EQ(lamp.intensity, 2.6f);
    EXPECT_EQ(environment.sky->sky.night, 1);

    day.SyncHour(8);
    EXPECT_THAT(headlights, ElementsAre(false, true, false));
}

TEST_F(DayNight, APreviewHoldsItsHourAndReturnsToTheClock) {
    Start();
    day.SetPreviewHour(22);
    day.SetPreviewHour(3);
    EXPECT_EQ(day.ClockHour(), 7);
    day.SyncHour(9);
    // During a preview, passing time moves neither the hour shown nor the clock behind it, which
    // still stands at 9 afterwards.
    day.Tick(60, true, 1);
    EXPECT_EQ(day.ClockText(), "03:00");

    day.ClearPreview();
    EXPECT_EQ(day.CurrentHour(), 9);
    // 15 seconds at speed 5 are 75 of the day's 1800, and 24 hours * 75 / 1800 = 1 hour.
    day.Tick(15, true, 9);  // At most five times as fast, in a day of 30 minutes.
    EXPECT_FLOAT_EQ(day.CurrentHour(), 10);
}

TEST_F(DayNight, WithoutSkyAssetsItWarnsAndTheLightStillFollowsTheHour) {
    const test::TempFolder empty;
    const test::LogCapture log;
    scene.Provide(pack.emplace(empty.Path()));
    VillageSky().BuildSky(scene.Root());
    Start();
    day.SyncHour(0);
    EXPECT_EQ(log.warnings.size(), 2u);
    EXPECT_EQ(environment.sky, nullptr);
    EXPECT_EQ(environment.fog.color, Color::Hex("17243D"));
}

TEST_F(DayNight, TheDaySkyAimsTheSunByItsRotation) {
    const test::TempFolder folder;
    const auto skyFolder = folder.Path() / "Environment/Sky";
    std::filesystem::create_directories(skyFolder);
    WriteFile(skyFolder / "VillageDaySky.json", R"({"shader":"Sky","rotation":90})");
    // The direction has length 2, so the test also shows that the length does not matter. The
    // rotation turns it a quarter, from the x axis to `Back`.
    WriteFile(skyFolder / "SkySource.json", R"({"sunDirection":{"x":2}})");
    scene.Provide(pack.emplace(folder.Path()));

    VillageSky sky;
    sky.BuildSky(scene.Root());
    EXPECT_LT(Distance(sun.Owner().Forward(), Axis::Back), 1e-5f);

    // A broken file throws, while missing ones, as in the test before, only bring warnings.
    WriteFile(skyFolder / "SkySource.json", "{");
    EXPECT_THROW(sky.BuildSky(scene.Root()), JsonError);
}

TEST(VisualStyle, PlainSurfacesShareOneMattCopyAndOthersStayAsTheyAre) {
    test::BareSite world;
    WorldKit& kit = world.site.kit;
    const auto show = [&](const MaterialPtr& material) {
        return kit.MeshPart("Part", PrimitiveMesh(Primitive::Cube), Vec3(0), material).Get<MeshRenderer>();
    };
    const MaterialPtr glossy = MakeMaterial("Glossy");
    const MaterialPtr glowing = MakeMaterial("Glowing");
    const MaterialPtr glass = MakeMaterial("Glass");
    glowing->emissive = true;
    glass->queue = RenderQueue::Transparent;
    const std::array parts{show(glossy), show(glossy), show(glowing), show(glass)};

    VillageVisualStyle style(kit);
    style.InitializeVisualStyleIncrementally(kit.Root().Add<Camera>()).RunToEnd();
    // Made after the style has run, so it starts out glossy; warming it has to find the copy that
    // the earlier parts share.
    MeshRenderer* late = show(glossy);
    kit.WarmImportedArt(late->Owner());

    EXPECT_FLOAT_EQ(parts[0]->GetMaterial()->smoothness, 0.28f);
    // The source keeps its own smoothness, as the limit of 0.28 went into a copy.
    EXPECT_FLOAT_EQ(glossy->smoothness, 0.5f);
    EXPECT_EQ(parts[1]->GetMaterial(), parts[0]->GetMaterial());
    EXPECT_EQ(late->GetMaterial(), parts[0]->GetMaterial());
    EXPECT_EQ(parts[2]->GetMaterial(), glowing);
    EXPECT_EQ(parts[3]->GetMaterial(), glass);
}

TEST(AmbientOcclusion, OnlyThePreferenceOneOrNoneSwitchesItOn) {
    const test::TempFolder folder;
    Preferences preferences(folder.Path() / "preferences.json");
    Scene scene;
    // Nothing is stored yet, which counts as on. The second load then shows that the loader also
    // switches it off.
    LightweightAmbientOcclusion::LoadPreference(scene, preferences);
    EXPECT_TRUE(scene.System<Environment>().ambientOcclusion);
    preferences.SetInt("AmbientOcclusion", 2);
    LightweightAmbientOcclusion::LoadPreference(scene, preferences);
    EXPECT_FALSE(scene.System<Environment>().ambientOcclusion);
}

}  // namespace
}  // namespace lumora
