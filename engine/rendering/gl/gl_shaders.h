/*
 * Holds GLSL 3.30 sources for two programs, one for scene meshes and one for UI quads. In each
 * pair the fragment stage's inputs must match the vertex stage's outputs by name and type, or
 * linking fails. The explicit attribute locations are the contract with the vertex arrays: a mat4
 * fills four locations, so aModel takes 3 to 6 and aColor has to start at 7.
 */
#pragma once

namespace engine::gl_shaders {

// Lit, fogged, instanced meshes; the bend pulls vertices aside and down with the square of
// their depth in view space (the curved-world look).
inline constexpr const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec2 uBend;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    float depth = -view.z;
    view.x += uBend.x * depth * depth;
    view.y -= uBend.y * depth * depth;
    gl_Position = uProjection * view;
    vNormal = mat3(aModel) * aNormal;
    vUv = aUv;
    vColor = aColor;
    vDepth = depth;
}
)";

// The placeholder flag returns flat magenta before texture, light or fog count. Taking abs of the
// dot product lights both sides of a face alike, and a zero normal falls back to up to avoid
// dividing by zero. The value keep is the share of lit colour left after fog: in mode 1, with
// uFog.x 10, uFog.y 30 and depth 15, it is 15 / 20 = 0.75. Modes other than 1 to 3 leave it at 1,
// and alpha is never fogged.
inline constexpr const char* kSceneFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform sampler2D uTexture;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform bool uPlaceholder;
out vec4 fragColor;
void main() {
    if (uPlaceholder) { fragColor = vec4(1.0, 0.0, 1.0, 1.0); return; }
    vec4 albedo = texture(uTexture, vUv) * vColor;
    float len = length(vNormal);
    vec3 n = len > 0.0 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float diffuse = abs(dot(n, -uSunDirection));
    vec3 lit = albedo.rgb * (uAmbient + uSunColor * diffuse);
    float keep = 1.0;
    if (uFogMode == 1) keep = clamp((uFog.y - vDepth) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) keep = exp(-uFog.z * vDepth);
    if (uFogMode == 3) keep = exp(-(uFog.z * vDepth) * (uFog.z * vDepth));
    fragColor = vec4(mix(uFogColor, lit, keep), albedo.a);
}
)";

// UI quads: a texture (white for plain colour) or the glyph atlas's coverage times the colour,
// blended toward its luminance by uGrayscale.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// In coverage mode only the texel's red channel counts, and it scales alpha alone. The grey
// weights add up to 1, so white stays white at any uGrayscale.
inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uCoverage;
uniform float uGrayscale;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    vec4 color = uCoverage ? vec4(vColor.rgb, vColor.a * texel.r) : texel * vColor;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(color.rgb, vec3(grey), uGrayscale), color.a);
}
)";

}  // namespace engine::gl_shaders
