// Stands before every shader. Colours are linear light unless they are said to be sRGB.

precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

// Filled by FrameUniforms.cpp. Positions are relative to the eye.
layout(std140) uniform Frame {
    mat4 eyeToClip;
    mat4 eyeToShadow;
    vec4 eye;       // in the world
    vec4 viewAxis;  // the line of sight to a position p is xyz + p * w
    vec4 toSun;
    vec4 sunColor;
    vec4 shadow;  // strength; a texel in metres; a texel in the map
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 mirroredZenith;
    vec4 mirroredHorizon;
    vec4 mirroredGround;
    vec4 fog;    // colour; exp2(w * distance^2) of a surface is left
    vec4 gain;   // exposure and white balance
    vec4 grade;  // contrast; saturation; the tone map's knee; the bloom threshold
} frame;

// The scene target's alpha runs over this much brightness above the bloom threshold.
const float BloomRange = 4.0;

float saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

float luminance(vec3 color) {
    return dot(color, vec3(0.2126, 0.7152, 0.0722));
}

// Polynomials, because powers are slow on a software renderer. Both are within about one step of a byte.
vec3 fromSrgb(vec3 color) {
    return color * (color * (color * (color * -0.2297 + 0.7325) + 0.4427) + 0.0511);
}

vec3 toSrgb(vec3 color) {
    vec3 root = sqrt(color);
    return min(color * 12.92, max(root * (root * (root * 0.1806 - 0.4747) + 1.3239) - 0.0278, 0.04));
}

// Turns light into what the scene target stores: graded, tone-mapped sRGB, and in alpha how much it blooms. Doing this
// here saves a floating-point target and a whole pass over the screen.
vec4 develop(vec3 light) {
    light = max(light * frame.gain.rgb, 0.0);

    // Above the knee the brightest channel bends toward 1 and takes the others along; what is far brighter turns white.
    float peak = max(max(light.r, light.g), max(light.b, 1e-5));
    float room = 1.0 - frame.grade.z;
    float excess = max(peak - frame.grade.z, 0.0);
    float shown = peak - excess + room * excess / (room + excess + 1e-5);
    light = mix(light * (shown / peak), vec3(shown), saturate((peak - shown) * 0.16));

    // Contrast is an S-curve that fades out in the darkest tones, so that a night keeps its shapes.
    vec3 color = toSrgb(light);
    color = mix(color, color * color * (3.0 - 2.0 * color), (frame.grade.x - 1.0) * 2.0 * saturate(shown * 12.0));
    color = mix(vec3(luminance(color)), color, frame.grade.y);
    return vec4(color, saturate((peak - frame.grade.w) / BloomRange));
}
