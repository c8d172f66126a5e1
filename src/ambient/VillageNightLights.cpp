/*
 * Lends a small pool of real lights to the lamps nearest the camera. Lamps register as anchors;
 * several times a second the pool ranks them by distance and priority, and assigns free slots to
 * the winners. Each frame the slots' weights ease toward their targets, and night power, lamp
 * intensity and weight together set each light's strength. Adopted lights join the same pool and
 * leave a fixed node behind as their anchor. By day, or while the behaviour is disabled, all
 * pooled lights are shut.
 */
#include "ambient/VillageNightLights.h"

#include "core/Numbers.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace lumora {
namespace {

using engine::Light;

constexpr float SelectionSeconds = 0.2f;
constexpr float FadeRate = 8;
constexpr float FaintestPower = 0.001f;
constexpr float FaintestIntensity = 0.005f;
/// A lamp that shines keeps its light against a newcomer that is only slightly nearer.
constexpr float IncumbentScore = 0.78f;
// Each step of priority lengthens a lamp's reach by this share: priority 2 gives 1.7, priority 4
// gives 2.4.
constexpr float ReachPerPriority = 0.35f;
/// A light is lent again only once it has faded this far.
constexpr float FadedWeight = 0.01f;

void Shut(const engine::Handle<Light>& light) {
    if (!light) return;
    light->intensity = 0;
    light->SetEnabled(false);
}

}  // namespace

void VillageNightLights::AddAnchor(engine::Node* anchor, float range, float intensity, Color color, int priority) {
    // The first registration of a node wins; a repeat does not update its values.
    if (!anchor || !registeredAnchors_.insert(anchor).second) return;
    // `FiniteOr` comes first because clamping would let NaN through.
    anchors_.push_back({anchor, Clamp(FiniteOr(range, 7), 2, 18), Clamp(FiniteOr(intensity, 1.5f), 0, 5), color,
                        Clamp(priority, 0, 4)});
    // Makes the next update that finds the pool shining select at once instead of waiting out the
    // interval.
    untilSelection_ = 0;
}

void VillageNightLights::AddExisting(Light* light, int priority, float intensity) {
    const engine::Handle<Light> adopted = light;
    if (!light || std::ranges::count(existingLights_, adopted, &ExistingLight::light) > 0) return;

    engine::Node& node = light->Owner();
    // The light itself is about to move around with the pool, so a fixed node under the same
    // parent marks the lamp's place. The light's node must therefore have a parent.
    engine::Node& anchor = node.Parent()->CreateChild("Titik lampu jalan (tetap)", node.LocalPosition());
    existingLights_.push_back({adopted, node.Parent(), node.LocalPosition(), node.LocalRotation(), anchor});
    // The anchor copies range and colour now, because `ApplyLights` overwrites them on the light
    // whenever it is lent to another lamp.
    AddAnchor(&anchor, light->range, intensity, light->color, priority);

    light->type = engine::LightType::Point;
    light->shadows = false;
    Shut(adopted);
    node.SetParent(PoolRoot(), engine::Keep::WorldPose);

    if (std::ssize(slots_) < budget_) {
        // With a full pool, the last light that the pool made itself is replaced; its slot keeps
        // its anchor and weights. If all slots hold adopted lights, the new one stays parked in
        // `existingLights_` until `EnsurePool` has room for it.
        slots_.push_back({adopted, true});
    } else if (const auto own = std::ranges::find(slots_.rbegin(), slots_.rend(), false, &Slot::existing);
               own != slots_.rend()) {
        Shut(own->light);
        if (own->light) own->light->Owner().Destroy();
        own->light = adopted;
        own->existing = true;
    }
}

engine::MaterialPtr VillageNightLights::GlowMaterial(std::string_view key, Color dayColor, Color glowColor,
                                                     float strength) {
    return glow_.GlowMaterial(GetScene().System<engine::Resources>(), key, dayColor, glowColor, strength);
}

void VillageNightLights::RegisterOwnedTexture(const engine::TexturePtr& texture) {
    if (texture && std::ranges::find(ownedTextures_, texture) == ownedTextures_.end())
        ownedTextures_.push_back(texture);
}

void VillageNightLights::RegisterOwnedMesh(const engine::MeshPtr& mesh) {
    if (mesh && std::ranges::find(ownedMeshes_, mesh) == ownedMeshes_.end()) ownedMeshes_.push_back(mesh);
}

