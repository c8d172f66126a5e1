#pragma once

#include "control/OwnerProbe.h"
#include "control/VehicleDriveModel.h"

namespace lumora {

class GameController;
class VillageWorld;
struct PedestrianContact;

struct DrivingInput {
    Vec2 stick{0};  ///< Steering in x, throttle in y.
    bool brake = false;
    bool handbrake = false;
};

/// The owner at the wheel. While driving, the owner's own capsule, grown wide, is the van's body: it is moved along
/// the road, and the van is set down wherever it got to.
class VanDriving {
public:
    explicit VanDriving(GameController& game);

    void MoveVehicle(const DrivingInput& input, float dt);
    /// The owner stands near enough to get in, with nothing solid in between.
    bool WithinReach();
    /// Gets in or out, or says why not.
    void ToggleVehicle();
    bool CanUnstuckVehicle() const;
    /// Lifts the van onto the nearest free road.
    void UnstuckVehicle();
    void RecenterVehicleCamera();
    void SoundVehicleHorn();
    /// Pays for the oldest open road incident.
    void SettleRoadIncident();

    const VehicleDriveModel& Model() const { return model_; }
    float VehicleSpeedKph() const { return std::abs(model_.Speed()) * 3.6f; }
    int VehicleGear() const { return model_.Gear(); }
    bool VehicleBraking() const { return model_.Braking(); }
    float VehicleSteering() const { return model_.Steering(); }
    /// Slow enough to step out or to hand food over.
    bool Parked() const { return std::abs(model_.Speed()) <= 0.6f; }

    void Stop() { model_.Stop(); }
    /// Makes the state, the capsule, the owner's figure and the van's colliders agree on who sits where. Moves nothing.
    void Seat(bool inVehicle);
    /// Starts from rest at the van's heading; when `driving`, with the camera behind it.
    void ResetVehicleDriving(bool driving);
    /// Forgets the uncharged metres, the wait after a recovery and whom the van has touched.
    void ResetTrip();

private:
    struct Travel {
        Vec3 displacement;
        float freeFraction;

        Vec3 Free() const { return displacement * freeFraction; }
    };

    /// False when the van met a pedestrian.
    bool DriveStep(const DrivingInput& input, float dt);
    /// Whether the body has room at `position` for the turn that the model has made since `oldHeading`.
    bool Fits(Vec3 position, float oldHeading) const;
    Travel PlanTravel(Vec3 start, float oldHeading, float dt);
    /// Moves the capsule and returns the share of the displacement that it made good.
    float Roll(const Travel& travel, float dt);
    void RecordPedestrianContact(const PedestrianContact& contact);
    const char* ToggleRefusal();
    void Board();
    bool Alight();
    void PutVan(Vec3 position, Vec3 forward);
    bool AtTheWheel() const;

    GameController& game_;
    VillageWorld& world_;
    VehicleDriveModel model_;
    OwnerProbe reach_;
    float distanceTravelled_ = 0;  // metres not yet charged
    double recoveryUntil_ = 0;     // frame clock
};

}  // namespace lumora
