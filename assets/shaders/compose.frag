// The finished picture: the scene, antialiased, with occlusion, bloom and vignette. All of it is sRGB.

in vec2 vUv;
out vec4 oColor;

uniform sampler2D uScene;
uniform sampler2D uEffects;  // bloom to add; in alpha, occlusion to multiply by
uniform vec2 uTexel;
uniform vec2 uVignette;  // intensity; smoothness

#ifdef ANTIALIASED
// Fast approximate antialiasing: where brightness jumps, blur along the edge.
vec3 scene() {
    ivec2 low = max(ivec2(gl_FragCoord.xy) - 1, 0);
    ivec2 high = min(ivec2(gl_FragCoord.xy) + 1, textureSize(uScene, 0) - 1);
    float lowLeft = luminance(texelFetch(uScene, low, 0).rgb);
    float lowRight = luminance(texelFetch(uScene, ivec2(high.x, low.y), 0).rgb);
    float highLeft = luminance(texelFetch(uScene, ivec2(low.x, high.y), 0).rgb);
    float highRight = luminance(texelFetch(uScene, high, 0).rgb);

    vec2 along = vec2(lowLeft + lowRight - highLeft - highRight, lowRight + highRight - lowLeft - highLeft);
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    // The nearer the edge runs to a row or column, the longer its steps and the longer the blur.
    float reach = clamp(contrast / (min(size.x, size.y) + 0.2 * contrast + 1e-4) * 0.5, 0.5, 1.3);
    vec2 offset = along / (contrast + 1e-4) * reach * saturate(contrast * 16.0 - 0.8) * uTexel;
    return 0.5 * (texture(uScene, vUv + offset).rgb + texture(uScene, vUv - offset).rgb);
}
#else
vec3 scene() {
    return texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
}
#endif

void main() {
    vec4 effects = texture(uEffects, vUv);
    vec3 color = scene() * effects.a;
    color += effects.rgb * (1.0 - color);

    vec2 outward = vUv * 2.0 - 1.0;
    float corner = dot(outward, outward) * 0.5;
    color *= 1.0 - uVignette.x * mix(corner * corner, corner, uVignette.y);
    oColor = vec4(color, 1.0);
}
