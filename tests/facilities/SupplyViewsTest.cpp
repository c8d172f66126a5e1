/*
 * Checks that parcels, van cargo, kitchen stock and litter are drawn as the simulation state says.
 * Most tests write to `state` directly, run a frame so that the views catch up, and read texts,
 * positions, colours and colliders from the scene; the ingredient test buys, loads and unloads
 * through the simulation instead, and the litter test calls its view itself. Views are found by
 * parcel id, so a frame has to run after a parcel is added and before its view is asked for. Node
 * names are part of what is tested, since the scene is searched by them.
 */
#include "facilities/SupplyViews.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "facilities/SupplyParcelView.h"
#include "facilities/Vans.h"
#include "region/FacilityLayout.h"
#include "support/village/ShownKitchen.h"
#include "text/PlayerTextSimulation.h"

namespace lumora::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Copy = PlayerText::SimulationCopy;

class SupplyViewsTest : public testing::Test, public ShownKitchen {
protected:
    SupplyViewsTest() : ShownKitchen(NewGame()) {}

    void AddParcels(int count, SupplyLocation location) {
        // Ids come from the running counter, which gives 1 to the first parcel of a new game; the
        // tests count on that when they ask for `View(1)` or `View(10)`.
        for (int i = 0; i < count; ++i)
            state.supplies.push_back({state.nextSupplyId++, Ingredient::Tempe, 5, 1, location});
        Frame();
    }
    // `GetSupplyView` gives null for an id that has no parcel, so this is for ids known to be in
    // the state.
    SupplyParcelView& View(int id) { return *supplies.GetSupplyView(id); }
    void StandBehindVan(float metres) {
        world.Player().SetPosition(supplies.VehicleSupplyDropPosition() - world.Van().Forward() * metres);
        Frame();
    }

    SupplyViews& supplies = world.Supplies();
};

TEST_F(SupplyViewsTest, NineParcelsWaitOnTheTableAndAHeldOneIsLeftAlone) {
    AddParcels(12, SupplyLocation::Cooperative);
    EXPECT_THAT(ShownTexts(Named("Belanjaan di teras Koperasi")),
                ElementsAre("Ambil belanjaan", "9 dari 12 paket siap diambil"));
    // The table has nine places, so of twelve parcels the ninth can be pointed at and the tenth
    // cannot.
    EXPECT_TRUE(View(9).PointerCollider().Running());
    EXPECT_FALSE(View(10).PointerCollider().Running());

    View(1).SetHighlighted(true);
    EXPECT_THAT(ShownTexts(View(1).Owner()), ElementsAre("Tempe · 5 porsi"));
    const Vec3 place = View(1).Owner().Position();
    // While a parcel is held, its holder decides where it is, so the frame must keep the metre it
    // was raised. Once released, the next frame puts it back in its place.
    View(1).SetHeld(true);
    View(1).Owner().SetPosition(place + Axis::Up);
    Frame();
    EXPECT_NEAR(View(1).Owner().Position().y, place.y + 1, 0.001f);
    EXPECT_FALSE(View(1).PointerCollider().Running());
    View(1).SetHeld(false);
    Frame();
    EXPECT_EQ(View(1).Owner().Position(), place);

    // Another game's parcel of the same id, and room on the table for one that was hidden.
    state.supplies[0].ingredient = Ingredient::Ayam;
    // Removing id 2 leaves 1 and 3 to 12, so id 10 moves from the tenth place to the ninth and can
    // be pointed at.
    state.supplies.erase(state.supplies.begin() + 1);
    Frame();
    EXPECT_EQ(View(1).GetIngredient(), Ingredient::Ayam);
    EXPECT_EQ(supplies.GetSupplyView(2), nullptr);
    EXPECT_TRUE(View(10).PointerCollider().Running());
}

