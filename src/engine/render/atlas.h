#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"

namespace engine {

class Picture;

// The textures of the pictures that have been drawn, premultiplied. Small pictures share pages.
class Atlas {
 public:
  struct Place {
    GLuint texture = 0;
    // A picture's own uv becomes `origin + uv * span`.
    Vec2 origin{0, 0};
    Vec2 span{1, 1};
  };

  // Each uploads the picture, or the rest of it, when it is new, which changes the bound texture.
  const Place& Find(const Picture& picture);
  // Uploads the next rows of a picture that is large enough for a texture of its own, some `texels` of them, and tells
  // whether it is all in; the part already up is lost when another picture is begun first. Smaller ones take little
  // time, and wait for their first drawing: where they lie on a shared page changes the last bit of a pixel here and
  // there, so that the order in which they are drawn must decide it, not the moment when they were decoded.
  bool TakeInIfLarge(const Picture& picture, std::int64_t texels);
  // A texture of the picture alone that repeats, top row first.
  GLuint Repeating(const Picture& picture);

  // Forgets everything once too much has piled up; what is still drawn comes back. Call between frames: it also
  // starts the count of uploaded texels afresh.
  void Trim();
  // Since the last `Trim`.
  std::int64_t UploadedTexels() const { return uploadedTexels; }

 private:
  struct Shelf {
    int y, height;
    int usedWidth = 0;
  };

  struct Page {
    glm::ivec2 size;
    gl::Texture texture{};
    std::vector<Shelf> shelves{};

    std::optional<glm::ivec2> Reserve(glm::ivec2 room);
  };

  // A picture whose rows from the top down to `nextRow` are in its place, framed and premultiplied.
  struct Arrival {
    std::uint64_t id = 0;
    Page* page = nullptr;
    glm::ivec2 at{0, 0};
    glm::ivec2 room{0, 0};
    int nextRow = 0;
  };

  std::pair<Page*, glm::ivec2> Reserve(glm::ivec2 room);
  // Reserves room for a picture that is not yet begun.
  Arrival Begin(const Picture& picture);
  // Uploads rows from `arrival.nextRow` on, and records the place once the last is in.
  void Upload(const Picture& picture, Arrival& arrival, int rows);

  std::deque<Page> pages;
  std::unordered_map<std::uint64_t, Place> places;
  std::unordered_map<std::uint64_t, gl::Texture> repeating;
  std::optional<Arrival> arriving;
  std::int64_t heldTexels = 0;
  std::int64_t uploadedTexels = 0;
};

}  // namespace engine
