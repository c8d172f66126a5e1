/*
 * Draws the equipment page, where upgrades are bought, and the page on which the owner decides
 * about serving more students. Both read the simulation while drawing, and their changes run
 * inside a commit. `StudentExpansionButton` is the shared entrance to the second page. Its `back`
 * action is handed on to `ShowStudentExpansion` and from there to the decision buttons, so each
 * opener determines where the owner returns to.
 */
#include "rules/Simulation.h"
#include "tablet/OwnerPages.h"
#include "tablet/OwnerWorkspace.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextOwner.h"
#include "text/PlayerTextProgression.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::KitchenProgression;
namespace Owner = PlayerText::Owner;

// The equipment app

void AddEquipmentCard(GameUI& ui, Widget& page, Upgrade upgrade, float y) {
    const Simulation& sim = ui.Sim();
    const int level = sim.EquipmentLevel(upgrade);
    const std::int64_t cost = sim.UpgradeCost(upgrade);
    // What the upgrade money lacks: a cost of 100 with 80 saved leaves 20. Zero or less means
    // there is enough, and the card then shows the note on the one-time cost.
    const std::int64_t missing = SaturatingSubtract(cost, sim.State().development);

    Image& card = Panel(page, {33, y, 870, 96}, Palette::OwnerRow);
    ui.Text(card, Copy::EquipmentName(upgrade), 21, {19, 9, 395, 31}, Palette::White, Bold);
    ui.Text(card, Copy::Level(level), 13, {420, 13, 185, 24}, Palette::Orange, Bold);
    ui.Text(card, Copy::CapabilityNowAndNext(sim, upgrade), 14, {19, 45, 592, 47}, Palette::OwnerDim);

    // The first purchase of this upgrade takes on a courier and is worded that way; later ones
    // read as a next level like the rest.
    const bool recruits = upgrade == Upgrade::Kurir && !sim.HasUpgrade(upgrade);
    // The next level is computed in 64 bits and then limited to the range of an `int`, so the
    // highest level cannot wrap around.
    const std::string offer =
        recruits ? Copy::RecruitCourier(cost) : Copy::NextLevel(Saturate<int>(std::int64_t{level} + 1), cost);
    // The whole page is redrawn after a purchase because the money spent also affects what the
    // other cards offer.
    const Action buy = ui.Committing([&ui, upgrade] {
        ui.Sim().BuyUpgrade(upgrade);
        ShowOwnerEquipment(ui);
    });
    Button& button = ui.Btn(card, offer, {627, 11, 224, 49}, buy, Palette::Green);
    // The simulation's rule decides here, not `missing`, which serves the wording alone.
    button.interactable = sim.CanBuyUpgrade(upgrade);
    FitValueText(*button.Caption()).alpha = button.interactable ? 1 : 0.5f;  // greying hardly shows on this card
    FitValueText(ui.Text(card, missing > 0 ? Owner::UpgradeMissing(missing) : Owner::OneTimeCost, 12,
                         {627, 65, 224, 25}, Palette::OwnerDim),
                 10);
}

void AddCapacityPanel(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    const int capacity = sim.KitchenStudentCapacity();
    Image& panel = Panel(page, {33, 600, 870, 128}, ColorOf("E6EBDD"));
    Heading(ui, panel, Copy::ServiceCapacity, {18, 12, 834, 24});
    ui.Text(panel, Copy::StudentTarget(sim.Target(), capacity), 22, {18, 42, 592, 34}, Palette::Ink, Bold);
    ui.Text(panel, Copy::NextStudents(sim.Target(), sim.NextStudentTarget()), 15, {18, 79, 592, 25}, Palette::Green,
            Bold);
    // The expansion page opened from here returns to the equipment app.
    StudentExpansionButton(ui, panel, {627, 42, 224, 48}, OpeningApp(ui, OwnerApp::Peralatan));
    ui.Text(panel, Copy::StageRequirement(sim.NextStudentMilestone(), capacity), 13, {18, 106, 834, 21},
            Palette::Muted);
}

// The capacity page

constexpr Color Mint = ColorOf("8EDAC3");
// Stands for a target beyond one batch on the plan card, where Mint marks one that fits. It also
// tints icons and the heading of the risks.
constexpr Color Amber = ColorOf("FFD075");
constexpr Color Pale = ColorOf("ECF3F7");

