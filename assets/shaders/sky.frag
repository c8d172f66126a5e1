// The backdrop: see SkyParameters.

in vec2 vUv;
out vec4 oColor;

uniform mat3 uScreenToWorld;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform vec4 uSun;   // direction; sunset
uniform vec4 uMoon;  // direction; night
uniform vec3 uLook;  // daylight; exposure; stylization
uniform vec2 uCloudTurn;
uniform sampler2D uClouds;

const vec3 SunsetColor = vec3(1.0, 0.42, 0.14);
const vec3 MoonColor = vec3(0.8, 0.88, 1.0);

float squaredDistance(vec3 a, vec3 b) {
    return dot(a - b, a - b);
}

// 1 at a body's centre and a half at `radius` (radians), with a long tail.
float halo(float squared, float radius) {
    return radius * radius / (radius * radius + squared);
}

float disc(float squared, float radius) {
    return saturate((1.0 - squared / (radius * radius)) * 6.0);
}

vec3 gradient(float height) {
    // A cartoon sky is bluer than a real one.
    vec3 zenith = uZenith * mix(vec3(1.0), vec3(0.8, 1.25, 1.9), uLook.z * uLook.x);
    float low = 1.0 - max(height, 0.0);
    low *= low;
    return mix(zenith, uHorizon, low * low * mix(1.0, low, uLook.z));
}

// At most one star in each cell of a grid around the eye.
float stars(vec3 direction) {
    vec3 place = direction * 90.0;
    vec3 chance = fract(floor(place) * vec3(0.1031, 0.103, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float spot = saturate(1.0 - squaredDistance(fract(place), 0.25 + 0.5 * chance) * 22.0);
    return spot * spot * saturate(fract(chance.x * 57.0) * 5.0 - 3.8);
}

vec3 bodies(vec3 direction, float fromSun) {
    vec3 sunColor = mix(vec3(1.0, 0.93, 0.78), SunsetColor, uSun.w);
    vec3 sun = sunColor * uLook.y * (disc(fromSun, 0.03) * 8.0 + halo(fromSun, 0.06) * 0.7) * max(uLook.x, uSun.w);

    float fromMoon = squaredDistance(direction, uMoon.xyz);
    float seas = halo(squaredDistance(direction, uMoon.xyz + vec3(0.008, 0.007, -0.006)), 0.014);
    float moon = disc(fromMoon, 0.032) * (1.3 - seas) + halo(fromMoon, 0.07) * 0.09;
    return sun + MoonColor * uMoon.w * (moon + stars(direction) * uMoon.w * saturate(direction.y * 5.0));
}

// Colour and cover.
vec4 clouds(vec3 direction, float fromSun) {
    vec2 place = direction.xz / (max(direction.y, 0.0) + 0.25) * 0.125;
    place = mat2(uCloudTurn, -uCloudTurn.y, uCloudTurn.x) * place;
    vec2 cloud = texture(uClouds, place + 0.5).rg;
    float cover = saturate((cloud.x - 0.62) * mix(4.0, 9.0, uLook.z)) * saturate(direction.y * 9.0 - 0.2);

    vec3 lit = mix(uHorizon * 1.5 + 0.004, vec3(1.5, 1.46, 1.38) * uLook.y, uLook.x * uLook.x);
    lit = mix(lit, SunsetColor + 0.15, uSun.w * (0.35 + 0.65 * halo(fromSun, 0.9)));
    vec3 shaded = mix(uZenith, lit, 0.4);
    return vec4(mix(lit, shaded, saturate(cloud.y * 1.6 - 0.45)), cover * cover * (3.0 - 2.0 * cover) * 0.92);
}

void main() {
    vec3 direction = normalize(uScreenToWorld * vec3(vUv * 2.0 - 1.0, 1.0));
    float fromSun = squaredDistance(direction, uSun.xyz);

    vec3 light = gradient(direction.y) + bodies(direction, fromSun);
    light += SunsetColor * uSun.w * halo(fromSun, 0.45) * halo(direction.y * direction.y, 0.2) * 0.8;
    vec4 cloud = clouds(direction, fromSun);
    light = mix(light, cloud.rgb, cloud.a);
    oColor = develop(mix(light, uBelow, saturate(-direction.y * 25.0)));
}
