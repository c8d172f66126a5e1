/*
 * Plays the staff pages of the tablet through their buttons, wheel and keys, and checks the result
 * in the texts on show, the live state and the saved game. The fixture finds whichever of the two
 * scrolling lists belongs to the open page. Tests write money, debts and skills straight into the
 * live state, then open or press a page so that it shows them. A scroll of 1 is the top of a list
 * and 0 its bottom.
 */
#include "tablet/EmployeePages.h"

#include <ranges>

#include "engine/canvas/ScrollView.h"
#include "support/game/ScreenTest.h"
#include "support/rules/Kitchens.h"
#include "text/PlayerTextEmployees.h"
#include "text/PlayerTextStaff.h"

namespace lumora {
namespace {

using engine::Key;
namespace Copy = PlayerText::EmployeeUi;

constexpr int Cook = 1;  // the id in `GameWithStaff`

class Staff : public test::ScreenTest {
protected:
    // Looked up afresh on each call, because hiring or dismissing may move the employees in their
    // vector. It needs a staff that is not empty.
    EmployeeState& TheCook() const { return State().employees.front(); }

    engine::ScrollView& List() const {
        // The two pages name their lists differently, so the title decides; with any page but
        // these two open, there is no list to dereference.
        return *Layer().Find<engine::ScrollView>(Title() == Copy::Title ? "EmployeeRoster" : "EmployeeDetailContent");
    }

    void TurnWheel(float notchesDown) {
        // The pointer has to be over the list before the wheel turns, and both events take effect
        // in the step that follows.
        Post(engine::MouseMoveEvent{List().ScreenCenter()});
        Post(engine::WheelEvent{-notchesDown * engine::WheelNotch});
        Step();
    }

    /// Scrolls the button to the middle of the list first.
    bool ScrollAndPress(std::string_view caption) {
        const Button* button = engine::FindButton(List(), caption);
        if (!button) return false;
        // Positive when the button lies under the middle, as y grows upwards; dividing by the
        // list's sensitivity turns that distance into notches.
        const float below = List().RectIn(Layer()).Center().y - button->RectIn(Layer()).Center().y;
        TurnWheel(below / (3 * List().sensitivity));
        return Press(caption);
    }

