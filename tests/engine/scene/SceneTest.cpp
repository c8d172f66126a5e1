/*
 * Checks the scene's nodes and the order in which it calls its behaviours. A Recorder on the child
 * node writes each callback into a list of events, and the tests change the parent or the child,
 * step the scene and compare what was written. Poses, activation and handles are also checked
 * directly.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "support/LogCapture.h"

namespace lumora::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// Writes to a list it does not own, which must outlive it. onUpdate runs after the update is
// recorded, so an exception thrown there still leaves "update" in the list.
class Recorder : public Behaviour {
public:
    explicit Recorder(Events& events) : events_(events) {}

    std::function<void()> onUpdate;

private:
    void OnCreate() override { events_.push_back("create"); }
    void OnEnable() override { events_.push_back("enable"); }
    void OnDisable() override { events_.push_back("disable"); }
    void OnDestroy() override { events_.push_back("destroy"); }
    void OnMoved() override { events_.push_back("moved"); }
    void Animate() override { events_.push_back("animate"); }
    void LateUpdate() override { events_.push_back("late"); }
    void Update() override {
        events_.push_back("update");
        if (onUpdate) onUpdate();
    }

    Events& events_;
};

class SceneTest : public testing::Test {
protected:
    // Hands over the events and empties the list, so each check sees only what happened since the
    // last one.
    Events Taken() { return std::exchange(events, {}); }

    // Declared before the scene and so destroyed after it, since recorders may still write here
    // while the scene is torn down.
    Events events;
    Scene scene;
    Node& parent = scene.CreateNode("parent");
    Node& child = parent.CreateChild("child", {0, 0, 1});
};

TEST_F(SceneTest, WorldPosesFollowEveryWriteAtOnce) {
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    parent.SetLocalPose({5, 0, 0}, Yaw(90), Vec3(2));
    // The offset (0, 0, 1) doubles, turns toward +x and is added to (5, 0, 0).
    EXPECT_LT(Distance(child.Position(), {7, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), Axis::Right), 1e-5f);

    child.SetPose({1, 2, 3}, Yaw(10));
    child.SetParent(scene.CreateNode("other", {0, 9, 0}, Euler(20, 30, 40), Vec3(4)), Keep::WorldPose);
    EXPECT_LT(Distance(child.Position(), {1, 2, 3}), 1e-4f);
    EXPECT_LT(Distance(child.WorldScale(), Vec3(2)), 1e-4f);
    EXPECT_NEAR(YawOf(child.Forward()), 10, 1e-3f);
    // A node cannot go below its own child, as that would close a loop.
    EXPECT_THROW(child.Parent()->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, AMoveIsAnnouncedOncePerReadingAndNeverForTheSamePose) {
    // Reading the matrix first settles the pose, so the next write counts as a new move.
    child.Add<Recorder>(events).Owner().WorldMatrix();
    Taken();
    parent.SetLocalPosition(Vec3(0));
    EXPECT_THAT(Taken(), IsEmpty());
    parent.SetLocalPosition(Vec3(1));
    parent.SetLocalPosition(Vec3(2));
    EXPECT_THAT(Taken(), ElementsAre("moved"));
}

TEST_F(SceneTest, EnableAndDisableFireThroughAncestorsAndOnlyOnAChange) {
    Recorder& recorder = child.Add<Recorder>(events);
    EXPECT_THAT(Taken(), ElementsAre("create", "enable"));
    parent.SetActive(false);
    parent.SetActive(false);
    recorder.SetEnabled(true);
    scene.Step();
    EXPECT_THAT(Taken(), ElementsAre("disable"));
    // Leaving the inactive parent enables the recorder at once, without a step.
    child.SetParent(scene.Root());
    EXPECT_THAT(Taken(), ElementsAre("enable"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const NodeRef handle = child;
    child.Add<Recorder>(events).onUpdate = [&] { parent.Destroy(); };
    Taken();
    scene.Step();
    // The frame runs to its end although the parent was destroyed during the update.
    EXPECT_THAT(Taken(), ElementsAre("update", "animate", "late", "disable", "destroy"));
    EXPECT_EQ(scene.NodeCount(), 0u);

    // The new nodes may reuse the freed slots, but the old handle must not point to them.
    for (int i = 0; i < 4; ++i) scene.CreateNode("tenant of a vacant slot");
    EXPECT_FALSE(handle);
}

Sequence Count(Events& events) {
    while (true) {
        events.push_back("sequence");
        co_yield Pause::Frame;
    }
}

TEST_F(SceneTest, ASequenceStepsOnceAFrameUntilItsOwnerStops) {
    Recorder& recorder = child.Add<Recorder>(events);
    Taken();
    recorder.StartSequence(Count(events));
    scene.Step();
    // The sequence runs to its first pause as soon as it is started, then goes on between Update
    // and Animate.
    EXPECT_THAT(Taken(), ElementsAre("sequence", "update", "sequence", "animate", "late"));
    recorder.SetEnabled(false);
    scene.Step();
    EXPECT_THAT(Taken(), ElementsAre("disable"));
}

TEST_F(SceneTest, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    test::LogCapture log;
    child.Add<Recorder>(events).onUpdate = [] { throw std::runtime_error("broken"); };
    // Five seconds exceed the longest step, so the delta is cut to MaxDelta.
    scene.Step(5);
    EXPECT_EQ(events.back(), "late");
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(scene.Time().delta, FrameTime::MaxDelta);
}

}  // namespace
}  // namespace lumora::engine
