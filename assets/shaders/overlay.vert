// Places a DrawList, whose positions are pixels.

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform vec3 uSizeAndUntextured;

out vec3 vUvAndPlain;
out vec4 vColor;

void main() {
    gl_Position = vec4(aPosition / uSizeAndUntextured.xy * 2.0 - 1.0, 0.0, 1.0);
    vUvAndPlain = aUv.x == uSizeAndUntextured.z ? vec3(0.0, 0.0, 1.0) : vec3(aUv, 0.0);
    vColor = aColor;
}