TEST_F(SupplyViewsTest, TheVanStacksParcelsBeforeItsMealsAndOpensForWhoeverWorksAtIt) {
    const engine::Node& door = *world.Van().FindDescendant("RULO_BoxDoor_l");
    // The capture copies the door's rotation now, while the van is empty and shut; later calls
    // measure the swing from that copy.
    const auto open = [&, closed = door.LocalRotation()] { return Angle(door.LocalRotation(), closed) > 100; };
    StandBehindVan(1);
    EXPECT_FALSE(open()) << "it is empty";

    AddParcels(7, SupplyLocation::Vehicle);
    EXPECT_TRUE(open());
    const Vec3 first = View(1).Owner().LocalPosition();
    // The seventh parcel lies straight above the first, 0.56 higher, and the distance check also
    // rules out any shift sideways.
    EXPECT_LT(Distance(View(7).Owner().LocalPosition(), first + Axis::Up * 0.56f), 0.001f);

    state.cargo.push_back({.quantity = 15});
    Frame();
    // Meals take room in the box, so the parcels move 0.85 along local z as soon as there is
    // cargo. The 15 portions are drawn as a box of 10 and one of 5.
    EXPECT_NEAR(View(1).Owner().LocalPosition().z, first.z + 0.85f, 0.001f);
    EXPECT_THAT(ShownTexts(*world.Van().FindDescendant("Muatan makanan di mobil")),
                ElementsAre("10 porsi", "5 porsi", testing::StartsWith("Makanan di mobil: 15/")));

    StandBehindVan(8.5f);
    EXPECT_FALSE(open());
    EXPECT_THAT(ShownTexts(*world.Van().FindDescendant("Muatan bahan di mobil")), IsEmpty());
    // The player is still 8.5 m away, so it is the working employee alone who opens the doors.
    state.employees.push_back({.id = 1, .task = EmployeeTask::Loading, .job = EmployeeJob::LoadMeals, .working = true});
    Frame();
    EXPECT_TRUE(open());

    const Vec3 zone = supplies.VehicleSupplyDropPosition();
    EXPECT_TRUE(supplies.IsVehicleSupplyDrop(zone + Axis::Up));
    EXPECT_FALSE(supplies.IsVehicleSupplyDrop(zone - world.Van().Forward() * 1.4f));
    // A driver at the wheel overrules the loading employee: the doors shut, and neither the drop
    // zone nor the parcels can be used.
    world.Driving().SetVehicleOccupied(true);
    Frame();
    EXPECT_FALSE(open());
    EXPECT_FALSE(supplies.IsVehicleSupplyDrop(zone + Axis::Up));
    EXPECT_FALSE(View(1).PointerCollider().Running());
}

/// What is shown below `top`, in the space of `space`.
Bounds ShownBounds(const engine::Node& top, const engine::Node& space) {
    return engine::MeshBoundsBelow(top, space, engine::Search::Active);
}

// The comparisons are strict, so boxes that only touch do not overlap: a parcel whose underside is
// at 0.5 may stand on one whose top is at 0.5.
bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 low = glm::max(a.min, b.min), high = glm::min(a.max, b.max);
    return low.x < high.x && low.y < high.y && low.z < high.z;
}

// Every load a day can bring: the meals of every level, from none to a full van, and up to twelve parcels of every
// kind beside every other kind, loaded one by one and unloaded from the front, which moves each up a place.
TEST_F(SupplyViewsTest, EveryLoadOfTheDayStandsInTheCargoBoxClearOfTheOthers) {
    engine::Node& van = world.Van();
    // The hollow box that the van's model promises: behind its shut doors, at least 1.6 m wide and 2.8 m deep, from
    // its floor to 2 m.
    Bounds doors;
    for (const char* name : {"RULO_BoxDoor_l", "RULO_BoxDoor_r"}) {
        doors.Include(ShownBounds(*van.FindDescendant(name), van));
    }
    // Starts at the doors' inner face, `doors.max.z`, and runs 2.8 m along z from there. The doors
    // are measured before the first load, since an opened door would give other bounds.
    const Bounds box{{-0.8f, RuloTruckBody::CargoFloorLocalY, doors.max.z}, {0.8f, 2, doors.max.z + 2.8f}};

    int loads = 0;
    std::string faults;
    int faultCount = 0;
    const auto check = [&](const std::string& load) {
        ++loads;
        std::vector<std::pair<std::string, Bounds>> drawn;
        for (const auto& meal : van.FindDescendant("Muatan makanan di mobil")->Children()) {
            // Switched-off boxes and the other children of this node are left out, as only boxes
            // in sight can collide.
            if (meal->ActiveSelf() && meal->Name() == "Kotak makanan di mobil")
                drawn.emplace_back("meal box", ShownBounds(*meal, van));
        }
        // Meal boxes come first in `drawn`, so this count is also the index of the first parcel.
        const std::size_t meals = drawn.size();
        for (const SupplyParcel& parcel : state.supplies) {
            drawn.emplace_back(fmt::format("{} #{}", Copy::IngredientLabel(parcel.ingredient), parcel.id),
                               ShownBounds(View(parcel.id).Owner(), van));
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const auto& [name, bounds] = drawn[i];
            std::string fault;
            if (glm::any(glm::lessThan(bounds.min, box.min)) || glm::any(glm::greaterThan(bounds.max, box.max)))
                fault = name + " out of the box";
            // Compares each pair once and skips meal box against meal box. With two meal boxes and
            // three parcels, items 0 and 1 both start at 2, and item 2 starts at 3. The first
            // fault found for an item ends its search.
            for (std::size_t j = std::max(i + 1, meals); j < drawn.size() && fault.empty(); ++j) {
                if (Overlap(bounds, drawn[j].second)) fault = name + " in " + drawn[j].first;
            }
            if (fault.empty()) continue;
            // Every fault is counted, but only the first three are spelled out, which keeps the
            // failure message readable.
            if (++faultCount <= 3) faults += load + ": " + fault + "\n";
        }
    };

    const Ingredient kinds[] = {Ingredient::Beras, Ingredient::Tempe, Ingredient::Ayam, Ingredient::Sayur};
    for (const int level : {0, 1, 2, 3}) {
        state.driverLevel = level;
        const int capacity = sim.VehicleCapacity();
        // Portions in one meal box: a sixth of the capacity rounded up, but at least 10. A
        // capacity of 100 gives 105 / 6 = 17, and one of 50 gives 55 / 6 = 9, raised to 10.
        const int perBox = std::max(10, (capacity + 5) / 6);
        // Adds one box a round and ends on the exact capacity: 55 portions in boxes of 10 go 0,
        // 10, up to 50, then 55. `std::min` holds the value there, so a loop condition of
        // `portions <= capacity` would never end; the break after the full load does it.
        for (int portions = 0;; portions = std::min(capacity, portions + perBox)) {
            for (const Ingredient left : kinds) {
                for (const Ingredient right : kinds) {
                    const std::string load = fmt::format("level {}, {} portions, {} beside {}", level + 1, portions,
                                                         Copy::IngredientLabel(left), Copy::IngredientLabel(right));
                    state.cargo = {{.quantity = portions}};
                    for (int i = 0; i < 12; ++i) {
                        state.supplies.push_back(
                            {state.nextSupplyId++, i % 2 == 0 ? left : right, 10, 1, SupplyLocation::Vehicle});
                        Frame();
                        check(load);
                    }
                    // Erasing from the front shifts every remaining parcel by one place, so the
                    // two kinds swap places with each removal. The list is empty afterwards, ready
                    // for the next pair.
                    while (!state.supplies.empty()) {
                        state.supplies.erase(state.supplies.begin());
                        Frame();
                        check(load);
                    }
                }
            }
            if (portions == capacity) break;
        }
    }
    EXPECT_EQ(faultCount, 0) << "in " << loads << " loads, first:\n" << faults;
}

