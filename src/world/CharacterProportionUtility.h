#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace lumora::CharacterProportionUtility {

/// A figure's rest pose in metres of the reference space.
struct Measurement {
    bool valid = false;  ///< False for a model without a visible mesh, or lower than 0.2 m.
    Vec3 restBoundsMin{0};
    Vec3 restBoundsMax{0};
    Vec3 rootLossyScale{0};  ///< The world scale of the model's root.
    float visualHeight = 0;
    float footY = 0;
    float eyeY = 0;
    std::string_view eyeSource = "height fraction";  ///< Or "rest eye joints", or "rest Head joint".
};

/// Measures the model under `visual`, whatever pose its skin is in; in its own space without a `referenceSpace`.
/// It walks the whole model, so keep the answer.
Measurement Measure(engine::Node* visual, const engine::Node* referenceSpace = nullptr);

}  // namespace lumora::CharacterProportionUtility
