#pragma once

#include <optional>
#include <string>

#include "ambient/DayCycle.h"
#include "core/JsonRecord.h"
#include "engine/render/Material.h"

namespace lumora {

namespace engine {
class Camera;
class Light;
class Node;
struct Environment;
}  // namespace engine

/// Describes the day sky. Only `sunDirection` steers the game; the rest records where the sky came from.
struct VillageSkySource {
    std::string assetId;
    std::string title;
    std::string sourceUrl;
    std::string downloadUrl;
    std::string license;
    std::string licenseUrl;
    std::string authors;
    std::string md5;
    std::string sha256;
    std::string downloadedUtc;
    std::int64_t fileBytes = 0;
    int width = 0;
    int height = 0;
    Vec3 sunDirection{0};  ///< Toward the sun, before the material's rotation.
    float sunElevationDegrees = 0;

    LUMORA_JSON_FIELDS(assetId, title, sourceUrl, downloadUrl, license, licenseUrl, authors, md5, sha256, downloadedUtc,
                       fileBytes, width, height, sunDirection, sunElevationDegrees)
};

/// The fixed day sky that the village is built under, until the time of day takes it over.
class VillageSky {
public:
    /// Puts the sky up, aims the sun below `root` at the sky's own and sets full daylight. When the sky is missing it
    /// warns and changes nothing; a damaged description throws `JsonError`.
    void BuildSky(engine::Node& root);
    void ApplySky(engine::Camera& camera) const;

    engine::MaterialPtr SkyMaterial;  ///< May be none.
    std::optional<VillageSkySource> SkySource;
    Vec3 SkySunDirection{0};  ///< Toward the sun as it stands now.
};

/// The first directional light on an active node below `root`, or null.
engine::Light* FindSun(const engine::Node& root);

/// Sets the ambient light, the fog and the strength of reflections. It leaves the fog's switch alone.
void ApplyAir(const DayLook& look, engine::Environment& environment);

}  // namespace lumora