void AddPlan(GameUI& ui, Widget& page) {
    const Simulation& sim = ui.Sim();
    const int target = sim.NextStudentMilestone();
    // Measured against the next milestone, not today's target: a capacity of 150 covers 100
    // students today but not a milestone of 200, so the card turns amber.
    const bool oneBatch = sim.KitchenStudentCapacity() >= target;
    const Color accent = oneBatch ? Mint : Amber;

    Image& card = UtilityCard(page, "Rencana kapasitas porsi", {35, 143, 866, 156});
    card.color = ColorOf("1A454B");
    ui.Text(card, Copy::ExpansionHeroLabel, 12, {24, 17, 565, 23}, Mint, Bold);

    const char* standing = oneBatch ? Copy::ExpansionReadyBadge : Copy::ExpansionOvercommitBadge;
    // A pending request replaces the badge's words, while its colours still tell whether one batch
    // is enough.
    if (sim.StudentExpansionPending()) standing = Copy::ExpansionPendingBadge;
    Image& badge = Passive(Panel(card, {630, 14, 212, 30}, ColorOf(oneBatch ? "285F60" : "635333")));
    FitValueText(ui.Text(badge, standing, 13, {9, 3, 194, 24}, accent, Bold, Align::Center), 12);

    FitValueText(
        ui.Text(card, Copy::ExpansionTarget(sim.Target(), target), 40, {24, 47, 694, 53}, Palette::White, Bold), 23);
    ui.UtilityGlyph(card, HudActionIcon::Production, {754, 57}, 73, {0.55f, 0.86f, 0.76f, 0.32f});
    ui.Text(card, Copy::ExpansionReadiness(oneBatch), 16, {24, 105, 720, 43}, accent);
}

// Three of these stand side by side at 35, 329 and 623. At a width of 278 they leave gaps of 16
// and end at 901, flush with the wide cards above and below.
Image& CapacityDetailCard(GameUI& ui, Widget& page, std::string name, float x, const char* title, HudActionIcon icon) {
    Image& card = UtilityCard(page, std::move(name), {x, 315, 278, 153});
    ui.UtilityGlyph(card, icon, {18, 17}, 27, Amber);
    ui.Text(card, title, 19, {55, 16, 205, 31}, Palette::White, Bold);
    return card;
}

void AddReadiness(GameUI& ui, Widget& page) {
    using enum HudActionIcon;
    const Simulation& sim = ui.Sim();
    // Cooking and delivery are judged by the next milestone, so the owner sees the load after an
    // expansion, not the present one.
    const int target = sim.NextStudentMilestone();

    Image& cooking = CapacityDetailCard(ui, page, "Kesiapan produksi", 35, Copy::ExpansionCookingTitle, Cook);
    const std::string batches =
        Copy::ExpansionProduction(target, sim.EquipmentCapacity(Upgrade::Kompor), sim.PackingBatchSize());
    FitValueText(ui.Text(cooking, batches, 16, {18, 62, 242, 78}, Pale), 14);

    Image& delivery = CapacityDetailCard(ui, page, "Kesiapan pengiriman", 329, Copy::ExpansionDeliveryTitle, Deliver);
    FitValueText(
        ui.Text(delivery, Copy::ExpansionTransport(target, sim.VehicleCapacity()), 18, {18, 62, 242, 78}, Pale), 15);

    Image& freshness = CapacityDetailCard(ui, page, "Masa simpan makanan", 623, Copy::ExpansionFreshnessTitle, Speed1);
    FitValueText(ui.Text(freshness, Copy::ExpansionFreshness(sim.MealShelfLife()), 32, {18, 56, 242, 45}, Mint, Bold),
                 25);
    ui.Text(freshness, Copy::ExpansionFreshnessNote, 14, {18, 105, 242, 37}, Palette::UtilityMuted);
}

// The text is fixed and does not depend on the state of the kitchen.
void AddRisks(GameUI& ui, Widget& page) {
    Image& card = UtilityCard(page, "Pertimbangan risiko layanan", {35, 484, 866, 150});
    card.color = ColorOf("3A3038");
    ui.UtilityGlyph(card, HudActionIcon::News, {19, 17}, 27, Amber);
    ui.Text(card, Copy::ExpansionRiskTitle, 20, {58, 15, 784, 31}, Amber, Bold);
    ui.Text(card, Copy::ExpansionRisks, 16, {20, 55, 826, 78}, ColorOf("F2D9D3"));
}

