/*
 * Computes the light of a moment from the hour and settings, keeping no state. The hour gives the
 * sun's direction, the sun's height gives daylight, sunset and light strengths, and WithAir
 * derives colours, fog and lamps from those. Daylight and sunset must therefore be set before
 * WithAir runs.
 */
#include "ambient/DayCycle.h"

#include <fmt/format.h>

#include "core/Numbers.h"

namespace lumora {
namespace {

constexpr DayNightSettings Defaults;
constexpr Color LowSun = Color::Hex("FFD09A");
constexpr Color HighSun = Color::Hex("FFF5E5");
constexpr float FullSunIntensity = 1.12f;

/// A colour through the day.
struct Tone {
    const char* night;
    const char* day;
    const char* sunset = "";
    float sunsetWeight = 0;

    // Sunset tints the blended night and day colour; a weight of 0.35 lets it replace at most 35
    // percent.
    Color At(const DayLook& look) const {
        return Lerp(Lerp(Color::Hex(night), Color::Hex(day), look.daylight), Color::Hex(sunset),
                    look.sunset * sunsetWeight);
    }
};

constexpr std::pair<Color DayLook::*, Tone> Tones[] = {
    {&DayLook::ambientSky, {"253656", "A7BDCF"}},    {&DayLook::ambientEquator, {"1D2A42", "B3BEC5", "A57054", 0.35f}},
    {&DayLook::ambientGround, {"131D2B", "6C7167"}}, {&DayLook::fogColor, {"17243D", "CAD5DC", "B67E64", 0.55f}},
    {&DayLook::zenithColor, {"081329", "718DAD"}},   {&DayLook::horizonColor, {"23344F", "D0DDE5", "F4A46D", 0.8f}},
    {&DayLook::groundColor, {"121B29", "BAC6C0"}},
};

/// The sun circles from its rising point at 6:00 through its noon point a quarter turn further.
Vec3 SunDirection(float hour, const DayNightSettings& settings) {
    const float elevation = Radians(Clamp(FiniteOr(settings.noonElevation, Defaults.noonElevation), 15, 85));
    const float azimuth = Radians(FiniteOr(settings.sunriseAzimuth, Defaults.sunriseAzimuth));
    const Vec3 sunrise{std::sin(azimuth), 0, std::cos(azimuth)};
    const Vec3 noon = WithY(-RightOf(sunrise) * std::cos(elevation), std::sin(elevation));
    // 6:00 gives turn 0 and the sunrise point, 12:00 a quarter turn and noon, 18:00 the point
    // opposite sunrise.
    const float turn = (hour - 6) * Pi / 12;
    return Normalized(sunrise * std::cos(turn) + noon * std::sin(turn));
}

/// Fills in all that follows from `daylight` and `sunset`.
DayLook WithAir(DayLook look) {
    for (const auto& [color, tone] : Tones) look.*color = tone.At(look);
    look.ambientIntensity = 0.45f + 0.4f * look.daylight;
    look.fogDensity = 0.00068f - 0.0001f * look.daylight;
    look.reflectionIntensity = 0.07f + 0.48f * look.daylight;
    look.night = look.daylight < 0.4f;
    // Lamps start to glow when daylight falls below 0.6 and reach full power at 0.15, so they are
    // already lit when night begins at 0.4.
    look.lampPower = SmoothStep((0.6f - look.daylight) / 0.45f);
    return look;
}

}  // namespace

DayLook LookAtHour(float hour, const DayNightSettings& settings) {
    DayLook look{.toSun = SunDirection(hour, settings)};
    const float height = look.toSun.y;
    const float fullMoon = Clamp01(FiniteOr(settings.moonIntensity, Defaults.moonIntensity));
    // Rises from 0 at height -0.1 to 1 at 0.25, so about 0.2 remains with the sun on the horizon.
    look.daylight = SmoothStep((height + 0.1f) / 0.35f);
    // The first factor fades the glow by height 0.32 on either side; the second ends it sooner
    // below the horizon, at -0.2.
    look.sunset = (1 - SmoothStep(std::abs(height) / 0.32f)) * SmoothStep((height + 0.2f) / 0.22f);
    look.sunColor = Lerp(LowSun, HighSun, SmoothStep(2 * height));
    look.sunIntensity = FullSunIntensity * SmoothStep((height + 0.04f) / 0.39f);
    look.moonIntensity = (1 - look.daylight) * fullMoon * SmoothStep((0.04f - height) / 0.34f);
    return WithAir(look);
}

DayLook FullDayLook(Vec3 toSun) {
    return WithAir({.toSun = toSun, .daylight = 1, .sunColor = HighSun, .sunIntensity = FullSunIntensity});
}

float NormalizedHour(float hour) {
    return Repeat(FiniteOr(hour, Defaults.startHour), 24);
}

float HoursIn(float seconds, int speed, const DayNightSettings& settings) {
    const float daySeconds = std::max(FiniteOr(settings.dayLengthMinutes, Defaults.dayLengthMinutes), 0.25f) * 60;
    // A 30-minute day has 1800 seconds, so 75 seconds at speed 1 pass one hour.
    return seconds * static_cast<float>(Clamp(speed, 1, 5)) * 24 / daySeconds;
}

std::string ClockTextOf(float hour) {
    // Minutes are cut, not rounded: 7.99 reads 07:59. The remainder turns a product that rounds up
    // to 1440 into 00:00.
    const int minutes = static_cast<int>(NormalizedHour(hour) * 60) % (24 * 60);
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

std::string_view PhaseNameOf(float hour) {
    static constexpr std::pair<float, std::string_view> Phases[] = {
        {5, "Malam"}, {7, "Fajar"}, {11, "Pagi"}, {16, "Siang"}, {18, "Sore"}, {19, "Senja"},
    };
    for (const auto& [end, name] : Phases) {
        if (hour < end) return name;
    }
    // Hours from 19 on match no entry and share the name of the early morning.
    return Phases[0].second;
}

}  // namespace lumora
