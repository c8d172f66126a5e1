// Every mesh. It is LIT, GROUND, TEXT or else unlit; SurfacePass.cpp switches the other features on.

in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vSurface;  // metallic; smoothness; half the normal map's scale; how far shadows show
out vec4 oColor;

uniform sampler2D uBaseMap;
uniform vec4 uEmission;  // w is 1 for a blended surface

vec3 byHeight(float height, vec3 below, vec3 level, vec3 above) {
    return level + (above - level) * max(height, 0.0) + (below - level) * max(-height, 0.0);
}

#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;

float sunReaching(vec3 normal) {
    // Looking up a little off the surface keeps it from shading itself.
    vec3 place = (frame.eyeToShadow * vec4(vPosition + normal * (frame.shadow.y * 1.5), 1.0)).xyz;
    vec3 step = vec3(0.5, 0.5, 0.0) * frame.shadow.z;
    float open = 0.5 * (texture(uShadowMap, place + step) + texture(uShadowMap, place - step));

    vec3 outward = abs(place - 0.5);
    float inside = saturate((0.5 - max(outward.x, max(outward.y, outward.z))) * 16.0);
    return 1.0 - (1.0 - open) * inside * frame.shadow.x * vSurface.w;
}
#else
float sunReaching(vec3 normal) {
    return 1.0;
}
#endif

#if LIGHTS > 0
uniform vec4 uLightPlaces[LIGHTS];  // w is 1 / range^2
uniform vec4 uLightColors[LIGHTS];
uniform vec4 uLightCones[SPOTS];
uniform int uLightCount;  // at most LIGHTS; the loop ends with the draw's last lamp

vec3 lampLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLamp = uLightPlaces[i].xyz - vPosition;
        float squared = dot(toLamp, toLamp);
        float nearness = inversesqrt(squared + 0.05);
        float share = squared * uLightPlaces[i].w;
        float fade = max(1.0 - share * share, 0.0) * nearness;
        if (i < SPOTS) fade *= saturate(uLightCones[i].w - dot(uLightCones[i].xyz, toLamp) * nearness);
        sum += uLightColors[i].rgb * (max(dot(normal, toLamp), 0.0) * nearness * fade * fade);
    }
    return sum;
}
#else
vec3 lampLight(vec3 normal) {
    return vec3(0.0);
}
#endif

vec3 ambientLight(vec3 normal) {
    return byHeight(normal.y, frame.ambientGround.rgb, frame.ambientEquator.rgb, frame.ambientSky.rgb);
}

// Where the sun all but grazes a surface, each texel of the shadow map stretches across it to many times its width,
// and the shadows there would break up into blocks of sunlight. The light fades out over the slants at which a texel
// spans from four to ten of its widths: the surface shows the sun once it is high enough above it to shade it well.
const vec2 GrazingSlants = vec2(0.1, 0.25);

vec3 sunLight(vec3 normal, vec3 faceNormal) {
    float slant = dot(faceNormal, frame.toSun.xyz);
    float facing = max(dot(normal, frame.toSun.xyz), 0.0) * smoothstep(GrazingSlants.x, GrazingSlants.y, slant);
    return frame.sunColor.rgb * (facing * sunReaching(faceNormal));
}

#ifdef GROUND
uniform sampler2D uSoilMap;
uniform vec4 uGround;  // repeats per metre; detail strength; vertex tint; soil blend
uniform vec3 uSoilColor;
uniform vec3 uGrassGain;  // 1 / the picture's mean, so that detail leaves the mean colour alone
uniform vec3 uSoilGain;

vec3 shadeGround() {
    vec2 uv = (vPosition.xz + frame.eye.xz) * uGround.x;
    float soil = max(uGround.w, vColor.a * uGround.z);
    vec3 detail = mix(texture(uBaseMap, uv).rgb * uGrassGain, texture(uSoilMap, uv).rgb * uSoilGain, soil);
    vec3 albedo = mix(vColor.rgb, uSoilColor * mix(vColor.rgb, vec3(1.0), uGround.z), soil);
    albedo *= mix(vec3(1.0), detail * detail, uGround.y);

    vec3 normal = normalize(vNormal);
    return albedo * (ambientLight(normal) + sunLight(normal, normal) + lampLight(normal));
}
#endif

