#pragma once

#include "engine/render/gl/GlName.h"
#include "engine/render/passes/Frame.h"
#include "engine/render/passes/ShadowPass.h"

namespace lumora::engine {

/// The `Frame` block of `common.glsl`: light, air and grading, shared by every program.
class FrameUniforms {
public:
    void Upload(const Frame& frame, const std::optional<ShadowView>& shadow);

private:
    GlName buffer_{GlKind::Buffer};
};

}  // namespace lumora::engine
