#pragma once

#include <memory>
#include <span>

#include "core/Bitmap.h"
#include "engine/render/DrawList.h"

namespace lumora::engine {

class Camera;
class Scene;

/// What one picture cost, over all of its passes.
struct RenderStats {
    int draws = 0;
    int triangles = 0;
    double cpuMs = 0;  ///< Time spent deciding what to draw.
    double glMs = 0;   ///< Time spent issuing graphics calls, waits included.

    void CountDraw(int triangleCount) {
        ++draws;
        triangles += triangleCount;
    }
};

/// One picture to draw.
struct RenderRequest {
    int width = 0;  ///< Pixels.
    int height = 0;
    /// Drawn even when it is disabled. None: the scene's main camera, or black when it has none.
    const Camera* camera = nullptr;
    std::span<const DrawList* const> overlays;  ///< Drawn over the scene in this order.
};

/// Draws scenes with OpenGL ES 3.0. It must be made, used and destroyed while one context is current. The window
/// needs neither depth nor stencil nor an sRGB buffer.
class Renderer {
public:
    /// Throws `std::runtime_error` when the context cannot do what is needed.
    Renderer();
    ~Renderer();

    /// Draws to the window; the caller swaps its buffers.
    void Draw(Scene& scene, const RenderRequest& request);

    /// Draws off screen and reads the opaque picture back.
    Bitmap Capture(Scene& scene, const RenderRequest& request);

    /// Spends about `budgetMs` on readying the scene's meshes, hidden ones too, so that no later frame has to.
    /// True when nothing is left. Optional: drawing readies whatever it needs.
    bool Prepare(Scene& scene, double budgetMs);

    /// Waits until the graphics device has finished everything asked of it, for measurements.
    void Finish();

    /// The cost of the last picture.
    const RenderStats& Stats() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace lumora::engine
