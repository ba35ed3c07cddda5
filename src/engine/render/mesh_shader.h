#pragma once

#include <compare>
#include <string>

namespace engine {

// The bone texture holds three texels for each bone.
inline constexpr int kBonesPerRow = 256;

// One variant of the toon shader. It lights vertices, not pixels: on models this small the two look the same, and a
// software renderer can afford only the first.
struct MeshShader {
  int bonesPerVertex = 0;
  bool isLit = true;
  bool isTextured = false;

  std::string VertexSource() const;
  std::string FragmentSource() const;

  auto operator<=>(const MeshShader&) const = default;
};

}  // namespace engine