#ifdef RELIEF
uniform sampler2D uNormalMap;
uniform sampler2D uMaskMap;

// Meshes carry no tangents: the directions of u and v follow from how they change across the pixel.
vec3 bumped(vec3 normal) {
    vec3 acrossY = cross(dFdy(vPosition), normal);
    vec3 acrossX = cross(normal, dFdx(vPosition));
    vec2 uvX = dFdx(vUv);
    vec2 uvY = dFdy(vUv);
    vec3 alongU = acrossY * uvX.x + acrossX * uvY.x;
    vec3 alongV = acrossY * uvX.y + acrossX * uvY.y;
    float scale = inversesqrt(max(dot(alongU, alongU), dot(alongV, alongV)) + 1e-30);
    scale *= sign(dot(dFdx(vPosition), acrossY)) * vSurface.z * 2.0;
    vec2 slope = (texture(uNormalMap, vUv).xy * 2.0 - 1.0) * scale;
    return normalize(normal + alongU * slope.x + alongV * slope.y);
}
#endif

#ifdef LIT
uniform sampler2D uEmissionMap;

// How much of the sun a surface mirrors toward the eye (GGX, with its visibility and Fresnel terms folded into one).
float highlight(vec3 normal, vec3 sight, float roughness) {
    vec3 halfway = frame.toSun.xyz - sight;
    float squared = dot(halfway, halfway) + 1e-5;
    float facing = max(dot(normal, halfway), 0.0);
    float spread = roughness * roughness;
    float lobe = facing * facing / squared * (spread - 1.0) + 1.00001;
    return spread / (lobe * lobe * max(squared * 0.25, 0.1) * (roughness * 4.0 + 2.0));
}

vec3 shadeLit(vec3 albedo) {
    vec3 faceNormal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 normal = faceNormal;
    vec3 mask = vec3(vSurface.x, 1.0, vSurface.y);  // metallic, openness, smoothness
#ifdef RELIEF
    normal = bumped(normal);
    mask *= texture(uMaskMap, vUv).rga;
#endif
    vec3 sight = normalize(frame.viewAxis.xyz + vPosition * frame.viewAxis.w);
    float roughness = max((1.0 - mask.z) * (1.0 - mask.z), 0.02);
    vec3 sun = sunLight(normal, faceNormal);
    vec3 around = ambientLight(normal) * mask.y + lampLight(normal);

    float incidence = dot(sight, normal);
    float grazing = saturate(1.0 + incidence);
    grazing *= grazing;
    vec3 gloss = mix(vec3(0.04), albedo, mask.x);
    vec3 mirrored = byHeight(sight.y - 2.0 * incidence * normal.y, frame.mirroredGround.rgb,
                             frame.mirroredHorizon.rgb, frame.mirroredZenith.rgb);
    // Lamps have no highlights of their own; metal shows their light as a broad sheen.
    vec3 light = albedo * ((1.0 - mask.x) * (sun + around) + mask.x * 0.4 * around);
    light += gloss * sun * highlight(normal, sight, roughness);
    light += mirrored * mix(gloss * (1.0 - 0.5 * roughness), vec3(1.0), grazing * grazing * mask.z * mask.z);

#ifdef EMISSION_MAP
    return light + uEmission.rgb * fromSrgb(texture(uEmissionMap, vUv).rgb);
#else
    return light + uEmission.rgb;
#endif
}
#endif

void main() {
    vec4 surface = vColor;
#if defined(BASE_MAP) && defined(TEXT)
    surface.a *= texture(uBaseMap, vUv).a;
#elif defined(BASE_MAP) && !defined(GROUND)
    vec4 texel = texture(uBaseMap, vUv);
    surface *= vec4(fromSrgb(texel.rgb), texel.a);
#endif

#if defined(GROUND)
    vec3 light = shadeGround();
#elif defined(LIT)
    vec3 light = shadeLit(surface.rgb);
#else
    vec3 light = surface.rgb;
#endif

    oColor = develop(mix(frame.fog.rgb, light, exp2(frame.fog.w * dot(vPosition, vPosition))));
    oColor.a = mix(oColor.a, surface.a, uEmission.w);
}
