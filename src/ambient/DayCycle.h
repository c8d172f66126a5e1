#pragma once

#include <string>
#include <string_view>

#include "core/Color.h"

namespace lumora {

/// Any value is accepted: one that is not finite stands for its default.
struct DayNightSettings {
    float dayLengthMinutes = 30;  ///< Real minutes that a service day lasts.
    float startHour = 7;
    float sunriseAzimuth = 100;   ///< Degrees from +z toward +x.
    float noonElevation = 75;     ///< Degrees; counts from 15 to 85.
    float moonIntensity = 0.24f;  ///< At full night; counts from 0 to 1.
};

/// The light of the village at one moment.
struct DayLook {
    Vec3 toSun{0};        ///< The moon stands opposite.
    float daylight = 0;   ///< 0 to 1.
    float sunset = 0;     ///< 0 to 1; highest with the sun on the horizon.
    float lampPower = 0;  ///< 0 to 1.
    bool night = false;

    Color sunColor;
    float sunIntensity = 0;
    float moonIntensity = 0;

    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    float ambientIntensity = 0;
    Color fogColor;
    float fogDensity = 0;
    float reflectionIntensity = 0;

    Color zenithColor;
    Color horizonColor;
    Color groundColor;
};

DayLook LookAtHour(float hour, const DayNightSettings& settings);
/// Full daylight with the sun in the given direction.
DayLook FullDayLook(Vec3 toSun);

/// Wrapped into 0..24; 7 when it is not finite.
float NormalizedHour(float hour);
/// The hours that pass on the clock in `seconds` of real time at a game speed.
float HoursIn(float seconds, int speed, const DayNightSettings& settings);

/// "07:00".
std::string ClockTextOf(float hour);
/// "Pagi".
std::string_view PhaseNameOf(float hour);

}  // namespace lumora
