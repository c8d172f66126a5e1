#pragma once

#include <optional>
#include <string_view>

#include "control/OwnerProbe.h"

namespace lumora {

class GameController;
class SupplyParcelView;
struct SupplyParcel;

/// Carrying a parcel by hand, from the cooperative into the van and from the van into the warehouse. The rules only
/// hear of it when it is put down at its target.
class SupplyCarrying {
public:
    explicit SupplyCarrying(GameController& game);

    void UpdateSupplyLogistics(bool running);

    // Screen positions are pixels. A parcel stays in hand when the pointer that took it is lifted.

    bool TryBeginSupplyDrag(Vec2 screenPosition, int pointerId);
    bool UpdateSupplyDrag(int pointerId);
    bool EndSupplyDrag(int pointerId);

    /// Hands the parcel to its target, or says what is in the way.
    bool PlaceCarriedSupply();
    /// Puts it back where it lay, and says so.
    bool PutDownCarriedSupply();
    /// The same, silently.
    void CancelSupplyDrag();

    bool HoldingSupply() const { return heldId_.has_value(); }
    /// -1 with empty hands.
    int HeldSupplyId() const { return heldId_.value_or(-1); }
    bool CanHandleSupplies() const;
    bool CarriedSupplyTargetsVehicle() const;
    bool CanPlaceCarriedSupply() { return CheckPlacement().possible; }
    /// Empty with empty hands.
    std::string_view CarriedSupplyPlacementHint() { return HoldingSupply() ? CheckPlacement().hint : ""; }
    /// This frame's hint on the parcel in hand or under the mouse; may be empty.
    std::string_view SupplyDragHint() const { return hint_; }

private:
    struct Placement {
        bool possible = false;
        bool intoVehicle = false;
        const char* hint;  ///< How to place it, or why not.
    };

    const SupplyParcel* HeldRecord() const;
    Placement CheckPlacement();
    bool SupplyPathClear(Vec3 target, bool vehicleHandoff);
    SupplyParcelView* PickSupply(Vec2 screenPosition);
    bool SupplyWithinReach(Vec3 point) const;
    bool SupplyPickupWithinReach(const SupplyParcelView& view) const;
    bool StandsAtLoadZone() const;
    void UpdateHover(bool running);
    void SetHovered(SupplyParcelView* view);
    void UpdateHeldSupply();
    Vec3 CarryPoint(const engine::Node& eye);
    void UpdatePlayerSupplyBodyAction();

    GameController& game_;
    VillageWorld& world_;
    OwnerProbe probe_;
    std::optional<int> heldId_;
    std::optional<int> pointer_;  // that picked the parcel up and is still down
    engine::Handle<SupplyParcelView> held_;
    engine::Handle<SupplyParcelView> hovered_;
    std::string_view hint_;
};

}  // namespace lumora
