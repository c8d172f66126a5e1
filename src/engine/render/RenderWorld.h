#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumora::engine {

class Camera;
class Light;
class MeshRenderer;

/// The register of what a scene has to draw: `scene.System<RenderWorld>()`. Components sign up by themselves.
class RenderWorld {
public:
    /// The running camera of the greatest depth, or null.
    Camera* MainCamera() const;
    /// The running lights.
    std::span<Light* const> Lights() const { return lights_; }

    /// Every mesh renderer, running or not, by its slot; null in a vacant slot.
    std::span<MeshRenderer* const> Renderers() const { return renderers_; }
    /// Replaces `slots` by those whose tenant came, went, moved or changed since the last call.
    void TakeChanges(std::vector<int>& slots);

    /// Names the cache that has followed every change so far; any other has to start afresh.
    std::uint64_t follower = 0;

private:
    friend class Camera;
    friend class Light;
    friend class MeshRenderer;

    int Add(MeshRenderer& renderer);
    void Remove(int slot);
    void NoteChange(int slot);

    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<int> vacant_;
    std::vector<int> changes_;
    std::vector<bool> changed_;  // by slot: listed in `changes_`
};

}  // namespace lumora::engine
