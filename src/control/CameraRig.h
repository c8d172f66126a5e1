#pragma once

#include <optional>

#include "control/EyeClearance.h"

namespace lumora {

class GameController;

/// Places the world's one camera: before the menu dancer, at the owner's eyes, behind the van or over the map.
class CameraRig {
public:
    static constexpr float RestPitch = 12;

    explicit CameraRig(GameController& game);

    float yaw = 0;            ///< The view's heading: around the van 0..360, on foot never wrapped.
    float pitch = RestPitch;  ///< On foot, -65..75.

    /// Applies this frame's swipe, mouse and sticks.
    void Look(float dt);
    void UpdateCamera(float dt);
    /// Returns the chase camera to its usual height.
    void ResetChase();
    void SetWalkingBodyVisible(bool visible);

    // The map overview

    /// Half the height of the overview, in metres.
    float MapSize() const { return mapSize_; }
    Vec3 MapFocus() const { return mapFocus_; }
    /// The town nearest to the owner, 1..4.
    int CurrentTownLevel() const;

    void ToggleCamera();
    void ShowOwnerDistrictMap();
    void ShowRegionalMap();
    void FocusMap(Vec3 center, float size);
    /// A positive change shows more.
    void ZoomMap(float change);
    void ReturnToOwnerView();

private:
    /// Keeps the pointer still while the right button looks around, and lets it go after.
    void HoldPointerForLook(bool looking);
    void UpdateVehicleLook(Vec2 delta);
    void UsePerspective(float fieldOfView);
    void UpdateMainMenuCamera();
    void UpdateWalkingCamera(float dt);
    void UpdateVehicleCamera(float dt);
    void UpdateOverviewCamera(float dt);
    /// How far behind the pivot the chase camera may stand, looking along `view`, before it meets something.
    float BoomLengthFor(Vec3 pivot, Quat view);
    /// Whether the chase camera at `eye`, looking along `view`, sees the van rather than only its side or its roof:
    /// with `margin` metres to spare.
    bool SeesTheVan(Vec3 eye, Quat view, float margin = 0) const;
    /// The chase camera's place when the boom has no room behind the van: the `index`th of the booms risen over it
    /// or swung round it, in the order they are tried. False when that one has no room now.
    bool Perch(int index, Vec3 pivot);
    /// Stops drawing the parts of the van that the camera stands in; with false, draws them all again.
    void HideVanAroundCamera(bool boomShortened);

    GameController& game_;
    VillageWorld& world_;
    EyeClearance clearance_;
    float chasePitch_;
    std::optional<int> perch_;  // the chase camera's perch while the boom has no room behind the van
    float lookIdle_ = 0;        // seconds since the driver last looked around
    float mapSize_ = 53;
    Vec3 mapFocus_{0};
    engine::NodeRef body_;  // the figure that `bodyDrawn_` was applied to
    bool bodyDrawn_ = true;
    bool pointerHeld_ = false;     // the pointer is held still for looking
    bool vanPartsHidden_ = false;  // some of the van's parts are not drawn because the camera is inside them
};

}  // namespace lumora