void VillageNightLights::SetNightPower(float power) {
    const float before = std::exchange(nightPower_, Clamp01(FiniteOr(power, 0)));
    if (nightPower_ != before) glow_.SetPower(Running() ? nightPower_ : 0);
    // While the night merely grows or fades, the selection stands and only the strength changes.
    // Crossing the faintest power selects without fading or shuts everything.
    if (Shining() && before > FaintestPower) {
        ApplyLights();
    } else {
        RefreshNow();
    }
}

void VillageNightLights::SetCamera(engine::Camera* camera) {
    if (worldCamera_.Get() != camera) untilSelection_ = 0;
    worldCamera_ = camera;
}

void VillageNightLights::RefreshNow() {
    if (Shining()) {
        SelectNearest(Fade::Immediately);
    } else {
        ShutLights();
    }
}

void VillageNightLights::ConfigureBudget(int value) {
    // Only shrinking happens here; a larger budget is filled by `EnsurePool` at the next selection
    // that finds a lamp in reach.
    budget_ = Clamp(value, 1, 10);
    TrimPool();
    RefreshNow();
}

std::vector<Light*> VillageNightLights::PooledLights() const {
    std::vector<Light*> lights;
    for (const Slot& slot : slots_) lights.push_back(slot.light.Get());
    return lights;
}

int VillageNightLights::ActiveLightCount() const {
    return static_cast<int>(
        std::ranges::count_if(slots_, [](const Slot& slot) { return slot.light && slot.light->Running(); }));
}

void VillageNightLights::LateUpdate() {
    if (!Shining()) return;
    untilSelection_ -= Time().realDelta;
    if (untilSelection_ <= 0) SelectNearest(Fade::Gently);

    // The step is capped at 0.1 s, so a long frame does not make the lights jump.
    const float ease = EaseWeight(FadeRate, std::min(Time().realDelta, 0.1f));
    for (Slot& slot : slots_) {
        // `ApplyLights` shuts the light of a vanished lamp at once; its weight must still sink,
        // since a gentle selection reuses a slot only when it has faded.
        if (!Valid(slot.anchor)) slot.targetWeight = 0;
        slot.spatialWeight = Lerp(slot.spatialWeight, slot.targetWeight, ease);
    }
    ApplyLights();
}

void VillageNightLights::OnEnable() {
    glow_.SetPower(nightPower_);
    RefreshNow();
}

void VillageNightLights::OnDisable() {
    glow_.SetPower(0);
    ShutLights();
}

void VillageNightLights::OnDestroy() {
    // Lights go back where they came from, unless that goes as well; moving them then would only stir what is dying.
    const bool worldGoes = Owner().Doomed();
    for (const ExistingLight& existing : existingLights_) {
        if (!worldGoes && existing.light && existing.originalParent && !existing.originalParent->Doomed()) {
            existing.light->Owner().SetParent(*existing.originalParent);
            existing.light->Owner().SetLocalPose(existing.originalPosition, existing.originalRotation);
        }
        if (existing.anchor) existing.anchor->Destroy();
    }
    // Comes after the adopted lights have moved out from under this root, or they would go with
    // it.
    if (poolRoot_) poolRoot_->Destroy();
    ownedTextures_.clear();
    ownedMeshes_.clear();
}

bool VillageNightLights::Shining() const {
    return Running() && nightPower_ > FaintestPower;
}

bool VillageNightLights::Valid(int anchor) const {
    // Slots and candidates hold indices into `anchors_`, which only grows, so an index keeps its
    // meaning even after its node is gone.
    return anchor != NoAnchor && anchors_[anchor].node && anchors_[anchor].node->ActiveInHierarchy();
}

float VillageNightLights::PlanarDistanceSquared(int anchor) const {
    // Needs a valid anchor and a camera; `RankCandidates` checks both before an anchor can become
    // a candidate.
    return LengthSquared(XZ(anchors_[anchor].node->Position() - worldCamera_->Owner().Position()));
}

float VillageNightLights::SpatialWeight(int anchor) const {
    // Midway between the two distances, at 42.5 m, the weight is 0.5.
    return 1 -
           SmoothStep(InverseLerp(FullLightDistance, MaximumLightDistance, std::sqrt(PlanarDistanceSquared(anchor))));
}

bool VillageNightLights::Selected(int anchor) const {
    return std::ranges::count(candidates_, anchor, &Candidate::index) > 0;
}

