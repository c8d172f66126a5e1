#pragma once

#include "rules/KitchenRecords.h"
#include "ui/GameUI.h"

namespace lumora {

/// The tablet's apps, in the order of its list.
enum class OwnerApp { Ringkasan, Produksi, Kopdes, Peralatan, Pengiriman, Wilayah, Keuangan, Karyawan };
inline constexpr int OwnerAppCount = static_cast<int>(OwnerApp::Karyawan) + 1;

/// The screens that open on top of an app, and go back to it.
enum class OwnerDetail { None, Pangan, Atlas, EndDay, Gudang, Karyawan };

/// What the employees app and an employee's detail remember until the tablet closes.
struct EmployeePageState {
    EmployeeTask hireTask = EmployeeTask::Cooking;
    float rosterScroll = 1;  ///< 1 at the top.
    float detailScroll = 1;
    int tierPreview = -1;  ///< The level that the training section shows; -1 for none.
    int detailId = -1;     ///< The employee whose detail is open; -1 for none.
    bool confirmDismiss = false;
};

/// The owner's tablet, reached as `ui.Get<OwnerWorkspace>()`. It is no window of its own: while it is open, every
/// screen is drawn inside its frame, beside the list of apps.
class OwnerWorkspace final : public UiConcern, public ModalFrame {
public:
    static constexpr int DefaultStockQuantity = 20;

    explicit OwnerWorkspace(GameUI& ui);

    int stockQuantity = DefaultStockQuantity;  ///< What one order at the cooperative buys.
    EmployeePageState employees;

    OwnerApp App() const { return app_; }
    OwnerDetail Detail() const { return detail_; }

    /// Opens the tablet on that app.
    void Navigate(OwnerApp app);
    /// Runs `show`, whose screen then goes back to the present app.
    void OpenDetail(OwnerDetail detail, const Action& show);

    bool IsOpen() const override { return open_; }
    void Decorate(Image& panel, float height) override;
    /// From a detail to its app, from an app to the summary, and from there to play.
    bool TryBack() override;
    void Reset() override;

private:
    void TrackDetail();
    void AddAppList(Widget& column, float height);
    void AddWaysOut(Widget& column, float height);

    GameUI& ui_;
    bool open_ = false;
    OwnerApp app_ = OwnerApp::Ringkasan;
    OwnerDetail detail_ = OwnerDetail::None;
    OwnerApp detailOrigin_ = OwnerApp::Ringkasan;
};

/// A button's action that opens the tablet on `app`.
Action OpeningApp(GameUI& ui, OwnerApp app);
/// A button's action that opens a detail of the present app.
Action OpeningDetail(GameUI& ui, OwnerDetail detail, Action show);

}  // namespace lumora
