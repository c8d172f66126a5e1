/*
 * Keeps which app and which detail the tablet shows, and draws the bezel, app list and ways out
 * around the page. `Navigate` and `OpenDetail` write that state first and then run the page's
 * function, because `Decorate` reads it to mark the current app and to label the back button.
 * Pages opened without these two are matched by title in `TrackDetail`, which brings the state
 * into line before the column is drawn. `TryBack` walks the same state outwards one step at a
 * time, and `Reset` puts it back to a closed tablet.
 */
#include "tablet/OwnerWorkspace.h"

#include "control/GameController.h"
#include "tablet/EmployeePages.h"
#include "tablet/OwnerPages.h"
#include "tablet/PageWidgets.h"
#include "text/PlayerTextDaily.h"
#include "text/PlayerTextOwner.h"

namespace lumora {
namespace {

namespace Copy = PlayerText::Owner;

struct AppEntry {
    HudActionIcon icon;
    void (*show)(GameUI&);
};

/// By `OwnerApp`.
constexpr AppEntry Apps[] = {
    {HudActionIcon::Summary, ShowOwnerSummary},  {HudActionIcon::Production, ShowMenu},
    {HudActionIcon::Shop, ShowOwnerKopdes},      {HudActionIcon::Equipment, ShowOwnerEquipment},
    {HudActionIcon::Deliver, ShowOwnerDelivery}, {HudActionIcon::Overview, ShowRegions},
    {HudActionIcon::Finance, ShowOwnerFinance},  {HudActionIcon::Employees, ShowOwnerEmployees},
};
// The enum's number indexes both tables, so a new app needs a row in each, at its own place. This
// check catches a wrong count but not a wrong order.
static_assert(std::size(Apps) == OwnerAppCount && std::size(Copy::AppLabels) == OwnerAppCount);

// Other screens open these pages directly, so the tablet knows them by how their titles begin.
constexpr std::pair<std::string_view, OwnerDetail> DetailTitles[] = {
    {PlayerText::RegionCopy::AtlasTitle, OwnerDetail::Atlas},
    {PlayerText::FoodCopy::Title, OwnerDetail::Pangan},
    {PlayerText::ReportCopy::EndTitle, OwnerDetail::EndDay},
    {PlayerText::SuppliesCopy::WarehouseTitle, OwnerDetail::Gudang},
    {PlayerText::EmployeeUi::DetailTitle, OwnerDetail::Karyawan},
    {PlayerText::EmployeeUi::DismissTitle, OwnerDetail::Karyawan},
};
// Consulted only when no detail title matches. An app that is not listed leaves `app_` as it was,
// which suits a page that draws itself again, as the shop does after a purchase.
constexpr std::pair<std::string_view, OwnerApp> AppTitles[] = {
    {PlayerText::RegionCopy::TitleStart, OwnerApp::Wilayah},
    {PlayerText::MenuCopy::Title, OwnerApp::Produksi},
    {PlayerText::EmployeeUi::Title, OwnerApp::Karyawan},
};

constexpr float ButtonHeight = 52;

/// A button of the navigation column: a pictogram and a label beside it.
void NavigationButton(GameUI& ui, Widget& parent, std::string_view label, const Rect& box, Action action, Color face,
                      HudActionIcon icon, Color tint = Palette::Orange) {
    Button& button = ui.Btn(parent, label, box, std::move(action), face);
    ui.MenuRowGlyph(button, icon, {12, 14}, 24, tint);

    // The label is placed and sized before it is measured, since `PreferredWidth` has to be
    // compared at 17 with the width it really has: 126 in a button 184 wide. A longer text wraps
    // and drops to 16.
    Label& text = *button.Caption();
    text.Place({48, 4, box.width - 58, 44});
    text.align = Align::Left;
    text.fontSize = 17;
    text.wraps = text.PreferredWidth() > text.size.x;
    if (text.wraps) text.fontSize = 16;
}

}  // namespace

OwnerWorkspace::OwnerWorkspace(GameUI& ui) : ui_(ui) {
    ui.Modals().SetFrame(*this);
}

// Forgets any detail and any half-made dismissal, so that the next step back starts from the app
// itself.
void OwnerWorkspace::Navigate(OwnerApp app) {
    open_ = true;
    app_ = app;
    detail_ = OwnerDetail::None;
    employees.confirmDismiss = false;
    Apps[static_cast<std::size_t>(app)].show(ui_);
}

// Setting `detail_` before `show` runs also tells `TrackDetail` that the origin is already known.
void OwnerWorkspace::OpenDetail(OwnerDetail detail, const Action& show) {
    detailOrigin_ = app_;
    detail_ = detail;
    show();
}

// One step per call. From the warehouse opened in the shop, the first call shows the shop, the
// second the summary, and the third returns to play. False means that there was nothing here to
// leave. The dismissal question is tested first, because it lies on top of the employee's detail
// and must lead back there, not to the app.
bool OwnerWorkspace::TryBack() {
    if (!open_ || !ui_.ModalOpen()) return false;
    if (detail_ == OwnerDetail::Karyawan && employees.confirmDismiss) {
        ShowEmployeeDetail(ui_, employees.detailId);
    } else if (detail_ != OwnerDetail::None) {
        Navigate(detailOrigin_);
    } else if (app_ != OwnerApp::Ringkasan) {
        Navigate(OwnerApp::Ringkasan);
    } else {
        ui_.CloseToOwner();
    }
    return true;
}

void OwnerWorkspace::Reset() {
    open_ = false;
    app_ = OwnerApp::Ringkasan;
    detail_ = OwnerDetail::None;
    stockQuantity = DefaultStockQuantity;
    employees = {};
}

// The origin is noted only when no detail was open, so moving from one detail to another, or
// drawing the same one again, still leads back to the app where the first was opened.
void OwnerWorkspace::TrackDetail() {
    const std::string& title = ui_.ActiveModalTitle();
    for (const auto& [start, detail] : DetailTitles) {
        if (!title.starts_with(start)) continue;
        if (detail_ == OwnerDetail::None) detailOrigin_ = app_;
        detail_ = detail;
        return;
    }
    detail_ = OwnerDetail::None;
    for (const auto& [start, app] : AppTitles) {
        if (title.starts_with(start)) app_ = app;
    }
}

// Before a game starts, or once its day is closed, the page gets no frame and the tablet counts as
// closed.
void OwnerWorkspace::Decorate(Image& panel, float height) {
    const GameState& state = ui_.State();
    if (!ui_.Game().Started() || state.dayClosed) return Reset();
    TrackDetail();

    // The bezel takes sibling place 0 and the surface place 1, so both come before whatever the
    // panel already holds, and the bezel before the surface. It reaches 10 beyond the column and
    // the page.
    Image& bezel = Panel(panel, {-226, -10, 1172, height + 20}, Palette::OwnerShell);
    Named(Passive(bezel), "Tablet dark frame").SetAsFirstSibling();
    Image& surface = Panel(panel, {0, 0, ModalHost::PanelWidth, height}, Palette::Paper);
    Named(Passive(surface), SurfaceName).SetSiblingIndex(1);

    Image& column = Named(Panel(panel, {-216, 0, 200, height}, Palette::OwnerShell), "Owner workspace navigation");
    ui_.Text(column, Copy::Role, 13, {14, 17, 174, 24}, Palette::Orange, Bold);
    ui_.Text(column, Copy::LevelAndDay(state.ruloLevel, state.day), 14, {14, 43, 174, 27}, Palette::White, Bold);
    // The 218 covers the heading above the list and the two buttons below. On a page 675 high the
    // list gets 457 and ends at 537, 12 above the back button at 549.
    AddAppList(column, std::max(108.f, height - 218));
    AddWaysOut(column, height);
}

void OwnerWorkspace::AddAppList(Widget& column, float height) {
    engine::ScrollView& list = EmployeeScrollView(column, "Daftar aplikasi", {8, 80, 184, height});
    Widget& rows = Named(list.Content(), "Aplikasi");
    for (std::size_t i = 0; i < std::size(Apps); ++i) {
        const auto app = static_cast<OwnerApp>(i);
        NavigationButton(ui_, rows, Copy::AppLabels[i], {0, 0, 184, ButtonHeight}, OpeningApp(ui_, app),
                         app == app_ ? Palette::Green : Palette::OwnerRow, Apps[i].icon);
    }

    // On a low page the later apps would lie below the list's edge.
    const float overflow = rows.Extent().y - height;
    // Scroll runs from 1 at the top to 0 at the bottom. The current app's upper edge is brought to
    // the middle of the view: with a view of 300, an edge at 250 and an overflow of 200, that is 1
    // - (250 - 150) / 200 = 0.5. Leaving early when nothing overflows also avoids a division by
    // zero.
    if (overflow <= 0 || app_ < OwnerApp::Pengiriman) return;
    const float top = (ButtonHeight + list.spacing) * static_cast<float>(app_);
    list.SetScroll(Clamp01(1 - (top - height / 2) / overflow));
}

void OwnerWorkspace::AddWaysOut(Widget& column, float height) {
    // Mirrors the order in `TryBack`: only an app without a detail steps back to the summary.
    // Change the two together, or the label will promise the wrong place.
    const bool toSummary = app_ != OwnerApp::Ringkasan && detail_ == OwnerDetail::None;
    const Action back = [&ui = ui_] { ui.TryNavigateBack(); };
    NavigationButton(ui_, column, Copy::BackHint(toSummary ? Copy::BackToSummary : Copy::Back, ui_.Touch()),
                     {9, height - 126, 182, ButtonHeight}, back, Palette::OwnerRow, HudActionIcon::Back,
                     Palette::OwnerDim);
    NavigationButton(ui_, column, ReturnLabel(ui_), {9, height - 66, 182, ButtonHeight}, ClosingToOwner(ui_),
                     Palette::Green, ui_.State().inVehicle ? HudActionIcon::EnterVehicle : HudActionIcon::FirstPerson);
}

Action OpeningApp(GameUI& ui, OwnerApp app) {
    return [&ui, app] { ui.Get<OwnerWorkspace>().Navigate(app); };
}

Action OpeningDetail(GameUI& ui, OwnerDetail detail, Action show) {
    return [&ui, detail, show = std::move(show)] { ui.Get<OwnerWorkspace>().OpenDetail(detail, show); };
}

// After the day is closed the report takes the tablet's place. The reset comes first, so that the
// report is not drawn as a page of an open tablet.
void ShowTablet(GameUI& ui) {
    if (!ui.Game().Started()) return;
    OwnerWorkspace& tablet = ui.Get<OwnerWorkspace>();
    if (!ui.State().dayClosed) return tablet.Navigate(OwnerApp::Ringkasan);
    tablet.Reset();
    ShowReport(ui);
}

void ShowShop(GameUI& ui) {
    if (ui.Game().Started()) ui.Get<OwnerWorkspace>().Navigate(OwnerApp::Kopdes);
}

void ShowOffice(GameUI& ui) {
    if (ui.Game().Started()) ui.Get<OwnerWorkspace>().Navigate(OwnerApp::Keuangan);
}

}  // namespace lumora
