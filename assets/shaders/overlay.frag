// Tinted pictures and plain colours, blended in sRGB as interface colours are chosen.

in vec3 vUvAndPlain;
in vec4 vColor;
out vec4 oColor;

uniform sampler2D uPicture;

void main() {
    oColor = vColor * max(texture(uPicture, vUvAndPlain.xy), vUvAndPlain.z);
}
