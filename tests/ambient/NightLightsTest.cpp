/*
 * Checks how a pool of night lights shares a few real lights among many lamp anchors. Each test
 * builds a small scene, sets the night power and, where fades or reassignment matter, steps frames
 * before reading which lights run. Lamps differ mainly in x, so a light's x tells which lamp it
 * serves.
 */
#include <gmock/gmock.h>

#include "ambient/VillageNightLights.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace lumora {
namespace {

using namespace engine;
using testing::ElementsAre;

struct NightLights : testing::Test {
    NightLights() { pool.SetCamera(&camera); }

    Node& AddLamp(float x, int priority = 0) {
        Node& anchor = scene.CreateNode("Lamp", {x, 3, 0});
        pool.AddAnchor(&anchor, 7, 1, Colors::White, priority);
        return anchor;
    }

    /// The x of every light that shines, in ascending order.
    std::multiset<float> Shining() const {
        // A multiset keeps equal values, so two lights on the same lamp would show up as two
        // entries.
        std::multiset<float> places;
        for (const Light* light : pool.PooledLights()) {
            if (light->Running()) places.insert(light->Owner().Position().x);
        }
        return places;
    }

    void Wait(int frames) {
        for (int frame = 0; frame < frames; ++frame) scene.Step();
    }

    // The scene must stay first: the two references below are initialised from it and refer to
    // components in its nodes.
    Scene scene;
    Camera& camera = scene.CreateNode("Camera").Add<Camera>();
    VillageNightLights& pool = scene.CreateNode("World").Add<VillageNightLights>();
};

TEST_F(NightLights, DuskLightsTheBestLampsAtOnceAndDawnShutsThem) {
    for (const float x : {21.f, 5.f, 4.f, 3.f, 2.f, 1.f, 56.f}) AddLamp(x);
    AddLamp(40, 3);
    // A power this close to zero still counts as day.
    pool.SetNightPower(0.0005f);
    EXPECT_EQ(pool.ActiveLightCount(), 0);

    pool.SetNightPower(1);
    // Eight lamps compete for six lights: priority 3 brings in the lamp at 40, while the nearer
    // one at 21 stays dark.
    EXPECT_THAT(Shining(), ElementsAre(1, 2, 3, 4, 5, 40));
    EXPECT_NEAR(pool.PooledLights().back()->intensity, 0.648f, 1e-4f);

    pool.SetNightPower(0);
    EXPECT_EQ(pool.ActiveLightCount(), 0);
}

TEST_F(NightLights, AShiningLampYieldsOnlyToAClearlyNearerOneAndFadesFirst) {
    pool.ConfigureBudget(1);
    AddLamp(20);
    pool.SetNightPower(1);
    // Being 1.5 nearer than the lit lamp is not enough to take the only light.
    AddLamp(18.5f);
    Wait(120);
    EXPECT_THAT(Shining(), ElementsAre(20));

    Node& near = AddLamp(10);
    Wait(5);
    EXPECT_THAT(Shining(), ElementsAre(20));
    EXPECT_LT(pool.PooledLights()[0]->intensity, 0.6f);
    Wait(120);
    EXPECT_THAT(Shining(), ElementsAre(10));

    // With the lit lamp gone, 18.5 wins over 20, since neither holds the light now.
    near.Destroy();
    Wait(120);
    EXPECT_THAT(Shining(), ElementsAre(18.5f));
}

TEST_F(NightLights, AdoptedLightsReplaceThePoolsOwnAndAreGivenBack) {
    pool.ConfigureBudget(2);
    AddLamp(1);
    pool.SetNightPower(1);
    Node& pole = scene.CreateNode("Pole", {9, 0, 0});
    std::vector<Light*> lights;
    for (int i = 0; i < 3; ++i) lights.push_back(&pole.CreateChild("Light", {0, 3, i}).Add<Light>());
    // The first light is passed twice but counts once: one lamp plus three lights gives the 4
    // anchors below.
    for (Light* light : {lights[0], lights[0], lights[1], lights[2]}) pool.AddExisting(light, 0, 2);
    Wait(60);
    EXPECT_THAT(pool.PooledLights(), ElementsAre(lights[1], lights[0]));
    EXPECT_EQ(pool.AnchorCount(), 4);
    EXPECT_FALSE(lights[2]->Enabled());

    pool.Destroy();
    Wait(1);
    EXPECT_EQ(pole.Children().size(), 3u);
    // The pole's (9, 0, 0) plus the child's own (0, 3, 1): the light is back in its place.
    EXPECT_EQ(lights[1]->Owner().Position(), Vec3(9, 3, 1));
}

TEST_F(NightLights, GlowsAreSharedByKeyAndFollowThePowerWhileThePoolRuns) {
    const MaterialPtr lens = pool.GlowMaterial("lens", Colors::White, {1, 0.5f, 0}, 50);
    // A known key returns the existing material and ignores the new colours; the {4, 2, 0} below
    // is four times the first call's {1, 0.5, 0}.
    EXPECT_EQ(pool.GlowMaterial("lens", Colors::Black, Colors::Black, 1), lens);
    EXPECT_EQ(lens->emission, Colors::Black);
    pool.SetNightPower(0.5f);
    EXPECT_EQ(lens->emission, (Color{4, 2, 0}));
    // The power is still 0.5 here, so disabling alone must darken the glow.
    pool.SetEnabled(false);
    EXPECT_EQ(lens->emission, Colors::Black);
}

}  // namespace
}  // namespace lumora
