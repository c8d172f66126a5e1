#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ambient/DayCycle.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lumora {

namespace engine {
class Camera;
class Light;
}  // namespace engine

class VillageNightLights;

/// What the time of day drives. Any of it may be absent.
struct DayNightStage {
    engine::Handle<engine::Light> sun;
    engine::Handle<engine::Camera> camera;
    engine::MaterialPtr sourceSky;  ///< The day sky, of which the changing sky is a copy.
    std::vector<engine::Handle<engine::Light>> streetLights;
    std::function<void(bool on)> vehicleLights;
    std::function<void(Vec3 toSun)> sunDirectionChanged;
    engine::Handle<VillageNightLights> nightLighting;  ///< Without it the street lights are driven directly.
};

/// Lights the village by the service clock: sun, moon, sky, air and lamps.
class DayNightEnvironment final : public engine::Component {
public:
    /// Makes the moon and the sky, and shows the settings' start hour.
    void Initialize(const DayNightSettings& settings, DayNightStage stage);

    /// Follows the clock. Cheap while it stands still.
    void SyncHour(float hour);
    /// Shows another hour until `ClearPreview`, which returns to the clock's.
    void SetPreviewHour(float hour);
    void ClearPreview();
    /// Advances the hour by itself, for a scene without a service clock.
    void Tick(float deltaSeconds, bool running, int speed);

    const DayNightSettings& Settings() const { return settings_; }
    /// The hour being shown, 0 to 24.
    float CurrentHour() const { return currentHour_; }
    /// The clock's hour, even during a preview.
    float ClockHour() const { return hourBeforePreview_.value_or(currentHour_); }
    bool Previewing() const { return hourBeforePreview_.has_value(); }
    std::string ClockText() const { return ClockTextOf(currentHour_); }
    std::string_view PhaseName() const { return PhaseNameOf(currentHour_); }

    float Daylight() const { return look_.daylight; }
    bool IsNight() const { return look_.night; }
    float LampPower() const { return look_.lampPower; }

    engine::Light* Sun() const { return stage_.sun.Get(); }
    engine::Light* Moon() const { return moon_.Get(); }
    /// None when the day-night sky is missing from the pack.
    const engine::MaterialPtr& SkyMaterial() const { return skyMaterial_; }
    const std::vector<engine::Handle<engine::Light>>& StreetLights() const { return stage_.streetLights; }

private:
    void OnDestroy() override;

    void CreateSky();
    void SetHour(float hour);
    void Apply();
    void ApplyLamps();

    DayNightSettings settings_;
    DayNightStage stage_;
    DayLook look_;
    engine::Handle<engine::Light> moon_;
    engine::Handle<engine::Light> originalSun_;
    engine::MaterialPtr skyMaterial_;
    float currentHour_ = 0;
    std::optional<float> hourBeforePreview_;
    bool initialized_ = false;
};

}  // namespace lumora
