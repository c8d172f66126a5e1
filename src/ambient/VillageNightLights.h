#pragma once

#include <unordered_set>
#include <vector>

#include "ambient/NightGlow.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace lumora {

namespace engine {
class Camera;
class Light;
}  // namespace engine

/// The village has hundreds of lamps but only a few real lights, which this pool lends to the lamps nearest the camera.
/// All the others merely glow.
class VillageNightLights final : public engine::Behaviour {
public:
    static constexpr int DefaultBudget = 6;
    /// Metres from the camera, along the ground, between which a lent light fades out.
    static constexpr float FullLightDistance = 30;
    static constexpr float MaximumLightDistance = 55;

    /// Registers the place of a lamp, once. Range counts from 2 to 18 m, intensity from 0 to 5, and priority from 0 to
    /// 4; a higher priority wins a light from further away.
    void AddAnchor(engine::Node* anchor, float range, float intensity, Color color, int priority);
    /// Takes a light into the pool, and registers where it stood. It is put back when the pool goes.
    void AddExisting(engine::Light* light, int priority, float intensity);

    /// See `NightGlow`.
    engine::MaterialPtr GlowMaterial(std::string_view key, Color dayColor, Color glowColor, float strength);
    void RegisterEmissionMaterial(const engine::MaterialPtr& material, Color glow, float strength) {
        glow_.RegisterEmissionMaterial(material, glow, strength);
    }
    /// Keeps what the night lighting generated until the pool goes. Repeats and none are ignored.
    void RegisterOwnedTexture(const engine::TexturePtr& texture);
    void RegisterOwnedMesh(const engine::MeshPtr& mesh);

    /// 0 by day, 1 at night.
    void SetNightPower(float power);
    void SetCamera(engine::Camera* camera);
    /// Lends the lights anew, without fading.
    void RefreshNow();
    /// The number of real lights, 1 to 10.
    void ConfigureBudget(int value);

    float NightPower() const { return nightPower_; }
    int Budget() const { return budget_; }
    int AnchorCount() const { return static_cast<int>(anchors_.size()); }
    int SharedMaterialCount() const { return glow_.Count(); }
    std::vector<engine::Light*> PooledLights() const;
    int ActiveLightCount() const;

private:
    static constexpr int NoAnchor = -1;

    struct Anchor {
        engine::NodeRef node;
        float range;
        float intensity;
        Color color;
        int priority;
    };

    struct Slot {
        engine::Handle<engine::Light> light;
        bool existing = false;  // adopted, not made by the pool
        int anchor = NoAnchor;
        float spatialWeight = 0;
        float targetWeight = 0;
    };

    struct ExistingLight {
        engine::Handle<engine::Light> light;
        engine::NodeRef originalParent;
        Vec3 originalPosition;
        Quat originalRotation;
        engine::NodeRef anchor;
    };

    struct Candidate {
        float score;
        int index;

        auto operator<=>(const Candidate&) const = default;
    };

    enum class Fade { Gently, Immediately };

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool Shining() const;
    bool Valid(int anchor) const;
    float PlanarDistanceSquared(int anchor) const;
    float SpatialWeight(int anchor) const;
    bool Selected(int anchor) const;

    void RankCandidates();
    void SelectNearest(Fade fade);
    void EnsurePool();
    void TrimPool();
    engine::Node& PoolRoot();
    void ApplyLights();
    void ShutLights();

    NightGlow glow_;
    std::vector<Anchor> anchors_;
    std::unordered_set<engine::NodeRef> registeredAnchors_;
    std::vector<Slot> slots_;
    std::vector<ExistingLight> existingLights_;
    std::vector<engine::TexturePtr> ownedTextures_;
    std::vector<engine::MeshPtr> ownedMeshes_;
    std::vector<Candidate> candidates_;  // the anchors that have won a light, best first
    engine::Handle<engine::Camera> worldCamera_;
    engine::NodeRef poolRoot_;
    float nightPower_ = 0;
    float untilSelection_ = 0;  // real seconds
    int budget_ = DefaultBudget;
};

}  // namespace lumora