    void OpenDetail(int id) {
        ShowEmployees(UI());
        ShowEmployeeDetail(UI(), id);
    }
};

TEST_F(Staff, HiringFillsTheRosterWhichKeepsItsPlaceUntilTheTabletCloses) {
    TestGame::NewGame();
    UI().Notices().Clear();
    ShowEmployees(UI(), EmployeeTask::Security);
    EXPECT_TRUE(Shows("Belum ada karyawan"));
    EXPECT_FALSE(Offers("Bayar gaji tim"));
    Inspect("staff-empty");

    ASSERT_TRUE(Press("Rekrut karyawan"));
    ASSERT_TRUE(Press("Gudang"));
    ASSERT_TRUE(Press("Rekrut karyawan"));
    TurnWheel(0.5f);
    const float scroll = List().Scroll();
    // The list must have left its top, or the comparison after the next hiring would prove
    // nothing.
    ASSERT_LT(scroll, 1);
    ASSERT_TRUE(Press("Masak"));
    ASSERT_TRUE(Press("Rekrut karyawan"));
    EXPECT_NEAR(List().Scroll(), scroll, 1e-4f);

    std::vector<EmployeeTask> roles;
    for (const EmployeeState& employee : Saved().employees) roles.push_back(employee.task);
    // In the order of hiring: the page was opened on Security, then the Gudang and Masak tabs were
    // chosen.
    EXPECT_EQ(roles, (std::vector{EmployeeTask::Security, EmployeeTask::Warehouse, EmployeeTask::Cooking}));
    EXPECT_TRUE(Shows("3 / 3 orang"));
    EXPECT_TRUE(Shows(PlayerText::EmployeeCopy::RosterFull));
    EXPECT_FALSE(Offers("Rekrut karyawan"));
    Inspect("staff-full");

    ASSERT_TRUE(Press("Kembali bermain"));
    Open("Karyawan");
    // Closing the tablet forgets the place, so the roster starts at its top again.
    EXPECT_EQ(List().Scroll(), 1);
}

TEST_F(Staff, WagesArePaidAsFarAsTheMoneyGoes) {
    Resume(GameWithStaff());
    UI().Notices().Clear();
    // The cook is owed 10,999 + 1,000.2 = 11,999.2. After 5,000 is paid, 6,999.2 remains and is
    // shown as Rp7.000, rounded up to a whole rupiah.
    TheCook().wageDebt = 10'999;
    TheCook().accruedWages = 1000.2;
    // Crumbs this small must not each be rounded up to a rupiah of their own, which would show
    // more than Rp7.000.
    for (EmployeeState& other : State().employees | std::views::drop(1)) other.accruedWages = 0.0004;
    State().cash = 5000;
    ShowEmployees(UI());
    EXPECT_TRUE(Shows("5 karyawan aktif"));
    EXPECT_TRUE(Shows("Uang harian cukup untuk membayar Rp5.000."));
    Inspect("staff-debt");

    ASSERT_TRUE(Press("Bayar gaji tim · Rp5.000"));
    EXPECT_TRUE(Shows("Uang harian kurang Rp7.000 untuk membayar gaji."));
    EXPECT_FALSE(Offers("Bayar gaji tim"));

    // Of the 7,000 left, 3,000 can be paid: dismissal, which needs the whole sum, falls 4,000
    // short, while an ordinary payment goes through and leaves 4,000 owed.
    State().cash = 3000;
    ASSERT_TRUE(Press("Kelola"));
    Inspect("detail-debt");
    ASSERT_TRUE(Press("Berhentikan"));
    EXPECT_TRUE(Shows("Uang harian kurang Rp4.000"));
    EXPECT_FALSE(Offers("Bayar & berhentikan"));
    Inspect("dismiss-short");
    ASSERT_TRUE(Press("Tetap bekerja"));
    ASSERT_TRUE(Press("Bayar gaji · Rp3.000"));
    EXPECT_EQ(Saved().employees.front().wageDebt, 4000);
}

TEST_F(Staff, RestingAndDismissingLeadBackToTheTeam) {
    Resume(GameWithStaff());
    Open("Karyawan");
    ASSERT_TRUE(Press("Kelola"));
    ASSERT_TRUE(Press("Istirahatkan"));
    EXPECT_FALSE(Saved().employees.front().active);
    EXPECT_TRUE(Shows(Copy::ShiftPaused));
    ASSERT_TRUE(Press("Aktifkan kerja"));
    EXPECT_TRUE(TheCook().active);

    ASSERT_TRUE(Press("Berhentikan"));
    // Escape goes back one page at a time, from the question to the employee and from there to the
    // team.
    for (const char* title : {Copy::DetailTitle, Copy::Title}) {
        Tap(Key::Escape);
        EXPECT_EQ(Title(), title);
    }

    ASSERT_TRUE(Press("Kelola"));
    ASSERT_TRUE(Press("Berhentikan"));
    ASSERT_TRUE(Press("Bayar & berhentikan"));
    EXPECT_EQ(Title(), Copy::Title);
    // Asked of a simulation built from the save, so the dismissal must have been written and not
    // only shown.
    EXPECT_EQ(Simulation(Saved()).Employee(Cook), nullptr);
    Tap(Key::Escape);
    EXPECT_EQ(Title(), "Ringkasan RULO");
}

TEST_F(Staff, TrainingGoesOneLevelAtATimeInTheRoleThatWasShown) {
    Resume(GameWithStaff());
    Sim().SetEmployeeActive(Cook, false);
    Sim().Tick(20);
    // Enough finished jobs to open the training for level 2; level 3 is still refused, because the
    // level before it has not been learned.
    TheCook().roleJobsCompleted[0] = TheCook().jobsCompleted = 100;
    OpenDetail(Cook);
    ASSERT_TRUE(ScrollAndPress("Level 3"));
    EXPECT_TRUE(Shows(Copy::TrainingSequential));
    EXPECT_FALSE(Offers(Copy::TrainAmount(3, Simulation::EmployeeTrainingCost(EmployeeTask::Cooking, 3))));
    ASSERT_TRUE(ScrollAndPress("Level 1"));
    EXPECT_TRUE(Shows(Copy::TierLearned));
    ASSERT_TRUE(ScrollAndPress("Level 2"));
    // The raise is 15 percent: 25,000 x 1.15 = 28,750.
    EXPECT_TRUE(Shows("Biaya pelatihan Rp45.000 dari uang harian\nGaji Rp25.000 → Rp28.750 / hari penuh"));

    // The task changes behind the open page, which still shows training for cooking. The press
    // must refuse with a notice instead of training either role.
    TheCook().task = EmployeeTask::Cleaning;
    ASSERT_TRUE(ScrollAndPress("Latih ke level 2 · Rp45.000"));
    EXPECT_EQ(Notice(), Copy::TrainingRoleChanged);
    // Choosing the cooking tab again makes the role a deliberate choice, and now the same button
    // trains it although the cook's task is cleaning.
    ASSERT_TRUE(ScrollAndPress("Masak · L1"));
    ASSERT_TRUE(ScrollAndPress("Latih ke level 2 · Rp45.000"));
    EXPECT_EQ(Saved().employees.front().skillLevel(), 2);
    EXPECT_TRUE(Shows("SYARAT PELATIHAN KE LEVEL 3"));
    EXPECT_LT(List().Scroll(), 1);
    Inspect("detail-trained");

    ASSERT_TRUE(ScrollAndPress("Kebersihan · L1"));
    EXPECT_TRUE(Shows("SYARAT PELATIHAN KE LEVEL 2"));
    // Levels belong to roles: cooking has risen to 2 while cleaning is still at 1. The tab that is
    // open is no longer offered as a button.
    EXPECT_TRUE(Offers("Masak · L2"));
    EXPECT_FALSE(Offers("Kebersihan · L1"));

    // Another employee's page does not take over the scroll of the one before.
    ShowEmployeeDetail(UI(), Cook + 1);
    EXPECT_EQ(List().Scroll(), 1);
}

TEST_F(Staff, NoRoleOrLevelCutsItsText) {
    Resume(GameWithStaff());
    Wait(2);
    UI().Notices().Clear();
    for (const EmployeeState& employee : Sim().Employees()) {
        SCOPED_TRACE(Copy::TaskTab(employee.task));
        ShowEmployees(UI(), employee.task);
        test::ExpectWholeTexts(Layer());
        ShowEmployeeDetail(UI(), employee.id);
        // Every level's tab is opened for every employee, since each has its own texts that could
        // be cut off.
        for (int level = 1; level <= Simulation::EmployeeMaximumLevel; ++level) {
            ASSERT_TRUE(ScrollAndPress(Copy::TierTab(level)));
            test::ExpectWholeTexts(Layer());
        }
    }

    TheCook().roleLevels[0] = 5;
    TheCook().working = true;
    // With 30 of 120 left, 90 are done, so the progress bar stands at three quarters, 627 wide.
    TheCook().taskDuration = 120;
    TheCook().taskRemaining = 30;
    OpenDetail(Cook);
    EXPECT_TRUE(Shows("LEVEL 5 SUDAH DICAPAI"));
    EXPECT_EQ(Layer().Find("Kemajuan pekerjaan")->size.x, 627);
    List().SetScroll(0.35f);
    Inspect("detail-master");
    List().SetScroll(0);
    Inspect("detail-assignment");
}

}  // namespace
}  // namespace lumora
