/*
 * Builds the GLSL for each variant of the mesh shader by putting a block of #defines before fixed
 * source text. The vertex stage places, lights and tints each vertex, and the fragment stage only
 * passes on that colour or multiplies it by the picture. Both stages get the same switches, so
 * their inputs and outputs match.
 */
#include "engine/render/mesh_shader.h"

#include <fmt/core.h>

namespace engine {
namespace {

// Each mat3x4 holds the three rows of an affine transform as its columns, hence vector times
// matrix, not the reverse. Bone turns a joint scaled to 0..1 back into an index: firstBone 250 and
// joint 10/255 give 260, which is row 1, texels 12 to 14. The mask needs BONES_PER_ROW to be a
// power of two.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
layout(location = 6) in mat3x4 instanceToWorld;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 glow;
layout(location = 11) in float firstBone;

uniform mat4 worldToClip;
uniform highp sampler2D bones;
uniform vec3 toSun, toEye, sun, ambient;
uniform vec2 textureOffset;

out vec4 shade;
#if TEXTURED
out vec2 place;
#endif

mat3x4 Bone(float joint) {
  int index = int(firstBone + joint * 255.0 + 0.5);
  ivec2 at = ivec2((index & (BONES_PER_ROW - 1)) * 3, index / BONES_PER_ROW);
  return mat3x4(texelFetch(bones, at, 0), texelFetch(bones, at + ivec2(1, 0), 0), texelFetch(bones, at + ivec2(2, 0), 0));
}

// Shade, half light and full light with soft steps between, and a pale rim along the upper outline.
vec3 Toon(vec3 paint, vec3 n) {
  float facing = dot(n, toSun);
  float light = 0.5 * smoothstep(-0.25, 0.1, facing) + 0.5 * smoothstep(0.42, 0.72, facing);
  vec3 lit = paint * (ambient * (1.0 + 0.1 * min(n.y, 0.0)) + sun * light);
  float rim = smoothstep(0.5, 0.95, 1.0 - dot(n, toEye)) * smoothstep(-0.3, 0.4, n.y);
  float gleam = smoothstep(0.9, 0.99, facing);
  return lit + (ambient + sun - lit) * (0.2 * rim + 0.16 * gleam);
}

void main() {
#if BONES == 0
  mat3x4 toWorld = instanceToWorld;
#elif BONES == 1
  mat3x4 toWorld = Bone(joints.x);
#else
  mat3x4 toWorld = Bone(joints.x) * weights.x + Bone(joints.y) * weights.y + Bone(joints.z) * weights.z +
                   Bone(joints.w) * weights.w;
#endif
  gl_Position = worldToClip * vec4(vec4(position, 1.0) * toWorld, 1.0);

  vec3 paint = color.rgb;
#if LIT
  paint = Toon(paint, normalize(vec4(normal, 0.0) * toWorld));
#endif
  // The glow's alpha says whether the vertices' own alpha counts.
  shade = vec4(min(paint * tint.rgb + glow.rgb, 1.0), tint.a) * mix(1.0, color.a, glow.a);
#if TEXTURED
  place = uv + textureOffset;
#endif
})";

constexpr const char* kFragmentShader = R"(
in vec4 shade;
out vec4 result;
#if TEXTURED
uniform sampler2D picture;
in vec2 place;
void main() { result = shade * texture(picture, place); }
#else
void main() { result = shade; }
#endif
)";

// Bools go through {:d} to come out as 0 or 1, which #if can test. A bonesPerVertex other than 0
// or 1 selects the blend of four.
std::string Switches(const MeshShader& shader) {
  return fmt::format("#define BONES {}\n#define LIT {:d}\n#define TEXTURED {:d}\n#define BONES_PER_ROW {}\n",
                     shader.bonesPerVertex, shader.isLit, shader.isTextured, kBonesPerRow);
}

}  // namespace

std::string MeshShader::VertexSource() const { return Switches(*this) + kVertexShader; }
std::string MeshShader::FragmentSource() const { return Switches(*this) + kFragmentShader; }

}  // namespace engine
