/*
 * Writes employee states into a shown kitchen, runs frames and checks the figures, tools and
 * captions that come of it. The views follow the state only when Frame runs, so each change needs
 * a frame before it can be seen. A caption is found by its node name, on the employee's figure or,
 * during a delivery, on the courier's van.
 */
#include "facilities/EmployeeViews.h"

#include <gmock/gmock.h>

#include "support/village/ShownKitchen.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr auto CaptionName = "Nama dan pekerjaan karyawan";

class EmployeeViewsTest : public testing::Test, public ShownKitchen {
protected:
    EmployeeViewsTest() : ShownKitchen(GameWithStaff()) {}

    engine::Node& Body(int id) const { return *world.Employees().EmployeeBody(id); }
    std::string Caption(int id) const { return Body(id).FindChild(CaptionName)->GetBelow<engine::WorldText>()->Text(); }
    // Ids start at 1 and are taken to match the order of the list, so this holds only until an
    // employee is erased. Changing the list can also invalidate the reference returned.
    EmployeeState& Employ(int id, EmployeeJob job) {
        EmployeeState& employee = state.employees[id - 1];
        employee.job = job;
        employee.working = true;
        return employee;
    }
};

// A line holds 34 characters, counted as such and not as UTF-8 bytes. The first text is exactly 34
// long, the second 35. In the last the only blank comes too early to use, so the word itself is
// split, and the second line is cut to 33 characters and an ellipsis.
TEST(EmployeeCaptionTest, LongStatusesBreakAtABlankAndAreCutByCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"Siaga · satpam lain sedang bertuga", "Siaga · satpam lain sedang bertuga"},
        {"Siaga · satpam lain sedang bertugas", "Siaga · satpam lain sedang\nbertugas"},
        {"ab " + std::string(70, 'x'), "ab " + std::string(31, 'x') + "\n" + std::string(33, 'x') + "…"},
    };
    for (const auto& [status, wrapped] : cases) EXPECT_EQ(WrapEmployeeStatus(status), wrapped);
}

TEST_F(EmployeeViewsTest, AFigureShowsTheToolAndProgressOfItsJob) {
    state.litter = {{.id = 5, .x = -16, .z = 1}};
    EmployeeState& cleaner = Employ(2, EmployeeJob::CleanLitter);
    cleaner.name = "Sari";
    cleaner.targetId = 5;
    cleaner.taskDuration = 8;
    cleaner.taskRemaining = 7;
    Employ(3, EmployeeJob::UnloadSupply);
    Frame();

    EXPECT_NEAR(FlatDistance(Body(2).Position(), {-16, 0, 1}), 0.72f, 0.001f);
    EXPECT_TRUE(Body(2).FindChild("Sapu karyawan")->ActiveSelf());
    // (8 - 7) / 8 is 12.5 percent, shown as 12.
    EXPECT_EQ(Caption(2), "Sari · Lv.1 · " + Simulation::EmployeeTaskLabel(cleaner.task) + "\nMenyapu sampah · 12%");
    EXPECT_TRUE(Body(3).FindChild("Kotak yang sedang ditangani")->ActiveSelf());
    EXPECT_EQ(Body(3).Get<ZoduzorCharacterActions>()->Action(), ZoduzorBodyAction::Carry);

    cleaner.taskRemaining = 2;
    Frame();
    EXPECT_THAT(Caption(2), EndsWith("75%"));
    state.dayClosed = true;
    Frame();
    EXPECT_THAT(Caption(2), EndsWith("\nLayanan tutup"));
    EXPECT_FALSE(Body(2).FindChild("Sapu karyawan")->ActiveSelf());
}

TEST_F(EmployeeViewsTest, TheCouriersCaptionRidesTheVanAndGoesWithTheEmployee) {
    Employ(5, EmployeeJob::Delivery);
    state.courierRemaining = 10;
    Frame();
    EXPECT_FALSE(Body(5).ActiveSelf());
    EXPECT_NE(world.Courier().FindChild(CaptionName), nullptr);

    // The new task gives employee 1 another figure, so this reference to the old one must turn
    // null by the next frame.
    const engine::NodeRef cook = Body(1);
    state.employees[0].task = EmployeeTask::Loading;
    // Index 4 is employee 5, the one out on delivery.
    state.employees.erase(state.employees.begin() + 4);
    Frame();
    EXPECT_EQ(world.Courier().FindChild(CaptionName), nullptr);
    EXPECT_EQ(world.Employees().EmployeeViewCount(), 5);
    EXPECT_FALSE(cook);
    EXPECT_THAT(Body(1).Name(), EndsWith("packer"));
    EXPECT_NEAR(Distance(Body(1).Position(), Body(4).Position()), 1.2f, 0.001f);
}

/// A moved node would have the renderer and the physics redo their work on it.
TEST_F(EmployeeViewsTest, AFrameWithoutNewsMovesNothing) {
    struct MoveWatch : engine::Component {
        explicit MoveWatch(std::vector<std::string>& log) : moved(log) {}
        void OnMoved() override { moved.push_back(Owner().Name()); }
        std::vector<std::string>& moved;
    };

    state.litter = {{.id = 5, .x = -16, .z = 1}};
    state.schoolProtests = GameAfterPoisoning().schoolProtests;
    // Lets the figures come to rest. The watches are added only afterwards, so the log holds the
    // moves of the last frame alone, by node name.
    for (int frame = 0; frame < 10; ++frame) Frame(false);

    std::vector<std::string> moved;
    world.Root().Visit([&](engine::Node& node) {
        node.WorldMatrix();
        node.Add<MoveWatch>(moved);
    });
    Frame(false);
    EXPECT_THAT(moved, ElementsAre());
}

}  // namespace
}  // namespace lumora::test
