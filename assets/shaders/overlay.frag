// Tinted pictures and plain colours, blended in sRGB as interface colours are chosen.

in vec3 vUvAndPlain;
in vec4 vColor;
out vec4 oColor;

uniform sampler2D uPicture;

void main() {
    // The bias keeps pictograms crisp: unbiased mipmaps blend in a level smaller than the pixels they cover.
    oColor = vColor * max(texture(uPicture, vUvAndPlain.xy, -0.6), vUvAndPlain.z);
}
