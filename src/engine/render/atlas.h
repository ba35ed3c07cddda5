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
  // A texture of the picture alone that repeats, top row first.
  GLuint Repeating(const Picture& picture);

  // Forgets everything once too much has piled up; what is still drawn comes back. Call between frames.
  void Trim();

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
};

}  // namespace engine
