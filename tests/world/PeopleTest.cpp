/*
 * Checks how villagers are made on a bare site: with a role given outright, with a role guessed
 * from the name, as the staff that the plots call for, and as the owner. A figure's node is named
 * after the person, a bullet and the role, and the staff test looks people up by exactly that
 * text, so a change to the format breaks more than the name test. The last test stands apart from
 * the fixture because it needs a site without art.
 */
#include "world/People.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "region/FacilityLayout.h"
#include "support/village/TestVillage.h"
#include "world/CharacterProportionUtility.h"
#include "world/PersonAnimation.h"
#include "world/ZoduzorCharacterActions.h"

namespace lumora::test {
namespace {

struct PeopleTest : testing::Test, BareSite {};

TEST_F(PeopleTest, EveryRoleOfTheGameHasAnAnimatedFigure) {
    for (const char* role :
         {"student_m", "student_f", "teacher_m", "teacher_f", "cook_m", "cook_f", "citizen_m", "citizen_f", "kopdes",
          "police_m", "military", "security", "packer", "courier", "thief", "extortionist", "owner_m"}) {
        const engine::Node* figure = site.people.CityPerson("Orang", Vec3(0), Chef::No, role);
        ASSERT_TRUE(figure) << role;
        EXPECT_TRUE(figure->Get<ZoduzorCharacterActions>() && figure->Get<ZoduzorMotionProfile>()) << role;
    }
    // One animation for each of the 17 roles listed above, so a new role in the list needs this
    // number raised too. The unknown role on the next line has to yield no figure at all.
    EXPECT_EQ(site.people.Animations().size(), 17u);
    EXPECT_FALSE(site.people.CityPerson("Orang", Vec3(0), Chef::No, "astronaut"));
}

TEST_F(PeopleTest, RoleIsGuessedFromTheName) {
    // The rows pin which hint wins. "Siswa" counts only with its capital, and it beats the chef
    // flag; the flag in turn beats "Polisi"; and both "Kopdes" and "Polisi" beat "Guru" in the
    // same name.
    const struct {
        std::string name;
        Chef chef;
        std::string role;
    } cases[] = {{"Siswa 1", Chef::No, "student_m"},  {"siswa", Chef::No, "citizen_m"},
                 {"Siswa 2", Chef::Yes, "student_f"}, {"Polisi", Chef::Yes, "cook_m"},
                 {"Guru Kopdes", Chef::No, "kopdes"}, {"Guru Polisi", Chef::No, "police_m"},
                 {"Bu Guru", Chef::No, "teacher_f"},  {"Warga", Chef::No, "citizen_f"}};
    for (const auto& [name, chef, role] : cases) {
        EXPECT_EQ(site.people.MakePerson(name, Vec3(0), "FFFFFF", chef).Name(), name + " • " + role);
    }
}

TEST_F(PeopleTest, SuspendingReachesTheLivingAndSkipsTheDestroyed) {
    engine::Node& gone = site.people.MakePerson("Warga", Vec3(0), "FFFFFF");
    const engine::Node& owner = site.people.MakeOwner();
    // Destroyed before the call, so that suspending has to get past the first person made and
    // still reach the owner, who was made after it.
    gone.DestroyNow();
    site.people.SetSuspended(true);
    EXPECT_TRUE(owner.Get<PersonAnimation>()->Suspended());
}

TEST_F(PeopleTest, ClerkFacesTheCooperativesDoorAndTeachersNeedNoLot) {
    engine::Node& shop = scene.CreateNode("Shop", {29, 0, 19}, Yaw(90));
    site.plots.Add({.name = "KOPDES MERAH PUTIH", .rotation = Yaw(90), .footprint = {10, 10}, .structure = shop});
    site.people.CityStaff(site.plots);

    const engine::Node& root = site.kit.Root();
    const engine::Node* clerk = root.FindChild("Petugas Kopdes • kopdes");
    const engine::Node* teacher = root.FindChild("Guru • teacher_f");
    ASSERT_TRUE(clerk && teacher && root.FindChild("Guru • teacher_m"));
    // Compared in the shop's own space, where the layout gives the clerk's spot. The shop is moved
    // and turned a quarter, so a spot left in local coordinates would miss by metres.
    EXPECT_LT(Distance(shop.ToLocalPoint(clerk->Position()), FacilityLayout::CoopStaffLocal), 1e-4f);
    EXPECT_LT(Distance(clerk->Forward(), -shop.Forward()), 1e-4f);
    // The site has no plot but the shop's, so the teacher's place must come from fixed
    // coordinates.
    EXPECT_EQ(teacher->Position(), Vec3(-57, 0, -90));
}

TEST(PeopleWithoutArtTest, OwnerIsPutTogetherFromParts) {
    ArtlessSite artless;
    engine::Node& owner = artless.site.people.MakeOwner();
    EXPECT_EQ(owner.Name(), "Pengelola");
    EXPECT_TRUE(owner.FindChild("Topi koki"));
    EXPECT_NEAR(CharacterProportionUtility::Measure(&owner).eyeY, 1.66f, 1e-4f);
}

}  // namespace
}  // namespace lumora::test