TEST_F(SupplyViewsTest, TheKitchenShowsItsStockAndCookedFood) {
    state.stock.push_back({Ingredient::Beras, 45, 1});
    state.prepared.push_back({.quantity = 3});
    state.packed.push_back({.quantity = 41});
    Frame();

    std::vector<std::string> cells;
    for (const auto& child : Named("Persediaan nyata gudang RULO").Children()) {
        if (child->Name().starts_with("Stok gudang") && child->ActiveSelf()) cells.push_back(ShownTexts(*child).at(0));
    }
    // A cell shows at most 20 units, so 45 become 20, 20 and 5. Cells that are switched off were
    // skipped above.
    EXPECT_THAT(cells, ElementsAre("20", "20", "5"));
    EXPECT_THAT(ShownTexts(Named("Papan persediaan gudang")), Contains(testing::StartsWith("Beras   45 / ")));

    const auto shown = [](const engine::NodeRef& node) { return node->ActiveInHierarchy(); };
    EXPECT_EQ(std::ranges::count_if(world.ReadyMeals().readyMealTrays, shown), 3);
    EXPECT_EQ(std::ranges::count_if(world.ReadyMeals().readyMealBoxes, shown), 2);

    EXPECT_TRUE(SupplyViews::IsWarehouseSupplyDrop(FacilityLayout::ReceivingPoint + Axis::Right * 1.4f));
    EXPECT_FALSE(SupplyViews::IsWarehouseSupplyDrop(FacilityLayout::ReceivingPoint + Axis::Right * 1.5f));
}

/// The colours of a package's parts.
std::vector<std::string> Colours(const engine::Node& package) {
    std::vector<std::string> colours;
    for (const auto& part : package.Children()) {
        // Keeps order and repeats, because callers compare whole lists and also count how often a
        // colour occurs.
        if (part->Name() == "Kemasan") colours.push_back(part->Get<engine::MeshRenderer>()->GetMaterial()->name);
    }
    return colours;
}

