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

  // Both upload the picture when it is new, which changes the bound texture.
  const Place& Find(const Picture& picture);
  // Uploads a picture now that is large enough for a texture of its own. Smaller ones take little time, and wait for
  // their first drawing: where they lie on a shared page changes the last bit of a pixel here and there, so that the
  // order in which they are drawn must decide it, not the moment when they were decoded.
  void TakeInIfLarge(const Picture& picture);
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

  std::pair<Page*, glm::ivec2> Reserve(glm::ivec2 room);

  std::deque<Page> pages;
  std::unordered_map<std::uint64_t, Place> places;
  std::unordered_map<std::uint64_t, gl::Texture> repeating;
  std::int64_t heldTexels = 0;
  std::int64_t uploadedTexels = 0;
};

}  // namespace engine
