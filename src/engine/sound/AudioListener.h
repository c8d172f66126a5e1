#pragma once

#include "engine/scene/Component.h"

namespace lumora::engine {

/// The ears that placed sounds are heard with; it belongs on the camera. Of several, the last one enabled listens.
class AudioListener : public Component {
public:
    /// The listening node, or the scene's root when nothing listens.
    static const Node& Ears(Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumora::engine