TEST_F(SupplyViewsTest, EveryIngredientIsShownAndNamedAsItIsBoughtCarriedAndStored) {
    struct Kind {
        Ingredient ingredient;
        std::string name;
        std::string inSentence;
        std::string colour;  ///< Of what only its package shows: sack, tempe leaf, cool box, greens.
    };
    const Kind kinds[] = {
        {Ingredient::Beras, "Beras", "beras", "E5D7AC"},
        {Ingredient::Tempe, "Tempe", "tempe", "71965A"},
        {Ingredient::Ayam, "Ayam", "ayam", "72ACB7"},
        {Ingredient::Sayur, "Sayur", "sayur", "538967"},
    };
    NoticeLog said(sim);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(sim.Buy(kind.ingredient, 15));
        EXPECT_THAT(said.Last(), testing::StartsWith("15 porsi " + kind.inSentence + " siap di Koperasi."));
        const int id = state.supplies.back().id;
        Frame();

        SupplyParcelView& parcel = View(id);
        EXPECT_EQ(parcel.GetIngredient(), kind.ingredient);
        parcel.SetHighlighted(true);
        EXPECT_THAT(ShownTexts(parcel.Owner()), ElementsAre(kind.name + " · 15 porsi"));
        // Taken off before the colours are read, so that the list used for the later comparisons
        // is that of the plain package.
        parcel.SetHighlighted(false);
        const std::vector<std::string> colours = Colours(parcel.Owner());
        for (const Kind& other : kinds) {
            // The package has its own mark exactly once and none of the other three, so no two
            // kinds can be mistaken for each other.
            EXPECT_EQ(std::ranges::count(colours, other.colour), other.name == kind.name ? 1 : 0) << other.name;
        }
        parcel.Owner().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& part) {
            if (part.Owner().Name() == "Kemasan") {
                EXPECT_THAT(part.GetMesh()->Name(), testing::EndsWith(kind.name));
            }
        });

        ASSERT_TRUE(sim.TryLoadSupply(id));
        EXPECT_THAT(said.Last(), testing::StartsWith("Paket " + kind.inSentence + " untuk 15 porsi dimuat ke mobil."));
        Frame();
        // The view is looked up again by id, since `parcel` was obtained before the move to the
        // van.
        EXPECT_EQ(Colours(View(id).Owner()), colours) << "the same package in the van";
        ASSERT_TRUE(sim.TryUnloadSupply(id));
        EXPECT_THAT(said.Last(), testing::StartsWith("Stok " + kind.inSentence + " untuk 15 porsi masuk gudang."));
        Frame();

        std::vector<const engine::Node*> shelved;
        for (const auto& cell : Named("Persediaan nyata gudang RULO").Children()) {
            if (cell->Name().starts_with("Stok gudang •") && cell->ActiveSelf()) shelved.push_back(cell.get());
        }
        ASSERT_EQ(shelved.size(), 1u) << "one package for 15 units";
        EXPECT_EQ(shelved[0]->Name(), "Stok gudang • " + kind.name);
        EXPECT_EQ(Colours(*shelved[0]), colours);
        EXPECT_THAT(ShownTexts(*shelved[0]), ElementsAre("15"));
        // Leaves the shelves empty for the next kind, which expects to find a single package
        // there.
        state.stock.clear();
    }
}

TEST_F(SupplyViewsTest, LitterLiesOnTheGroundUnderWhoeverStandsThereAndShrinksAsItIsSwept) {
    const Vec3 van = world.Van().Position();
    world.Player().SetPosition({-13, 0.1f, 0});
    // The first item lies where the player stands and the second under the middle of the van, so a
    // height taken from whatever is on top would put them on a head or a roof and not below 0.3.
    const std::vector<LitterItem> items{{1, 0, -13, 0}, {2, 7, van.x, van.z}};
    LitterView& litter = world.Litter();
    litter.SyncLitter(items, 1, 0.5f);
    for (const LitterItem& item : items) EXPECT_LT(litter.LitterPosition(item).y, 0.3f);

    engine::Node& peel = *Named("Sampah lingkungan RULO").Children()[0];
    EXPECT_FLOAT_EQ(peel.LocalScale().x, 0.775f);
    EXPECT_TRUE(peel.FindChild("Penanda sampah terjangkau")->ActiveSelf());
    const auto& normals = peel.GetBelow<engine::MeshRenderer>()->GetMesh()->Data().normals;
    // Vertices 8 and 26 are picked by index, one facing down and one facing up, so a change in the
    // order of the mesh's vertices changes what is checked here.
    EXPECT_LT(normals[8].y, -0.8f);
    EXPECT_GT(normals[26].y, 0.8f);

    // Only the item under the van is passed on. The first one's node is marked for removal at
    // once, and it is read here before another frame runs.
    litter.SyncLitter(std::span(items).last(1), -1, 0);
    EXPECT_EQ(litter.VisibleLitterCount(), 1);
    EXPECT_TRUE(peel.Doomed());
}

}  // namespace
}  // namespace lumora::test
