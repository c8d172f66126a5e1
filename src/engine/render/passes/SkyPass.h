#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/passes/Frame.h"

namespace lumora::engine {

/// Fills what the opaque surfaces left open with gradient, clouds, sun, moon and stars.
class SkyPass {
public:
    void Draw(const Frame& frame, const SkyParameters& sky);

private:
    Program program_{"screen.vert", "sky.frag"};
    TexturePtr clouds_;
};

}  // namespace lumora::engine
