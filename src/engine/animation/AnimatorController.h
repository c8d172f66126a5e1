#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace lumora::engine {

enum class ParameterType { Float, Integer };

/// How an animator's parameters choose and mix its clips. Shared by every copy of a model.
struct AnimatorController {
    /// In place of the index of a parameter or a layer.
    static constexpr int None = -1;

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float initial = 0;
    };

    /// A clip, and the value of its layer's blend parameter at which it plays alone.
    struct Motion {
        ClipPtr clip;
        float threshold = 0;
    };

    /// Fades a layer in while an integer parameter has this value, and out otherwise.
    struct Condition {
        int parameter = None;
        int value = 0;
    };

    struct Layer {
        std::string name;
        std::vector<Motion> motions;  ///< At least one, by rising threshold. Neighbours are blended in phase.
        int blendParameter = None;
        int rateParameter = None;  ///< Multiplies the playback speed.
        float weight = 1;          ///< At the start.
        std::optional<Condition> condition;
    };

    /// The index of the parameter with that name and type, or `None`.
    int FindParameter(std::string_view name, ParameterType type) const;
    int FindLayer(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;  ///< Each plays over those before it.
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// The controller that a model's clips call for by their names (see docs/assets.md); null without clips.
ControllerPtr ControllerForClips(std::span<const ClipPtr> clips);

}  // namespace lumora::engine
