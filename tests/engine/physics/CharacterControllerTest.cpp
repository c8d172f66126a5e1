#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace lumora::engine {
namespace {

constexpr float Step = 1 / 60.f;
constexpr float Skin = 0.08f;
constexpr float WalkerRadius = 0.35f;
constexpr float VanRadius = 1.05f;

/// Everything stands near the rim of the map, where floats are coarsest; positions are measured from there.
class CharacterControllerTest : public testing::Test {
protected:
    CharacterControllerTest() {
        Box({0, -0.5f, 0}, {200, 1, 200});
        body.stepOffset = 0.35f;
        Place({0, Skin, 0});
    }

    BoxCollider& Box(Vec3 center, Vec3 size) {
        return site.CreateChild("Box", center, NoRotation, size).Add<BoxCollider>();
    }

    /// How deep the body stands in `box`, its skin left out (metres).
    float DepthIn(const BoxCollider& box) {
        const std::optional<Penetration> in = scene.System<Physics>().ComputePenetration(body, box);
        return in ? in->depth : 0;
    }

    /// A strip of 1 m quads that starts at z = 2 and rises along z.
    void Ramp(float degrees) {
        std::vector<Vec3> corners;
        Triangles triangles;
        for (std::uint32_t row = 0; row <= 40; ++row) {
            const float along = static_cast<float>(row);
            for (const float x : {-20.f, 20.f}) corners.emplace_back(x, along * std::tan(Radians(degrees)), 2 + along);
            const std::uint32_t i = row * 2;
            if (row > 0) triangles.insert(triangles.end(), {i - 2, i, i + 1, i - 2, i + 1, i - 1});
        }
        site.CreateChild("Ramp").Add<MeshCollider>(MakeMesh("Ramp", corners, triangles));
    }

    void Place(Vec3 position) { body.Owner().SetPosition(site.ToWorldPoint(position)); }
    Vec3 Position() const { return site.ToLocalPoint(body.Owner().Position()); }

    CollisionFlags Walk(Vec3 velocity, int steps) {
        CollisionFlags flags;
        for (int i = 0; i < steps; ++i) flags |= body.Move((velocity + Axis::Down * 2.f) * Step);
        return flags;
    }

