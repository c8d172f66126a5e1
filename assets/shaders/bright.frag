// What blooms of each 4 x 4 pixels of the scene.

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uScene;
uniform vec3 uTexelAndIntensity;

// The glow is added to sRGB, where the dark around a lamp shows it far more than linear light would.
const float DarkAdaptation = 5.0;

vec3 glowAt(vec2 corner) {
    vec4 scene = texture(uScene, vUv + corner * uTexelAndIntensity.xy);
    return scene.rgb * scene.rgb * scene.a;
}

void main() {
    vec3 sum = glowAt(vec2(-1, -1)) + glowAt(vec2(1, -1)) + glowAt(vec2(-1, 1)) + glowAt(vec2(1, 1));
    oColor = vec4(sum * (0.25 * BloomRange * DarkAdaptation * uTexelAndIntensity.z), 1.0);
}