void VillageNightLights::RankCandidates() {
    candidates_.clear();
    if (!worldCamera_ || !worldCamera_->Owner().ActiveInHierarchy()) return;
    for (int index = 0; index < AnchorCount(); ++index) {
        if (!Valid(index)) continue;
        const float squared = PlanarDistanceSquared(index);
        // Written as a negation so that a NaN distance is dropped too and never reaches the sort.
        if (!(squared < Square(MaximumLightDistance))) continue;
        const bool shines = std::ranges::any_of(
            slots_, [&](const Slot& slot) { return slot.anchor == index && slot.spatialWeight > FaintestPower; });
        const float reach = 1 + ReachPerPriority * static_cast<float>(anchors_[index].priority);
        // Scores are squared distances, lower is better. A lamp of priority 2 at 34 m scores 400,
        // like one of priority 0 at 20 m. If the latter already shines it scores 312, so a
        // newcomer of equal priority must come within about 17.7 m to beat it.
        candidates_.push_back({squared / Square(reach) * (shines ? IncumbentScore : 1), index});
    }
    // Equal scores fall back to the lower index, which keeps the order stable between selections.
    std::ranges::sort(candidates_);
    if (std::ssize(candidates_) > budget_) candidates_.resize(budget_);
}

void VillageNightLights::SelectNearest(Fade fade) {
    untilSelection_ = SelectionSeconds;
    RankCandidates();
    if (!candidates_.empty()) EnsurePool();

    for (const Candidate& candidate : candidates_) {
        // A lamp that already has a light keeps its slot, so lights do not hop between lamps when
        // only the ranking changes.
        if (std::ranges::count(slots_, candidate.index, &Slot::anchor) > 0) continue;
        // A slot is free when its lamp has lost its place. A gentle selection also waits until its
        // light has faded, so that it does not visibly jump to the new lamp.
        const auto vacant = std::ranges::find_if(slots_, [&](const Slot& slot) {
            return !Selected(slot.anchor) && (fade == Fade::Immediately || slot.spatialWeight <= FadedWeight);
        });
        // No slot is free for the remaining candidates either; they try again at the next
        // selection.
        if (vacant == slots_.end()) break;
        vacant->anchor = candidate.index;
        vacant->spatialWeight = 0;
    }
    for (Slot& slot : slots_) {
        slot.targetWeight = Selected(slot.anchor) ? SpatialWeight(slot.anchor) : 0;
        if (fade == Fade::Immediately) slot.spatialWeight = slot.targetWeight;
    }
    ApplyLights();
}

void VillageNightLights::EnsurePool() {
    while (std::ssize(slots_) < budget_) {
        // Adopted lights without a slot are used before the pool makes new ones.
        const auto parked = std::ranges::find_if(existingLights_, [&](const ExistingLight& existing) {
            return existing.light && std::ranges::count(slots_, existing.light, &Slot::light) == 0;
        });
        if (parked != existingLights_.end()) {
            slots_.push_back({parked->light, true});
        } else {
            const std::string name = fmt::format("Cahaya dekat pemain {}", slots_.size() + 1);
            slots_.push_back({PoolRoot().CreateChild(name).Add<Light>()});
        }
        Shut(slots_.back().light);
    }
}

void VillageNightLights::TrimPool() {
    for (; std::ssize(slots_) > budget_; slots_.pop_back()) {
        const Slot& slot = slots_.back();
        Shut(slot.light);
        // Adopted lights are only shut, not destroyed: they stay in `existingLights_` and can
        // return to the pool or to their old place.
        if (slot.light && !slot.existing) slot.light->Owner().Destroy();
    }
}

engine::Node& VillageNightLights::PoolRoot() {
    if (!poolRoot_) poolRoot_ = Owner().CreateChild("Pool cahaya malam • tanpa bayangan");
    return *poolRoot_;
}

void VillageNightLights::ApplyLights() {
    for (const Slot& slot : slots_) {
        if (!slot.light || !Valid(slot.anchor)) {
            Shut(slot.light);
            continue;
        }
        const Anchor& anchor = anchors_[slot.anchor];
        Light& light = *slot.light;
        // At power 0.5, a lamp of intensity 1.5 with a weight of 0.5 gives 0.375.
        light.intensity = nightPower_ * anchor.intensity * slot.spatialWeight;
        light.SetEnabled(light.intensity > FaintestIntensity);
        light.Owner().SetPosition(anchor.node->Position());
        light.range = anchor.range;
        light.color = anchor.color;
    }
}

void VillageNightLights::ShutLights() {
    for (const Slot& slot : slots_) Shut(slot.light);
    // Covers adopted lights that are parked without a slot.
    for (const ExistingLight& existing : existingLights_) Shut(existing.light);
}

}  // namespace lumora
