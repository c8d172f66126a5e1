#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace lumora {

/// The wheels of one vehicle, found by their names, whatever their pivots and axes in the model.
class VanWheels {
public:
    VanWheels() = default;
    explicit VanWheels(const engine::Node& van);

    int Count() const { return static_cast<int>(wheels_.size()); }

    /// Rolls every wheel over `distance` metres and sets the front ones at `steerDegrees`.
    void Turn(float distance, float steerDegrees);

private:
    struct DrivenWheel {
        engine::NodeRef transform;
        Vec3 centerInParent;
        Vec3 meshCenterScaled;
        Vec3 spinAxis;      // in the wheel's own space
        Vec3 steeringAxis;  // in its parent's space
        Quat baseRotation;
        float radius;
        float angle = 0;  // rolled so far, 0..360
        bool front;
    };

    std::vector<DrivenWheel> wheels_;
};

}  // namespace lumora
