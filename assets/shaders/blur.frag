// A nine-texel Gaussian along one axis, in five filtered samples.

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uSource;
uniform vec2 uStep;

vec4 pairAt(float steps) {
    return texture(uSource, vUv + uStep * steps) + texture(uSource, vUv - uStep * steps);
}

void main() {
    oColor = texture(uSource, vUv) * 0.2 + pairAt(1.45) * 0.27 + pairAt(3.35) * 0.13;
}
