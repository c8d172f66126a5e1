// Averages 4 x 4 pixels of occlusion and packs the bloom beside it, so that compose.frag reads both at once.

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uOcclusion;
uniform sampler2D uBloom;
uniform vec2 uTexel;

float blockAt(vec2 offset) {
    return texture(uOcclusion, vUv + offset * uTexel).r;
}

void main() {
    float sum = blockAt(vec2(-0.5, -0.5)) + blockAt(vec2(1.5, -0.5)) + blockAt(vec2(-0.5, 1.5)) + blockAt(vec2(1.5, 1.5));
    oColor = vec4(texture(uBloom, vUv).rgb, sum * 0.25);
}
