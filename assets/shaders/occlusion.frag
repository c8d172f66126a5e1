// Ambient occlusion from depth alone. Across a flat surface the depth buffer is linear, so a pixel that lies deeper
// than the mean of two opposite neighbours lies in a crease. Each of 4 x 4 pixels looks in other directions;
// smooth_occlusion.frag averages them.

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uDepth;
uniform vec3 uPlanes;  // near; far; 1 when orthographic
uniform vec4 uReach;   // the radius on the screen at 1 m (xy); the radius in metres; strength

const float WidestReach = 0.05;  // of the screen's height

float metres(float depth) {
    float span = uPlanes.y - uPlanes.x;
    return mix(uPlanes.x * uPlanes.y / (uPlanes.y - depth * span), uPlanes.x + depth * span, uPlanes.z);
}

float crease(ivec2 center, float distance, vec2 offset, float radius) {
    // Whole texels, the same on both sides, or a slope would look like a crease.
    ivec2 size = textureSize(uDepth, 0);
    ivec2 room = min(center, size - 1 - center);
    ivec2 step = clamp(ivec2(offset * vec2(size)), -room, room);
    float a = texelFetch(uDepth, center + step, 0).r;
    float b = texelFetch(uDepth, center - step, 0).r;
    float sunken = (distance - metres((a + b) * 0.5)) / radius;
    // What stands far in front, or has nothing behind its other side, only passes by.
    float gap = (distance - metres(min(a, b))) / uReach.z;
    return saturate(sunken * 1.5 - 0.06) * saturate(2.0 - gap * 0.7);
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 center = pixel * 2;
    float distance = metres(texelFetch(uDepth, center, 0).r);
    vec2 reach = uReach.xy / mix(distance, 1.0, uPlanes.z);
    float shrink = min(WidestReach / reach.y, 1.0);

    float turn = float((pixel.x & 3) + 4 * (pixel.y & 3));
    vec2 direction = normalize(vec2(1.0, fract(turn * 0.4375) * 2.0 - 0.94));
    float near = (0.2 + 0.4 * fract(turn * 0.3125)) * shrink;
    float far = near + 0.4 * shrink;
    bool swapped = ((pixel.x ^ pixel.y) & 1) == 0;
    vec2 first = swapped ? direction : vec2(-direction.y, direction.x);
    vec2 second = vec2(-first.y, first.x);

    float occlusion = crease(center, distance, first * reach * near, uReach.z * near) +
                      crease(center, distance, second * reach * far, uReach.z * far);
    float fade = saturate(reach.y * 400.0 - 0.5);  // Out as the radius shrinks to a pixel or two.
    oColor = vec4(1.0 - occlusion * 0.5 * uReach.w * fade);
}
