/*
 * Collects quads as triangles on the CPU and draws them together. `Add` cuts a quad to the clip,
 * and `AddPolygon` turns its corners into atlas vertices and indices, grouped in runs that share a
 * texture. `Draw` uploads the lot, issues one call a run in the order of adding, and empties the
 * lists for the next round.
 */
#include "engine/render/quad_painter.h"

#include "engine/render/picture.h"
#include "engine/render/view.h"

namespace engine {
namespace {

// The locations must match the attribute numbers set in the constructor.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 place;
out vec4 tint;
void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  place = uv;
  tint = color;
})";

// The bias keeps a picture sharp until it has shrunk to nearly half its size.
constexpr const char* kFragmentShader = R"(
uniform sampler2D page;
in vec2 place;
in vec4 tint;
out vec4 result;
void main() { result = texture(page, place, -0.4) * tint; })";

using Polygon = std::vector<QuadCorner>;

// The part of `polygon` on one side of a line. `side` is 1 to keep what lies above `limit` and -1 for below.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // The last corner pairs with the first, which closes the outline.
    const QuadCorner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // One depth is negative here and the other is not, so the divisor is never zero. Keeping what
    // is below 10, an edge from 4 to 14 has depths 6 and -4, so t is 0.6 and the new corner lies
    // at 10.
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

Polygon Clipped(const Quad& quad, const Rect& rect) {
  Polygon polygon(quad.begin(), quad.end());
  // Each cut adds at most one corner to a convex shape, so a convex quad ends with eight at most.
  for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, rect.position[axis], 1), axis, rect.Max()[axis], -1);
  return polygon;
}

}  // namespace

QuadPainter::QuadPainter(Atlas& atlas, FrameStatistics& statistics)
    : atlas(atlas),
      statistics(statistics),
      plain(Picture::FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}))),
      program(kVertexShader, kFragmentShader) {
  // The vertex array records the attributes and the buffer they read from, so both are bound
  // before these are set.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  gl::SetAttributes({{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                     {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
                     {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}},
                    sizeof(Vertex));
}

void QuadPainter::Add(const Quad& quad, const Picture* picture, BlendMode blend) {
  if (std::ranges::all_of(quad, [](const QuadCorner& corner) { return corner.color.a <= 0; })) return;
  // Dereferences `clip`, so it may run only after the check of `clip` below.
  const auto isCutOff = [this](const QuadCorner& corner) { return !clip->Contains(Vec2(corner.position)); };
  const Picture& shown = picture ? *picture : *plain;
  if (clip && std::ranges::any_of(quad, isCutOff)) return AddPolygon(Clipped(quad, *clip), shown, blend);
  AddPolygon(quad, shown, blend);
}

void QuadPainter::AddPolygon(std::span<const QuadCorner> corners, const Picture& picture, BlendMode blend) {
  // Clipping leaves fewer than three corners of a quad that lies outside.
  if (corners.size() < 3) return;
  const Atlas::Place* place = atlas.Find(picture);
  if (!place) return;
  // Only the last run is compared, which keeps the painting order: textures A, B, A make three
  // runs.
  if (runs.empty() || runs.back().texture != place->texture) runs.push_back({place->texture});

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const QuadCorner& corner : corners) {
    // Maps the picture's own 0 to 1 onto its part of the page: with origin 0.25 and span 0.5, 0.5
    // stays 0.5. The blend mode goes into the color alone, so quads of different modes can share a
    // run.
    vertices.push_back({corner.position, place->origin + corner.uv * place->span,
                        gl::ToBytes(gl::Premultiplied(corner.color, blend == BlendMode::Additive))});
  }
  // A fan around the first corner, which needs a convex outline: five corners give 0 1 2, 0 2 3
  // and 0 3 4.
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    indices.insert(indices.end(), {first, first + i - 1, first + i});
    runs.back().indexCount += 3;
  }
}

void QuadPainter::Draw(const View& view) {
  if (runs.empty()) return;
  program.Use();
  program.Set("worldToClip", view.worldToClip);
  glBindVertexArray(layout);
  gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
  std::size_t offset = 0;
  for (const Run& run : runs) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    // In bytes, as OpenGL takes it: after a run of 6 indices, the next starts at 24.
    offset += run.indexCount * sizeof indices[0];
    ++statistics.drawCalls;
    statistics.triangles += run.indexCount / 3;
  }
  vertices.clear();
  indices.clear();
  runs.clear();
}

}  // namespace engine