void AddDecision(GameUI& ui, Widget& page, const Action& back) {
    const Simulation& sim = ui.Sim();
    // `back` is copied into both actions because the caller moves its own one away after this page
    // is built.
    const Action keep = [&ui, back] {
        // Whether a request is pending is asked at the press. With none there is nothing to undo,
        // so the action leaves without a commit; otherwise it cancels the request first and then
        // goes back.
        if (!ui.Sim().StudentExpansionPending()) return back();
        ui.Commit([&] {
            ui.Sim().CancelStudentExpansion();
            back();
        });
    };
    const Action approve = ui.Committing([&ui, back] {
        // Goes back only when the request was accepted; a refusal leaves the owner on this page.
        if (ui.Sim().RequestStudentExpansion()) back();
    });

    ui.Text(page, Copy::ExpansionOwnerChoice, 15, {36, 649, 864, 39}, Palette::UtilityMuted);
    ui.UtilityButton(page, Copy::KeepStudents(sim.Target()), HudActionIcon::Back, {35, 704, 318, 61}, keep);
    Button& approval = ui.UtilityButton(page, Copy::ApproveExpansion(sim.NextStudentMilestone()),
                                        HudActionIcon::Equipment, {371, 704, 530, 61}, approve, true);
    approval.interactable = sim.CanRequestStudentExpansion();

    // A pending request shows the change in numbers that is coming. Otherwise the line gives the
    // simulation's reason.
    const std::string status = sim.StudentExpansionPending() ? Copy::NextStudents(sim.Target(), sim.NextStudentTarget())
                                                             : sim.StudentExpansionReason();
    ui.Text(page, status, 13, {35, 778, 866, 24}, Mint);
}

/// The usual outlines and shadows would crowd a page with this much large text.
void SoftenTexts(Widget& widget) {
    // Visits the widget and everything below it, and changes the labels alone. Labels added later
    // would keep their outlines, so this has to run after the page is complete.
    if (auto* text = dynamic_cast<Label*>(&widget)) {
        text->outline.reset();
        // Lightens a shadow that is there and adds none to a label without one.
        if (text->shadow) text->shadow = engine::Effect{{0.02f, 0.04f, 0.08f, 0.25f}, {0, -1}};
    }
    for (const auto& child : widget.Children()) SoftenTexts(*child);
}

}  // namespace

void ShowOwnerEquipment(GameUI& ui) {
    Image& page = ui.Modal(Owner::EquipmentTitle, Copy::EquipmentIntro, 815);
    ui.Text(page, Owner::UpgradeFunds(ui.State().development), 18, {35, 126, 865, 31}, Palette::Green, Bold);

    float y = 170;
    // The four cards start at 170 and are 104 apart. The last runs from 482 to 578, which leaves
    // room before the capacity panel at 600; a fifth would overlap it.
    for (const Upgrade upgrade : {Upgrade::Kompor, Upgrade::Pendingin, Upgrade::Pengemasan, Upgrade::Kurir}) {
        AddEquipmentCard(ui, page, upgrade, y);
        y += 104;
    }
    AddCapacityPanel(ui, page);
    ui.Text(page, std::string(Copy::StudentStages) + '\n' + Copy::ProgressionHint, 14, {35, 744, 865, 49},
            Palette::Muted);
}

Button& StudentExpansionButton(GameUI& ui, Widget& parent, const Rect& box, Action back) {
    const bool pending = ui.Sim().StudentExpansionPending();
    // Hands over a copy of `back` at each press, so the button can be used more than once.
    const Action open = [&ui, back = std::move(back)] { ShowStudentExpansion(ui, back); };
    Button& button = ui.Btn(parent, pending ? Copy::ManageExpansion : Copy::ExpandStudents, box, open, Palette::Line);
    // Stays usable while a request is pending, even if no new one may be made, because the page
    // behind it is where the request can be cancelled.
    button.interactable = pending || ui.Sim().CanRequestStudentExpansion();
    return button;
}

void ShowStudentExpansion(GameUI& ui, Action back) {
    ui.Modals().ResetFrame();
    Image& page = ui.UtilityPage(Copy::ExpansionTitle, Copy::ExpansionIntro, 810, HudActionIcon::Production);
    ui.Modals().ShowNoticesAsFeedback();
    FitValueText(*ui.Modals().TitleLabel(), 24);

    AddPlan(ui, page);
    AddReadiness(ui, page);
    AddRisks(ui, page);
    AddDecision(ui, page, back);
    // Comes after all the cards, since it reaches only the labels that exist by now.
    SoftenTexts(page);
    // The last use of `back`, which is why it can be moved here. The page's own way back then
    // leaves a pending request as it is, unlike the button that keeps the number of students.
    ui.SetModalBack(std::move(back));
}

}  // namespace lumora
