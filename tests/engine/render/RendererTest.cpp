/*
 * Renders small scenes in a Studio and compares single pixels, or the draw and triangle counts,
 * with values worked out by hand. A test places boxes, lights and settings, calls Shoot, then
 * looks up the pixel that a world point falls on through studio.At, or reads the picture directly
 * by column and row. Expected light is computed in linear terms and converted by Grey, while plain
 * colours are compared as written. Tests that shoot again after a change check that the renderer
 * does not keep showing what it had prepared before.
 */
#include <gmock/gmock.h>

#include "core/Numbers.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Primitives.h"
#include "support/engine/Studio.h"

namespace lumora::engine {
namespace {

using test::Studio;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// Allows a difference of 4 in each of red, green and blue and leaves alpha out: where 128 is
// wanted, 124 to 132 pass. Both pixels go to the listener, so a failure shows the numbers.
MATCHER_P(Shows, color, "") {
    const Pixel wanted = ToPixel(color);
    *result_listener << fmt::format("{} {} {} for {} {} {}", arg.r, arg.g, arg.b, wanted.r, wanted.g, wanted.b);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 4;
}

MaterialPtr Unlit(Color color) {
    return MakeMaterial("Unlit", color, Shader::Unlit);
}

MaterialPtr Matt(Color color) {
    MaterialPtr material = MakeMaterial("Matt", color);
    // With no smoothness, the tests can work out a surface's brightness from the light's angle and
    // strength alone.
    material->smoothness = 0;
    return material;
}

// Light adds up in linear terms but pixels hold encoded colour, so a computed brightness has to
// pass through here before Shows can compare it.
Color Grey(float linear) {
    return Color::FromLinear({linear, linear, linear, 1});
}

/// A white floor at y = 0, seen from above and behind, with no ambient light.
void LayFloor(Studio& studio) {
    studio.environment.ambient.intensity = 0;
    // Eight up and eight back at a pitch of 45 degrees puts the origin in the middle of the view.
    studio.camera.Owner().SetPose({0, 8, -8}, Euler(45, 0, 0));
    studio.AddBox({0, -0.5f, 0}, {40, 1, 40}, Matt(Colors::White));
}

/// Enough boxes, in as many colours, to be merged as soon as they appear.
std::vector<MeshRenderer*> AddRow(Studio& studio) {
    std::vector<MeshRenderer*> row;
    // Boxes 0.29 wide at steps of 0.3 leave a narrow gap, and green rises from 0 to 1 along the
    // row, so each box can be told from its neighbours.
    for (int i = 0; i < 40; ++i) row.push_back(&studio.AddBox({i * 0.3f, 0, 14}, Vec3(0.29f), Unlit({1, i / 39.f, 0})));
    return row;
}

/// Where the yellow ink within `area` lies, from -1 to 1 across the box around the ink: an upright "L" leans left and
/// down.
Vec2 InkLean(const Bitmap& picture, const Rect& area) {
    Bounds inked;
    Vec3 sum{0};
    // The area may reach beyond the picture, so both loops are clipped to it.
    for (int y = std::max(0, FloorToInt(area.y)); y < std::min(picture.height, CeilToInt(area.Max().y)); ++y) {
        for (int x = std::max(0, FloorToInt(area.x)); x < std::min(picture.width, CeilToInt(area.Max().x)); ++x) {
            const Pixel pixel = picture.At(x, y);
            // Yellow has red and green but little blue: a full yellow pixel weighs 255 - 0 - 60 =
            // 195, while a grey one falls below zero and is clamped to nothing. The 60 also drops
            // faint tints.
            const float ink = std::max(0, std::min(pixel.r, pixel.g) - pixel.b - 60);
            if (ink == 0) continue;
            inked.Include(Vec3(x, y, 0));
            // x and y gather weighted positions and z the total weight, so dividing by z later
            // gives the centre of the ink.
            sum += Vec3(x * ink, y * ink, ink);
        }
    }
    // Without ink the lean is zero, which fails the callers' checks for less than -0.1, so a text
    // that is missing altogether does not pass.
    if (sum.z == 0) return Vec2(0);
    // The extents are held to at least one pixel, so ink in a single row or column does not divide
    // by zero.
    return (Vec2(sum) / sum.z - Vec2(inked.Center())) / glm::max(Vec2(inked.Extents()), Vec2(1));
}

TEST(Renderer, ATestSceneShowsSidesFacesShadowFogAndTextTheRightWayRound) {
    Studio studio({640, 360});
    studio.camera.Owner().SetPosition({0, 1.5f, 0});
    studio.environment.ambient.intensity = 0.3f;
    studio.environment.fog = {true, Grey(0.5f), 0.012f};
    // The sun shines down at 45 degrees toward +x, so the red box, 2 high with its right side at x
    // = 3.5, shades the floor as far as x = 5.5.
    Light& sun = studio.AddSun(Euler(45, 90, 0));
    sun.shadows = true;
    studio.AddBox({0, -0.5f, 20}, {40, 1, 60}, Matt(Colors::White));
    // Being unlit and black, this backdrop adds no light of its own, and its pixels show the fog
    // alone.
    studio.AddBox({0, 10, 60}, {60, 20, 1}, Unlit(Colors::Black));
    studio.AddBox({3, 1, 8}, {1, 2, 1}, Matt(Red));
    studio.AddBox({-3, 1, 8}, {1, 2, 1}, Matt(Green));
    // Seen from the camera, the corners run clockwise, which makes this side the front. The same
    // mesh turned by 180 degrees shows its back.
    const MeshPtr triangle = MakeMesh("Triangle", {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, {0, 1, 2});
    studio.scene.CreateNode("Front", {-1.2f, 1.5f, 8}).Add<MeshRenderer>(triangle, Unlit(Blue));
    studio.scene.CreateNode("Back", {1.2f, 1.5f, 8}, Yaw(180)).Add<MeshRenderer>(triangle, Unlit(Blue));

    const Color yellow{1, 1, 0};
    const WorldTextStyle style{.fontSize = 48, .characterSize = 0.2f, .color = yellow};
    auto& sign = studio.scene.CreateNode("Sign", {-4, 4, 12}).Add<WorldText>("L", style);
    studio.scene.CreateNode("Title", {1.5f, 4, 12}).Add<WorldText>("Selamat datang", style);

    CanvasSystem& canvases = studio.scene.System<CanvasSystem>();
    Canvas canvas(canvases, "Canvas", 0);
    for (const auto& [text, left] : {std::pair("L", 20.f), std::pair("Dapur umum", 80.f)}) {
        Label& label = canvas.Add<Label>(text);
        label.fontSize = 40;
        label.color = yellow;
        label.SetText(text);
        label.Place({left, 20, label.PreferredWidth(), label.PreferredHeight()});
    }
    studio.Shoot(std::array<const DrawList*, 1>{&canvases.Draw()});
    test::KeepPicture(studio.picture, "TestScene");

    // Sunlight, ambient light and fog all change the colour, so the channels are compared with
    // each other and not with a fixed value.
    EXPECT_GT(studio.At({3, 1, 7.5f}).r, 2 * studio.At({3, 1, 7.5f}).g) << "red stands on the right";
    EXPECT_GT(studio.At({-3, 1, 7.5f}).g, 2 * studio.At({-3, 1, 7.5f}).r);
    EXPECT_GT(studio.At({-1.2f, 1.3f, 8}).b, 200) << "a front shows";
    // Where the back is not drawn, the greyish scene behind shows through, with blue close to red.
    EXPECT_LT(studio.At({1.2f, 1.3f, 8}).b, studio.At({1.2f, 1.3f, 8}).r + 20) << "a back does not";
    EXPECT_LT(studio.At({4.5f, 0, 8}).r, studio.At({-4.5f, 0, 8}).r * 0.7f) << "the red box shades the floor";
    // The wall is about 59.9 away: 0.012 * 59.9 squared is about 0.52, and 1 - exp(-0.52) is about
    // 0.40, so the fog of 0.5 shows as a linear grey of 0.20.
    const float fogged = 1 - std::exp(-Square(0.012f * Distance(studio.camera.Owner().Position(), {0, 8, 59.5f})));
    EXPECT_THAT(studio.At({0, 8, 59.5f}), Shows(Grey(0.5f * fogged)));

    // Projects two opposite corners of the text's bounds and sorts them per axis, so the rectangle
    // is valid whichever corner lands lower or further left.
    const auto onScreen = [&](const WorldText& text) {
        const Bounds bounds = text.LocalBounds();
        const Vec2 low(studio.camera.WorldToScreenPoint(text.Owner().ToWorldPoint(bounds.min)));
        const Vec2 high(studio.camera.WorldToScreenPoint(text.Owner().ToWorldPoint(bounds.max)));
        return Rect::Between(glm::min(low, high), glm::max(low, high));
    };
    const Vec2 worldLean = InkLean(studio.picture, onScreen(sign));
    EXPECT_LT(worldLean.x, -0.1f) << "a world text is not mirrored";
    EXPECT_LT(worldLean.y, -0.1f) << "nor upside down";
    const Vec2 canvasLean = InkLean(studio.picture, canvas.Find("L")->ScreenRect());
    EXPECT_LT(canvasLean.x, -0.1f) << "nor is the canvas";
    EXPECT_LT(canvasLean.y, -0.1f);
}

TEST(Renderer, SpaceIsLeftHandedAndColoursComeOutAsWritten) {
    Studio studio;
    const Color brown = Color::Hex("86634D");
    auto picture = std::make_shared<Texture>("Stripes", 1, 2);
    // Rows are given from the bottom up: brown is row 0 and blue row 1.
    picture->SetPixels(std::array{ToPixel(brown), ToPixel(Blue)});
    // Smooth filtering would blend the two rows and leave neither colour pure at the sampled
    // pixels.
    picture->filter = TextureFilter::Point;
    const MaterialPtr striped = Unlit(Colors::White);
    striped->baseMap = picture;
    studio.AddBox({3, 0, 6}, Vec3(1), Unlit(brown));
    studio.AddBox({0, 2, 6}, Vec3(1), striped);
    studio.Shoot();

    EXPECT_THAT(studio.picture.At(240, 90), Shows(brown)) << "+x is to the right";
    EXPECT_THAT(studio.picture.At(160, 154), Shows(Blue)) << "+y and a picture's last row are up";
    EXPECT_THAT(studio.picture.At(160, 139), Shows(brown));
    EXPECT_THAT(studio.picture.At(80, 90), Shows(Colors::Black));

    // The texture has been drawn once already, so the change must reach the renderer's copy before
    // the next picture.
    picture->SetPixel(0, 1, ToPixel(Green));
    studio.Shoot();
    EXPECT_THAT(studio.picture.At(160, 154), Shows(Green));
}

TEST(Renderer, OnlyFrontsShowWhetherMirroredLooseOrMerged) {
    Studio studio;
    const MeshPtr facingCamera = MakeMesh("Triangle", {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, {0, 1, 2});
    const MaterialPtr twoSided = Unlit(Red);
    twoSided->twoSided = true;
    studio.scene.CreateNode("Front", {-6, 0, 9}).Add<MeshRenderer>(facingCamera, Unlit(Red));
    studio.scene.CreateNode("Back", {-2, 0, 9}, Yaw(180)).Add<MeshRenderer>(facingCamera, Unlit(Red));
    // A scale of -1 on x reverses the winding on screen, yet this triangle still has to count as a
    // front.
    studio.scene.CreateNode("Mirrored", {2, 0, 9}, NoRotation, {-1, 1, 1}).Add<MeshRenderer>(facingCamera, Unlit(Red));
    studio.scene.CreateNode("Two-sided", {6, 0, 9}, Yaw(180)).Add<MeshRenderer>(facingCamera, twoSided);

    // The first frame makes four separate draws. After 40 more there are three, so some of the
    // triangles have been merged, and the same four points must look as they did.
    for (const auto& [frames, draws] : {std::pair(1, 4), std::pair(40, 3)}) {
        for (int frame = 0; frame < frames; ++frame) studio.Shoot();
        EXPECT_EQ(studio.renderer.Stats().draws, draws);
        EXPECT_THAT(studio.At({-6, 0, 9}), Shows(Red));
        EXPECT_THAT(studio.At({-2, 0, 9}), Shows(Colors::Black));
        EXPECT_THAT(studio.At({2, 0, 9}), Shows(Red));
        EXPECT_THAT(studio.At({6, 0, 9}), Shows(Red));
    }
}

TEST(Renderer, ShadowFallsAwayFromTheSunUntilSwitchedOff) {
    Studio studio;
    LayFloor(studio);
    MeshRenderer& slab = studio.AddBox({0, 3, 0}, {2, 0.2f, 2}, Matt(Red));
    Light& sun = studio.AddSun(Euler(45, 90, 0));
    sun.shadows = true;
    sun.shadowStrength = 0.8f;
    // The light meets the floor at 45 degrees, and the cosine of that is about 0.71.
    const float sunlit = std::sqrt(0.5f);

    studio.Shoot();
    // The slab hangs 3 above the floor, so at 45 degrees its shadow is centred on x = 3. A
    // strength of 0.8 leaves a fifth of the sunlight, about 0.14.
    EXPECT_THAT(studio.At({3, 0, 0}), Shows(Grey(sunlit * 0.2f)));
    EXPECT_THAT(studio.At({-3, 0, 0}), Shows(Grey(sunlit)));

    studio.environment.shadows = false;
    studio.Shoot();
    EXPECT_THAT(studio.At({3, 0, 0}), Shows(Grey(sunlit)));

    studio.environment.shadows = true;
    // With shadows on again for the whole scene, only the slab's own setting can clear the floor.
    slab.SetCastsShadows(false);
    studio.Shoot();
    EXPECT_THAT(studio.At({3, 0, 0}), Shows(Grey(sunlit)));
}

// The morning sun all but grazes the front of a building: there the shadow map's texels stretch across the wall ten
// times their width, and the shadow of its eave would break up into blocks of sunlight. The wall shows none of them,
// while a wall that the sun reaches more squarely keeps the eave's shadow.
TEST(Renderer, AWallThatTheSunAllButGrazesShowsNoBlocksOfItsShadows) {
    for (const float slant : {0.08f, 0.5f}) {
        SCOPED_TRACE(slant);
        Studio studio;
        studio.environment.ambient.intensity = 0;
        studio.camera.Owner().SetPosition({0, 1.5f, 0});
        // The parts already make a unit vector. The wall faces -z, so slant is the cosine between
        // its normal and the sun, and thus the light it receives.
        const Vec3 toSun = Normalized(Vec3(std::sqrt(1 - Square(slant) - Square(0.25f)), 0.25f, -slant));
        Light& sun = studio.AddSun(LookRotation(-toSun));
        sun.shadows = true;
        sun.shadowStrength = 1;
        // A wall facing the camera from z = 8, and an eave 1.1 m deep over it, both reaching far toward the sun.
        studio.AddBox({10, 2, 8.12f}, {40, 4, 0.24f}, Matt(Colors::White));
        studio.AddBox({10, 4.1f, 7.45f}, {40, 0.2f, 1.1f}, Matt(Colors::White));
        studio.Shoot();
        test::KeepPicture(studio.picture, fmt::format("GrazedWall{}", slant));

        // At a slant of 0.08 the whole wall is expected to be black, beyond the eave's shadow too;
        // at 0.5 the open part gets its full share of light.
        const Color lit = slant < 0.1f ? Colors::Black : Grey(slant);
        // To cross the eave's depth of 1.1, light travels 1.1 / slant and drops a quarter of that:
        // 0.55 at a slant of 0.5, about 3.44 at 0.08.
        const float shadowLength = 1.1f / slant * 0.25f;  // down the wall from the eave
        for (const float x : {-4.f, -2.f, 0.f, 2.f, 4.f}) {
            SCOPED_TRACE(x);
            EXPECT_THAT(studio.At({x, 4 - shadowLength * 0.5f, 8}), Shows(Colors::Black));
            EXPECT_THAT(studio.At({x, 4 - shadowLength * 0.8f, 8}), Shows(Colors::Black));
            // The point at height 0.4 lies 3.6 below the eave, so it is compared only where the
            // shadow ends above it.
            if (shadowLength < 3.6f) {
                EXPECT_THAT(studio.At({x, 0.4f, 8}), Shows(lit));
            }
        }
    }
}

TEST(Renderer, ShadowsAreCastOnlyByWhatCanShadeThePicture) {
    Studio studio;
    LayFloor(studio);
    studio.AddBox({0, 3, 0}, {2, 0.2f, 2}, Matt(Red));
    Light& sun = studio.AddSun(Euler(45, 90, 0));
    sun.shadows = true;
    sun.shadowStrength = 0.8f;
    studio.Shoot();
    const int triangles = studio.renderer.Stats().triangles;

    // Within the shadow map, but out of view, and so is the ground its shadow would fall on.
    studio.AddBox({-40, 3, 0}, {2, 0.2f, 2}, Matt(Red));
    studio.Shoot();
    // An unchanged count means that the new box was drawn neither into the picture nor into the
    // shadow map.
    EXPECT_EQ(studio.renderer.Stats().triangles, triangles);
    // The slab in view must still cast its shadow; leaving out every caster would also keep the
    // count low.
    EXPECT_THAT(studio.At({3, 0, 0}), Shows(Grey(std::sqrt(0.5f) * 0.2f)));
}

TEST(Renderer, AnEnclosureShowsWhatLiesBeyondItsWallsOnlyThroughItsOpenings) {
    Studio studio;
    // No walls are built, so what the enclosure leaves out shows as black.
    const std::array<Vec3, 4> door{Vec3(-1, -1, 5), Vec3(1, -1, 5), Vec3(1, 1, 5), Vec3(-1, 1, 5)};
    studio.environment.enclosures = {{{Vec3(-5, -2, -5), Vec3(5, 3, 5)}, {door}}};
    studio.AddBox({0, 0, 20}, Vec3(2), Unlit(Red));
    studio.AddBox({8, 0, 20}, Vec3(2), Unlit(Green));
    studio.AddBox({0, 0, 0}, Vec3(1), Unlit(Blue));
    const MaterialPtr onTop = Unlit(Colors::White);
    // Without a depth test this box is meant to appear over everything, so the enclosure's walls
    // must not hide it either.
    onTop->depthTest = false;
    studio.AddBox({3, 0, 0}, Vec3(1), Unlit(Red));
    studio.AddBox({-3, 0, 0}, Vec3(1), onTop);
    const struct {
        Vec3 eye;
        float yaw;
        Vec3 point;
        Color shows;
    } cases[] = {
        {{0, 0, 1}, 0, {0, 0, 19}, Red},                  // inside, through the door
        {{0, 0, 1}, 0, {8, 0, 19}, Colors::Black},        // inside, behind the wall
        {{0, 0, 5.02f}, 0, {8, 0, 19}, Green},            // in the doorway
        {{0, 0, 15}, 180, {0, 0, 0.5f}, Blue},            // outside, through the door
        {{0, 0, 15}, 180, {3, 0, 0.5f}, Colors::Black},   // outside, behind the wall
        {{0, 0, 15}, 180, {-3, 0, 0.5f}, Colors::White},  // drawn over everything
    };
    // The door spans x from -1 to 1 at z = 5. From z = 1, the line to (8, 0, 19) crosses that
    // plane at about x = 1.8, past the door's edge, so the green box is hidden. From z = 15, the
    // line to (3, 0, 0.5) crosses it at about x = 2.1.
    for (const auto& [eye, yaw, point, shows] : cases) {
        studio.camera.Owner().SetPose(eye, Euler(0, yaw, 0));
        studio.Shoot();
        EXPECT_THAT(studio.At(point), Shows(shows)) << eye.z << " " << point.x;
    }
}

TEST(Renderer, LampsFadeWithDistanceAndSpotsKeepToTheirCone) {
    Studio studio;
    LayFloor(studio);
    // Twenty weak lamps in one place must all count: dropping even a few would darken the floor
    // measurably.
    for (int i = 0; i < 20; ++i) {
        studio.scene.CreateNode("Lamp", {-5, 2, 0}).Add<Light>(LightType::Point, Colors::White, 0.1f, 6);
    }
    Light& spot = studio.scene.CreateNode("Spot", {5, 2, 0}, Euler(90, 0, 0)).Add<Light>(LightType::Spot);
    // The angle is that of the whole cone: 30 degrees to each side from a height of 2 lights a
    // radius of about 1.15, so a point 2 away stays black.
    spot.spotAngle = 60;
    spot.innerSpotAngle = 40;
    studio.Shoot();

    // At a distance of 2 the light falls to a quarter, and a range of 6 fades it further: (2 / 6)
    // squared is 1 / 9, so the last factor is about 0.98 and the sum about 0.49.
    EXPECT_THAT(studio.At({-5, 0, 0}), Shows(Grey(20 * 0.1f / 4 * Square(1 - Square(1 / 9.f)))));
    EXPECT_THAT(studio.At({5, 0, 0}), Shows(Grey(1 / 4.f)));
    EXPECT_THAT(studio.At({3, 0, 0}), Shows(Colors::Black));
}

TEST(Renderer, FogThickensWithTheSquareOfDistanceAndGlassBlends) {
    Studio studio;
    studio.environment.fog = {true, Colors::White, 0.01f};
    studio.AddBox({0, 0, 51}, {4, 4, 2}, Unlit(Colors::Black));
    const MaterialPtr glass = Unlit(Red.WithAlpha(0.5f));
    glass->queue = RenderQueue::Transparent;
    studio.AddBox({1, 0, 2}, {0.5f, 0.5f, 0.01f}, glass);
    studio.AddBox({1.5f, 0, 3}, {0.5f, 0.5f, 0.01f}, Unlit(Blue));
    studio.Shoot();

    // At 50 away, 0.01 * 50 squared is 0.25, which gives about 0.22 of white fog over the black
    // box.
    EXPECT_THAT(studio.At({0, 0, 50}), Shows(Grey(1 - std::exp(-0.25f))));
    // The line of sight through the glass meets z = 3 at x = 1.5, the middle of the blue box. The
    // even mix is expected in the colours as written, not in linear light.
    EXPECT_THAT(studio.At({1, 0, 2}), Shows(Color{0.5f, 0, 0.5f}));
}

TEST(Renderer, MergedThingsStillFollowEveryChange) {
    Studio studio;
    const std::vector<MeshRenderer*> row = AddRow(studio);
    // The front faces lie at z = 13.855, so this point sits just inside the box and projects onto
    // its front.
    const auto place = [](int index) { return Vec3(index * 0.3f, 0, 13.86f); };
    studio.Shoot();
    // Everything after this depends on the row being merged; if it were not, the changes below
    // would prove nothing, so the test stops here.
    ASSERT_EQ(studio.renderer.Stats().draws, 1);
    EXPECT_THAT(studio.At(place(13)), Shows(Color{1, 1 / 3.f, 0}));

    // Five boxes of the merged row each get a different change: moved, recoloured, given another
    // material, switched off, destroyed. No other box may be affected.
    row[0]->Owner().SetPosition({0, 3, 14});
    // This edits the material in place, without telling the renderer; AddRow gives each box its
    // own material, so only this one turns blue.
    row[3]->GetMaterial()->color = Blue;
    row[6]->SetMaterial(Unlit(Green));
    row[9]->Owner().SetActive(false);
    row[12]->Owner().DestroyNow();
    studio.AddBox({0, -3, 14}, Vec3(1), Unlit(Green));  // It takes the slot that has just been vacated.
    studio.Shoot();

    EXPECT_THAT(studio.At({0, 3, 14}), Shows(Red));
    EXPECT_THAT(studio.At(place(3)), Shows(Blue));
    EXPECT_THAT(studio.At(place(6)), Shows(Green));
    EXPECT_THAT(studio.At({0, -3, 14}), Shows(Green));
    // Box 0 is among them because it has moved, and its old place must be empty.
    for (const int gone : {0, 9, 12}) EXPECT_THAT(studio.At(place(gone)), Shows(Colors::Black)) << gone;

    row[9]->Owner().SetActive(true);
    studio.Shoot();
    EXPECT_THAT(studio.At(place(9)), Shows(Color{1, 9 / 39.f, 0}));
}

TEST(Renderer, AFieldOfThousandsCostsFewDrawsAndTriangles) {
    Studio studio;
    studio.camera.Owner().SetPosition({0, 2, 0});
    for (int i = 0; i < 6400; ++i) {
        // The balls form a grid of 80 by 80 at steps of 8, in seven slightly different colours,
        // each with a material of its own.
        studio.scene.CreateNode("Ball", {i % 80 * 8.f - 320, 0, i / 80 * 8.f + 4}, NoRotation, Vec3(2))
            .Add<MeshRenderer>(PrimitiveMesh(Primitive::Sphere), Unlit({1, 0, i % 7 / 100.f}));
    }
    // Prepare is repeated until it reports that it is done, so the counts are not taken from
    // half-finished work.
    while (!studio.renderer.Prepare(studio.scene, 1)) {
    }
    studio.Shoot();

    EXPECT_LT(studio.renderer.Stats().draws, 80);
    EXPECT_LT(studio.renderer.Stats().triangles, 6400 * PrimitiveMesh(Primitive::Sphere)->TriangleCount() / 8);
    // Ball 1000 stands at x = 0, z = 100, since 1000 % 80 is 40 and 1000 / 80 is 12; the savings
    // must not have removed it.
    EXPECT_EQ(studio.At({0, 0.7f, 100}).r, 255);
}

TEST(Renderer, CurvesAreSimplifiedBeforeAnythingSmallIsLeftOut) {
    // Enough of them to be merged as soon as they appear, in a row across the view.
    const auto trianglesOfRow = [](Primitive shape, float size, float distance) {
        // A new studio for each measurement keeps the rows from being counted together.
        Studio studio;
        for (int i = 0; i < 30; ++i) {
            studio.scene.CreateNode("Row", {(i - 15) * 0.4f, 0, distance}, NoRotation, Vec3(size))
                .Add<MeshRenderer>(PrimitiveMesh(shape), Unlit(Red));
        }
        studio.Shoot();
        return studio.renderer.Stats().triangles;
    };
    const int ball = 30 * PrimitiveMesh(Primitive::Sphere)->TriangleCount();
    const int nearBall = trianglesOfRow(Primitive::Sphere, 0.3f, 10);
    const int fartherBall = trianglesOfRow(Primitive::Sphere, 0.3f, 24);
    const int farBall = trianglesOfRow(Primitive::Sphere, 0.3f, 48);
    EXPECT_EQ(nearBall, ball);
    // At 24 away at least a quarter of the triangles must be saved, and at 48 more still.
    EXPECT_LT(fartherBall, ball * 3 / 4);
    EXPECT_GT(fartherBall, farBall);

    // A crumb of 2.5 cm is gone from 32 m on, where a pixel is wider than it, but not before.
    const int crumbs = 30 * PrimitiveMesh(Primitive::Cube)->TriangleCount();
    // A cube has no curves to simplify, so its row is either drawn in full or left out.
    EXPECT_EQ(trianglesOfRow(Primitive::Cube, 0.025f, 24), crumbs);
    EXPECT_EQ(trianglesOfRow(Primitive::Cube, 0.025f, 48), 0);
}

TEST(Renderer, FineWorkIsLeftOutBeyondItsDrawDistance) {
    Studio studio;
    const Color green{0, 1, 0};
    // The centre is 100 away at first and 50 after the camera moves, on either side of the limit
    // of 64.
    studio.AddBox({0, 0, 100}, Vec3(10), Unlit(green)).SetDrawDistance(64);
    studio.Shoot();
    EXPECT_THAT(studio.At({0, 0, 95}), testing::Not(Shows(green)));

    studio.camera.Owner().SetPosition({0, 0, 50});
    studio.Shoot();
    EXPECT_THAT(studio.At({0, 0, 95}), Shows(green));
}

TEST(Renderer, SkinFollowsItsBonesAndKnowsWhenItIsOutOfView) {
    Studio studio;
    MeshData data = PrimitiveMesh(Primitive::Quad)->Data();
    // Bind poses take vertices into the space of their bones: the second bone rested at y = 0.5,
    // so its pose moves them down by that much.
    data.bindPoses = {Mat4(1), Compose({0, -0.5f, 0})};
    // The comparison yields bone 0 for the lower corners and bone 1 for the upper ones.
    for (const Vec3 position : data.positions) data.skin.push_back({.bones = {position.y > 0}});
    Node& root = studio.scene.CreateNode("Root", {0, 0, 5});
    Node& top = root.CreateChild("Top", {0, 2, 0});
    auto& skin = root.Add<SkinnedMeshRenderer>(MakeMesh("Strip", data), Unlit(Red));
    // The order must match that of the bind poses, since the vertices refer to bones by index.
    skin.bones = {root, top};

    studio.Shoot();
    // The upper corners go from 0.5 to 0 in bone space and then up to 2 with Top, so the strip
    // reaches from -0.5 to 2. Unskinned, it would end at 0.5.
    EXPECT_THAT(studio.At({0, 1.8f, 5}), Shows(Red));
    EXPECT_THAT(studio.At({0, -0.7f, 5}), Shows(Colors::Black));
    EXPECT_TRUE(skin.inView);

    root.SetPosition({0, 0, -5});
    studio.Shoot();
    EXPECT_FALSE(skin.inView);
}

TEST(Renderer, OcclusionDarkensCreasesButNotSlopesAndGlowBlooms) {
    Studio studio;
    LayFloor(studio);
    studio.camera.Owner().SetPose({0, 2, -3}, Euler(30, 0, 0));
    // With all three ambient colours equal, floor and wall start from the same grey, and any
    // darkening comes from occlusion.
    studio.environment.ambient = {Grey(0.3f), Grey(0.3f), Grey(0.3f)};
    studio.AddBox({0, 2, 1}, {40, 4, 1}, Matt(Colors::White));
    const MaterialPtr lamp = Matt(Colors::Black);
    lamp->emissive = true;
    lamp->emission = Color{2, 2, 2};
    studio.AddBox({2, 1.5f, 0.5f}, {0.4f, 0.4f, 0.001f}, lamp);
    studio.environment.ambientOcclusion = true;
    studio.environment.post = PostSettings{.bloomIntensity = 0.5f};
    studio.camera.postProcessing = studio.camera.antialiasing = true;
    studio.Shoot();

    const int plain = ToPixel(Grey(0.3f)).r;
    // This point is in the crease where the floor meets the wall; the next two, on the open floor
    // and wall, must keep their plain grey.
    EXPECT_LT(studio.At({0, 0.02f, 0.5f}).r, plain - 12);
    EXPECT_THAT(studio.At({0, 0, -1}), Shows(Grey(0.3f)));
    EXPECT_THAT(studio.At({0, 1.5f, 0.5f}), Shows(Grey(0.3f)));
    // The lamp's left edge is at x = 1.8, so any extra light at 1.74 has spilled over from it.
    EXPECT_GT(studio.At({1.74f, 1.5f, 0.5f}).r, plain + 12);
}

TEST(Renderer, OverlaysBlendInOrderWithinTheirScissor) {
    Studio studio;
    studio.camera.drawsScene = false;
    studio.camera.background = Blue;
    const auto quad = [](Color color) {
        const Pixel tint = ToPixel(color);
        return std::array<DrawVertex, 4>{
            {{{0, 0}, {}, tint}, {{90, 0}, {}, tint}, {{90, 50}, {}, tint}, {{0, 50}, {}, tint}}};
    };
    DrawList list;
    // Nothing is written to this texture, and its green quad must leave no trace in the picture.
    list.AddQuad(quad(Green), std::make_shared<Texture>("Clear", 1, 1));
    list.AddQuad(quad(Red.WithAlpha(0.5f)), nullptr);
    list.AddQuad(quad(Green), nullptr, PixelRect{0, 0, 20, 20});
    studio.Shoot(std::array<const DrawList*, 1>{&list});

    // The clipped quad cannot share a batch with unclipped ones, so the first two must not take
    // one each.
    EXPECT_EQ(list.Batches().size(), 2u);
    EXPECT_THAT(studio.picture.At(10, 10), Shows(Green));
    // Outside the scissor the green quad is cut off, and the half-transparent red lies over the
    // blue background.
    EXPECT_THAT(studio.picture.At(40, 10), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(studio.picture.At(10, 100), Shows(Blue));
}

}  // namespace
}  // namespace lumora::engine