    Scene scene;
    Node& site = scene.CreateNode("Site", {1800, 0, -1800});
    CharacterController& body = scene.CreateNode("Body").Add<CharacterController>(Vec3(0, 0.9f, 0), WalkerRadius, 1.8f);
};

TEST_F(CharacterControllerTest, ClimbsALowStepAtFullSpeedButNotAHighOne) {
    Box({0, 0.15f, 12}, {10, 0.3f, 20});
    Box({0, 0.3f + 0.225f, 12}, {10, 0.45f, 4});

    EXPECT_EQ(Walk({0, 0, 5.5f}, 60), (CollisionFlags{.below = true}));
    EXPECT_NEAR(Position().z, 5.5, 0.01);
    EXPECT_NEAR(Position().y, 0.3 + Skin, 0.005);

    EXPECT_TRUE(Walk({0, 0, 5.5f}, 120).sides);
    EXPECT_NEAR(Position().z, 10 - WalkerRadius - Skin, 0.02);
    EXPECT_NEAR(Position().y, 0.3 + Skin, 0.005);
}

TEST_F(CharacterControllerTest, KeepsItsWholeSpeedUpARampAndStandsStillOnIt) {
    Ramp(20);
    for (const auto& [radius, speed] : {std::pair{WalkerRadius, 5.5f}, {VanRadius, 20.f}}) {
        body.SetRadius(radius);
        Place({0, 0.12f, 0});
        EXPECT_FALSE(Walk({speed / 4, 0, speed}, 60).sides);
        EXPECT_NEAR(Position().x, speed / 4, 0.01);
        EXPECT_NEAR(Position().z, speed, 0.01);

        const Vec3 stop = Position();
        Walk(Vec3(0), 120);
        EXPECT_TRUE(body.IsGrounded());
        EXPECT_LT(Distance(Position(), stop), 0.002);
    }
}

TEST_F(CharacterControllerTest, DoesNotClimbASlopeBeyondItsLimit) {
    Ramp(60);
    EXPECT_TRUE(Walk({0, 0, 5.5f}, 120).sides);
    EXPECT_LT(Position().y, 0.2);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallOfManyPiecesAndStopsInACorner) {
    for (float z = 0; z < 10; ++z) Box({1, 1.5f, z}, {0.2f, 3, 1});
    Box({0, 1.5f, 8}, {10, 3, 0.2f});

    EXPECT_TRUE(Walk({4, 0, 4}, 60).sides);
    EXPECT_NEAR(Position().x, 0.9 - WalkerRadius - Skin, 0.005);
    EXPECT_NEAR(Position().z, 4, 0.01);

    Walk({4, 0, 4}, 120);
    EXPECT_NEAR(Position().z, 7.9 - WalkerRadius - Skin, 0.005);
}

TEST_F(CharacterControllerTest, DoesNotPassAThinWallAtSpeedEvenInLongFrames) {
    Box({0, 1.5f, 5}, {10, 3, 0.01f});
    for (const float seconds : {Step, 0.1f, 1 / 3.f}) {
        Place({0, Skin, 0});
        for (int i = 0; i < 60; ++i) body.Move(Vec3(0, -2, 20) * seconds);
        EXPECT_NEAR(Position().z, 4.995 - WalkerRadius - Skin, 0.005);
    }
}

TEST_F(CharacterControllerTest, StepsOutOfWhatItStandsInAndStopsAtACeiling) {
    Box({0.7f, 1.5f, 0}, {1, 3, 10});
    Box({0, 3, 0}, {10, 1, 10});
    Walk(Vec3(0), 1);
    EXPECT_NEAR(Position().x, 0.2 - WalkerRadius - Skin, 0.005);

    EXPECT_EQ(body.Move({0, 2, 0}), (CollisionFlags{.above = true}));
    EXPECT_NEAR(Position().y, 2.5 - 1.8 - Skin, 0.005);
    EXPECT_FALSE(body.IsGrounded());
    EXPECT_EQ(scene.System<Physics>().RaycastNearest({body.WorldCenter() + Axis::Left, Axis::Right}, 2)->collider,
              &body);
}

TEST_F(CharacterControllerTest, LeavesAHouseThatItWasPlacedInByItsSideAndNotThroughTheGround) {
    Box({1, 2, 0}, {8, 4, 8});
    Walk(Vec3(0), 10);
    EXPECT_LT(Distance(Position(), {-3 - WalkerRadius - Skin, Skin, 0}), 0.005);
}

TEST_F(CharacterControllerTest, IsPushedOutOfAPostBesideAVanIntoTheClearAndNotIntoTheVan) {
    // Set down in a porch post half a metre from the van's side, too near for its shortest way out of the post.
    BoxCollider& van = Box({0, 1.4f, 0}, {2, 2.4f, 5});
    BoxCollider& post = Box({1.85f, 1, 0}, {0.2f, 2, 0.2f});
    Place({1.5f, Skin, 0});
    Walk(Vec3(0), 1);
    EXPECT_EQ(DepthIn(van), 0);
    EXPECT_EQ(DepthIn(post), 0);
    // Along the van past the post, the nearest spot that stands clear, not round the far side of the post.
    EXPECT_LT(Distance(Position(), {1.5f, Skin, 0}), 0.5);
    EXPECT_NEAR(Position().y, Skin, 0.005);
    EXPECT_TRUE(body.IsGrounded());
}

TEST_F(CharacterControllerTest, IsPushedOutOfAPostByAThinWallOnItsOwnSideOfTheWall) {
    // A thin wall 0.2 m beyond a porch post, or beyond a fence that stands as close beside the van: out of the post the
    // shortest way lies through the wall, and beside the van the nearest spot that stands clear lies behind it.
    struct Case {
        const char* what;
        float post;    ///< Half its length along the wall (metres).
        bool van;      ///< Its side 0.75 m from the post, on the owner's side.
        float placed;  ///< From the post's middle, across (metres).
    };
    const Case cases[] = {{"a porch post", 0.1f, false, 0.05f}, {"a fence beside the van", 0.9f, true, -0.35f}};
    float x = 0;
    for (const Case& test : cases) {
        x += 20;
        const float wall = x + 0.3f;  // its near face
        std::vector<BoxCollider*> solids{&Box({wall + 0.05f, 1.5f, 0}, {0.1f, 3, 10}),
                                         &Box({x, 1, 0}, {0.2f, 2, 2 * test.post})};
        if (test.van) solids.push_back(&Box({x - 1.85f, 1.4f, 0}, {2, 2.4f, 5}));
        const Vec3 placed{x + test.placed, Skin, 0};
        Place(placed);
        Walk(Vec3(0), 1);
        EXPECT_LE(Position().x, wall - WalkerRadius - Skin + 0.005f) << test.what;
        EXPECT_LT(Distance(Position(), placed), 1.5f) << test.what;
        EXPECT_NEAR(Position().y, Skin, 0.005) << test.what;
        for (const BoxCollider* solid : solids) EXPECT_EQ(DepthIn(*solid), 0) << test.what;
    }
}

TEST_F(CharacterControllerTest, PutIntoAWallPastItsMiddleLeavesItByTheSideItStoodOn) {
    // A wall a quarter of a metre thick, and the body put down in it nearer its far face than its near one: the
    // shortest way out lies through it, beyond. From wherever it stood before, near by, it comes back out on that side.
    const BoxCollider& wall = Box({1.125f, 1.5f, 0}, {0.25f, 3, 10});
    for (const float stood : {0.f, -1.5f}) {
        Place({stood, Skin, 0});
        Walk(Vec3(0), 1);
        Place({1.2f, Skin, 0});
        Walk(Vec3(0), 1);
        EXPECT_LE(Position().x, 1 - WalkerRadius - Skin + 0.005f) << "having stood at " << stood;
        EXPECT_EQ(DepthIn(wall), 0) << "having stood at " << stood;
    }
}

TEST_F(CharacterControllerTest, ShovedIntoAPillarByAWindowComesOutOnItsSideUnlessSomethingCameWhereItStood) {
    // A classroom's front: a sill wall under an open window, a pillar and the frame of a door beside it, the window's
    // leaf swung into the room. Shoved into the pillar from the porch, the body comes out on the porch where it stood;
    // where something has come there meanwhile, it must not go back into that, and stands in nothing at all.
    struct Piece {
        Vec3 min, max;
    };
    const Piece front[] = {
        {{-0.30f, 0, -0.66f}, {0.27f, 3.33f, -0.46f}},       // the pillar
        {{-2.57f, 0, -0.67f}, {0.28f, 0.90f, -0.46f}},       // the sill wall
        {{-2.56f, 2.70f, -0.66f}, {4.30f, 3.32f, -0.46f}},   // the beam over the window and the door
        {{0.21f, 0, -0.50f}, {0.28f, 2.38f, -0.38f}},        // the door's frame
        {{0.21f, 2.32f, -0.66f}, {1.53f, 2.47f, -0.46f}},    // its lintel
        {{-0.29f, 0.86f, -0.52f}, {-0.22f, 2.39f, -0.38f}},  // the window's frame
        {{-2.02f, 0.86f, -0.53f}, {-0.22f, 0.93f, -0.38f}},  // its sill
        {{-2.02f, 2.33f, -0.53f}, {-0.22f, 2.40f, -0.38f}},  // its head
        {{-0.65f, 0.93f, -1.17f}, {-0.28f, 2.33f, -0.40f}},  // its open leaf
    };
    std::vector<BoxCollider*> solids;
    for (const Piece& piece : front) solids.push_back(&Box((piece.min + piece.max) / 2.f, piece.max - piece.min));
    // Covered last: the cover stays.
    for (const bool covered : {false, true}) {
        Place({0, Skin, 1});
        Walk({0, 0, -5.5f}, 30);
        const Vec3 stood = Position();
        const BoxCollider* cover = covered ? &Box({0, 1, 0.3f}, {1, 2, 0.4f}) : nullptr;
        Place(stood + Vec3(0, 0, -0.5f));
        Walk(Vec3(0), 1);
        if (cover) {
            EXPECT_EQ(DepthIn(*cover), 0);
        } else {
            EXPECT_LT(Distance(Position(), stood), 0.01f);
        }
        for (const BoxCollider* solid : solids) EXPECT_EQ(DepthIn(*solid), 0) << "covered " << covered;
    }
}

TEST_F(CharacterControllerTest, SetDownInAGapTooNarrowForItStandsInBothSidesAsLittleAsItCan) {
    // Two thick walls 0.6 m apart: nowhere near stands clear, and the least it can stand in them is even.
    BoxCollider& left = Box({-1.8f, 1.5f, 0}, {3, 3, 20});
    BoxCollider& right = Box({1.8f, 1.5f, 0}, {3, 3, 20});
    Place({0.2f, Skin, 0});
    Walk(Vec3(0), 1);
    const float least = WalkerRadius - 0.3f;
    EXPECT_NEAR(DepthIn(left), least, 0.01);
    EXPECT_NEAR(DepthIn(right), least, 0.01);
}

}  // namespace
}  // namespace lumora::engine
