// Places meshes for surface.frag, or with DEPTH_ONLY for depth.frag. The inputs are GpuVertex and SkinWeights.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;

#ifdef SKINNED
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
uniform vec4 uBoneRows[48 * 3];

vec4 blendedRow(int row) {
    ivec4 at = ivec4(aBones) * 3 + row;
    return uBoneRows[at.x] * aWeights.x + uBoneRows[at.y] * aWeights.y + uBoneRows[at.z] * aWeights.z +
           uBoneRows[at.w] * aWeights.w;
}
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif

#ifdef DEPTH_ONLY
uniform mat4 uEyeToClip;
#else
uniform vec4 uColor;
uniform vec4 uSurface;
uniform vec2 uTiling;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vSurface;
#endif

// Depth that is laid down first must be met exactly.
invariant gl_Position;

void main() {
#ifdef SKINNED
    mat3x4 rows = mat3x4(blendedRow(0), blendedRow(1), blendedRow(2));
    vec3 position = vec4(aPosition, 1.0) * rows;
    vec3 normal = vec4(aNormal, 0.0) * rows;
#else
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = uNormalMatrix * aNormal;
#endif

#ifdef DEPTH_ONLY
    gl_Position = uEyeToClip * vec4(position, 1.0);
#else
    gl_Position = frame.eyeToClip * vec4(position, 1.0);
    vPosition = position;
    vNormal = normal * inversesqrt(dot(normal, normal) + 1e-20);
    vUv = aUv * uTiling;
    vColor = vec4(aColor.rgb * aColor.rgb, aColor.a) * uColor;
    vSurface = aSurface * uSurface;
#endif
}
