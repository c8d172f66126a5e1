/*
 * Builds the tablet pages for choosing today's menu, for kitchen safety and for the freshness of
 * cooked food. A button that changes the simulation then calls its page's Show function again, so
 * the page is built anew from the new state instead of being patched in place. The freshness
 * table, its footer and the one-line summary rest on the same kind of list: copies of the batches
 * that still hold portions, sorted by expiry. The safety and freshness pages lead to each other.
 */
#include <algorithm>

#include "control/GameController.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "rules/RecordTools.h"
#include "tablet/OwnerPages.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextCommon.h"
#include "text/PlayerTextDaily.h"
#include "text/PlayerTextOwner.h"
#include "text/PlayerTextProgression.h"

namespace lumora {
namespace {

namespace Food = PlayerText::FoodCopy;
namespace Menu = PlayerText::MenuCopy;
namespace Owner = PlayerText::Owner;

// Today's menu

constexpr std::array FoodMenuResourcePaths{"UI/FoodMenus/TempeKecap", "UI/FoodMenus/AyamKunyit",
                                           "UI/FoodMenus/TempePanggang"};

// The menu number goes unchecked into a table of three paths, so a further menu needs a further
// path there before `ShowMenu` draws its card.
void AddMenuPhoto(GameUI& ui, Widget& card, int menu, bool selected) {
    Image& frame = Panel(card, {12, 12, 246, 184}, ColorOf("D4DDCF"));
    Image& area = Panel(frame, {2, 2, 242, 180}, ColorOf("EBE5D9"));
    area.clips = true;
    // Without a texture the beige area simply stays empty, and the badge is still drawn over the
    // frame.
    if (auto photo = ui.GetScene().System<engine::Resources>().LoadTexture(FoodMenuResourcePaths[menu])) {
        ShowPicture(Stretch<Image>(area, "Foto menu"), std::move(photo)).shape = engine::Shape::Rounded;
    }

    // The selected badge holds a word and the others a number, hence the two widths. The text
    // keeps 3 units free on either side: 84 of 90, or 32 of 38.
    const float width = selected ? 90 : 38;
    Image& badge = Panel(frame, {10, 10, width, 29}, selected ? Palette::Green : Palette::Ink);
    ui.Text(badge, selected ? Menu::Selected : Menu::Number(menu), 13, {3, 3, width - 6, 23}, Palette::White, Bold,
            Align::Center);
}

void BuildFoodMenuCard(GameUI& ui, Widget& page, int menu) {
    const bool selected = menu == ui.State().selectedMenu;
    // The border is a filled panel with the card laid 2 units inside it, so that its colour shows
    // as a rim: 454 high against 450. Change both sizes together.
    Image& border = Passive(Panel(page, {CardX(menu), 142, CardWidth, 454}, selected ? Palette::Green : Palette::Line));
    Image& card = Passive(Panel(border, {2, 2, 270, 450}, selected ? ColorOf("F1F7F0") : Palette::White));
    AddMenuPhoto(ui, card, menu, selected);
    FitValueText(ui.Text(card, Simulation::MenuNames[menu], 27, {16, 211, 238, 65}, Palette::Ink, Bold), 24);
    ui.Text(card, Menu::Descriptions[menu], 16, {16, 284, 238, 96}, Palette::Muted);

    // The action runs after this function has returned, so it holds the menu number by value.
    // Showing the page again moves the green rim and the badge to whichever menu the state then
    // names.
    const Action choose = ui.Committing([&ui, menu] {
        ui.Sim().SetMenu(menu);
        ShowMenu(ui);
    });
    ui.Btn(card, selected ? Menu::Selected : Menu::Select, {15, 386, 240, 48}, choose,
           selected ? ColorOf("D5E7DA") : Palette::Orange);
}

// Freshness

constexpr std::size_t FreshnessVisibleRows = 8;
// Rows start here and follow one another by `RowPitch`. A row is 46 high, which leaves a gap of 2;
// the eighth starts at 285 + 7 * 48 = 621.
constexpr float FirstRowY = 285;
constexpr float RowPitch = 48;

// The batch is a copy, so a view does not depend on the simulation's lists staying as they were.
// The location is borrowed text that the view does not own.
struct FreshnessBatchView {
    MealBatch batch;
    const char* location;
};

/// All cooked food, the first to spoil first.
std::vector<FreshnessBatchView> FreshnessBatches(const Simulation& sim) {
    std::vector<FreshnessBatchView> views;
    const auto lists = sim.State().FoodLists();
    // One index serves both the food lists and `Food::Places`, so the two must name the places in
    // the same order.
    for (std::size_t place = 0; place < lists.size(); ++place) {
        for (const MealBatch& batch : *lists[place]) {
            // Used-up batches are left out, so an empty result means that no cooked food is left,
            // even if the lists still have entries.
            if (batch.quantity > 0) views.push_back({batch, Food::Places[place]});
        }
    }
    // The sort is stable: batches that expire at the same moment keep the order of their places,
    // and within a place that of its list.
    std::ranges::stable_sort(views, {}, [&sim](const FreshnessBatchView& view) { return sim.BatchExpiry(view.batch); });
    return views;
}

// Expiry is kept as elapsed time, so it is first turned into a minute of the clock and then into
// text.
std::string ExpiryClock(const Simulation& sim, const MealBatch& batch) {
    return Simulation::FormatClockMinute(sim.MinuteAtElapsed(sim.BatchExpiry(batch)));
}

Color SpoilageColor(int spoiled) {
    return spoiled > 0 ? Palette::Danger : Palette::Green;
}

// Both limits are inclusive, and the unsafe one is tested first; otherwise an unsafe risk would
// already pass as merely worrying.
Color RiskColor(float risk) {
    if (risk >= Simulation::UnsafeFoodRisk) return Palette::Danger;
    return risk >= WorryingFoodRisk ? Palette::Warning : Palette::Green;
}

void AddFreshnessSummary(GameUI& ui, Widget& page, const Rect& box) {
    ui.Text(page, FoodFreshnessSummary(ui.Sim()), 17, box, SpoilageColor(ui.Sim().SpoiledPortions()), Bold);
}

// A single spoiled portion is enough to change the card's face and the colour of its title.
void FreshnessLocationCard(GameUI& ui, Widget& page, int column, const char* title, int portions, int spoiled) {
    const Color face = spoiled > 0 ? Palette::SpoiledRow : ColorOf("E8EBD9");
    Image& card = Passive(Panel(page, {CardX(column), 132, CardWidth, 74}, face));
    ui.Text(card, title, 14, {16, 8, 242, 24}, SpoilageColor(spoiled), Bold);
    ui.Text(card, Food::PlaceStock(portions, spoiled), 20, {16, 37, 242, 30}, Palette::Ink, Bold);
}

void AddBatchRow(GameUI& ui, Widget& page, const FreshnessBatchView& view, float y) {
    const Simulation& sim = ui.Sim();
    const MealBatch& batch = view.batch;
    const bool spoiled = sim.BatchSpoiled(batch);
    const float risk = sim.BatchRisk(batch);
    // The countdown, verdict and risk take their colour from the risk, while the row's background
    // follows `spoiled`. A batch that is still fresh can therefore carry a warning colour on a
    // plain row.
    const Color status = RiskColor(risk);
    // Guards the lookup in `MenuNames`: a batch whose menu number is out of range gets the text
    // for an unknown menu.
    const bool known = batch.menu >= 0 && batch.menu < Simulation::MenuCount;

    Image& row = Passive(Panel(page, {33, y, 870, 46}, spoiled ? Palette::SpoiledRow : Palette::ListRow));
    ui.Text(row, known ? Simulation::MenuNames[batch.menu] : Food::UnknownMenu, 17, {14, 1, 322, 23}, Palette::Ink,
            Bold);
    ui.Text(row, view.location, 15, {14, 24, 322, 21}, Palette::Muted);
    ui.Text(row, Owner::Portions(batch.quantity), 17, {348, 12, 94, 26}, Palette::Ink, Bold);
    ui.Text(row, ExpiryClock(sim, batch), 18, {459, 1, 116, 25}, Palette::Ink, Bold);
    ui.Text(row, Food::ServiceClock, 15, {459, 24, 116, 21}, Palette::Muted);
    ui.Text(row, Food::Countdown(sim.BatchFreshSeconds(batch)), 18, {593, 1, 126, 25}, status, Bold);
    ui.Text(row, Food::ActiveTime, 15, {593, 24, 126, 21}, Palette::Muted);
    ui.Text(row, spoiled ? Food::Spoiled : Food::Fresh, 17, {729, 1, 128, 24}, status, Bold);
    ui.Text(row, Food::BatchRisk(risk), 15, {729, 24, 128, 21}, status);
}

void AddBatchTable(GameUI& ui, Widget& page, std::span<const FreshnessBatchView> shown) {
    // Headings are placed on the page, but the cells within a row that starts at x = 33. The
    // quantity cell at 348 thus has its heading at 33 + 348 = 381; move both together.
    constexpr Rect heads[] = {
        {49, 261, 305, 21}, {381, 261, 94, 21}, {492, 261, 116, 21}, {626, 261, 126, 21}, {762, 261, 128, 21}};
    for (std::size_t i = 0; i < std::size(heads); ++i)
        ui.Text(page, Food::Columns[i], 14, heads[i], Palette::Muted, Bold);

    for (std::size_t i = 0; i < shown.size(); ++i) AddBatchRow(ui, page, shown[i], FirstRowY + RowPitch * i);
    // With no food, one row of the same size takes the first slot and tells the player to cook.
    // `ShowFoodFreshness` reserves the height for it.
    if (!shown.empty()) return;
    Image& row = Panel(page, {33, FirstRowY, 870, 46}, Palette::ListRow);
    ui.Text(row, Food::CookFirst, 17, {14, 10, 842, 28}, Palette::Muted);
}

/// Sums up the batches that found no row, or else all of them.
std::string BatchFooter(const Simulation& sim, std::span<const FreshnessBatchView> batches) {
    // Exactly eight batches still fit, so the ninth is the first to switch the footer to the
    // leftover ones. This total is taken from the stock counts, not added up from the list.
    if (batches.size() <= FreshnessVisibleRows) return Food::AllBatches(batches.size(), UndeliveredPortions(sim));

    // With 11 batches the rest are the ninth to the eleventh, which expire last because the list
    // is sorted.
    const auto rest = batches.subspan(FreshnessVisibleRows);
    int portions = 0;
    int spoiled = 0;
    for (const FreshnessBatchView& view : rest) {
        AddCount(portions, view.batch.quantity);
        if (sim.BatchSpoiled(view.batch)) AddCount(spoiled, view.batch.quantity);
    }
    return Food::FurtherBatches(rest.size(), portions, spoiled);
}

void AddSafetyFigure(GameUI& ui, Widget& page, float x, float width, const char* label, const std::string& value,
                     Color color) {
    ui.Text(page, label, 16, {x, 137, width, 30}, Palette::Muted);
    ui.Text(page, value, 40, {x, 173, width, 60}, color, Bold);
}

}  // namespace

void ShowMenu(GameUI& ui) {
    const int capacity = ui.Sim().EquipmentCapacity(Upgrade::Kompor);
    Image& page = ui.Modal(Menu::Title, PlayerText::KitchenProgression::MenuIntro(capacity), 690);
    for (int menu = 0; menu < Simulation::MenuCount; ++menu) BuildFoodMenuCard(ui, page, menu);
    ui.Text(page, Menu::ChangeHint, 14, {34, 617, 848, 43}, Palette::Muted);
}

int UndeliveredPortions(const Simulation& sim) {
    // Widening the first term makes both additions run in 64 bits, so large stocks cannot overflow
    // before `Saturate` brings the sum back to an int.
    return Saturate<int>(std::int64_t{sim.KitchenPortions()} + sim.Cargo() + sim.InTransit());
}

std::string FoodFreshnessSummary(const Simulation& sim) {
    const std::vector<FreshnessBatchView> batches = FreshnessBatches(sim);
    if (batches.empty()) return Food::NoFood;
    for (const FreshnessBatchView& view : batches) {
        // The list runs by expiry, so the first batch that is not spoiled is the next to go. If
        // the loop finds none, there is food but all of it is spoiled.
        if (sim.BatchSpoiled(view.batch)) continue;
        return Food::NextToSpoil(sim.SpoiledPortions(), ExpiryClock(sim, view.batch),
                                 sim.BatchFreshSeconds(view.batch));
    }
    return Food::AllSpoiled(sim.SpoiledPortions());
}

void ShowSafety(GameUI& ui) {
    const GameState& state = ui.State();
    const float risk = ui.Sim().CurrentRisk();
    Image& page = ui.Modal(Food::Title, Food::Intro, 650);

    AddSafetyFigure(ui, page, 35, 270, Food::Cleanliness, Owner::Score(state.hygiene), Palette::Ink);
    // This figure has only two colours, and changes at the worrying limit; `RiskColor`, used for
    // single batches, has a third for unsafe food.
    AddSafetyFigure(ui, page, 339, 270, Food::Risk, Owner::Score(risk),
                    risk >= WorryingFoodRisk ? ColorOf("B55E43") : Palette::Green);
    AddSafetyFigure(ui, page, 650, 245, Food::Incidents, std::to_string(state.incidents), Palette::Ink);
    ui.Text(page, Food::Causes, 18, {35, 263, 866, 117});
    ui.Text(page, Food::RecallHint, 15, {35, 383, 866, 55}, Palette::Muted);

    // Showing the page again after the recall refreshes the figures and the freshness summary,
    // which are plain text fixed when the page is built.
    const Action recall = ui.Committing([&ui] {
        ui.Sim().Recall();
        ShowSafety(ui);
    });
    ui.Btn(page, Food::Recall, {35, 458, 320, 59}, recall, Palette::Hazard);
    ui.Btn(page, PlayerText::Common::BackToWork, {372, 458, 268, 59}, ClosingToOwner(ui), Palette::Line);
    AddFreshnessSummary(ui, page, {35, 537, 865, 32});
    ui.Btn(page, Food::SeeFreshness, {35, 584, 866, 45}, ui.Showing(ShowFoodFreshness), Palette::Line);
}

void ShowFoodFreshness(GameUI& ui) {
    if (!ui.Game().Started()) return;
    const Simulation& sim = ui.Sim();
    const std::vector<FreshnessBatchView> batches = FreshnessBatches(sim);
    const std::size_t rows = std::min(batches.size(), FreshnessVisibleRows);
    // The y at which the table ends, with one row counted even when there is no food. No batches
    // give 285 + 48 = 333, three give 429, and eight or more give 669. The page height and all
    // that stands under the table are measured from here.
    const float below = FirstRowY + RowPitch * std::max<std::size_t>(rows, 1);

    Image& page = ui.Modal(Food::FreshnessTitle, Food::FreshnessIntro, below + 157);
    ui.SetModalBack(ui.Showing(ShowSafety));

    // The kitchen card covers prepared, packing and packed food, so their spoiled portions are
    // added up here.
    const int spoiledInKitchen =
        sim.PreparedSpoiledPortions() + sim.PackingSpoiledPortions() + sim.PackedSpoiledPortions();
    FreshnessLocationCard(ui, page, 0, Food::InKitchen, sim.KitchenPortions(), spoiledInKitchen);
    FreshnessLocationCard(ui, page, 1, Food::InVan, sim.Cargo(), sim.CargoSpoiledPortions());
    FreshnessLocationCard(ui, page, 2, Food::WithCourier, sim.InTransit(), sim.CourierSpoiledPortions());
    AddFreshnessSummary(ui, page, {35, 216, 866, 41});
    AddBatchTable(ui, page, std::span(batches).first(rows));

    // The footer needs the whole list, not the rows shown: from the shortened one it could never
    // tell that batches were left out.
    ui.Text(page, BatchFooter(sim, batches), 15, {35, below + 7, 866, 28}, Palette::Muted);
    ui.Text(page, Food::FreshnessNote, 15, {35, below + 40, 866, 44}, Palette::Muted);
    ui.Btn(page, Food::BackToSafety, {35, below + 98, 866, 46}, ui.Showing(ShowSafety));
}

}  // namespace lumora
