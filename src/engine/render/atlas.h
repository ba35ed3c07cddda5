#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

namespace engine {

class Picture;

// The textures of the pictures that have been drawn, premultiplied. Small pictures share pages.
class Atlas {
 public:
  // Mipmap levels, and the pixels round each picture, one texel of the smallest level, that keep each level's pictures
  // apart.
  static constexpr int kLevels = 3;
  static constexpr int kMargin = 1 << (kLevels - 1);
  // The longest side of a picture that a page can hold with its margins; no picture with a longer side is loaded.
  static constexpr int kLongestSide = Bitmap::kLongestSide / kMargin * kMargin - 2 * kMargin;

  struct Place {
    GLuint texture = 0;
    // A picture's own uv becomes `origin + uv * span`.
    Vec2 origin{0, 0};
    Vec2 span{1, 1};
  };

  // Uploads the picture, or the rest of it, when it is new, which changes the bound texture. Null for a picture that
  // is not decoded yet, which waits rather than the frame.
  const Place* Find(const Picture& picture);
  // Makes room on a shared page for a small picture ahead of its first drawing, from its size alone. Where a picture
  // lies on a shared page changes the last bit of a pixel here and there, so rooms are made in the order that pictures
  // are loaded, never in that of their decoding; one that has none when it is first drawn gets it then. One that
  // has a page of its own gets it when it begins to go in.
  void MakeRoomFor(const Picture& picture);
  // Uploads the next rows of a decoded picture that has room, or that has a page of its own, some
  // `texels` of them, and tells whether there is nothing left to upload ahead of its drawing.
  bool TakeIn(const Picture& picture, std::int64_t texels);
  // Whether a picture gets a page, a texture, of its own, as it is too large to share one. Such pictures take longest
  // to upload.
  static bool HasOwnPage(const Picture& picture);
  // Starts another shared page once three quarters of the last are taken. Pages take long to make in software, so call
  // this in a frame that loads pictures rather than in one that first shows them.
  void KeepRoomAhead();
  // A texture of the picture alone that repeats, top row first; none for a picture that is not decoded yet.
  GLuint Repeating(const Picture& picture);

  // Forgets everything once too much has piled up; what is still drawn comes back. Call between frames: it also
  // starts the count of uploaded texels afresh.
  void Trim();
  // Since the last `Trim`.
  std::int64_t UploadedTexels() const { return uploadedTexels; }
  // Those that `Find` and `Repeating` found not decoded since the last `Trim`.
  int WaitingPictures() const { return waitingPictures; }

 private:
  // Columns from `x` on, `width` wide, taken from the top down to `y`.
  struct Span {
    int x, y, width;
  };

  struct Page {
    glm::ivec2 size;
    bool isShared;
    gl::Texture texture{};
    // Left to right, across the whole page.
    std::vector<Span> skyline{{0, 0, size.x}};
    std::int64_t takenArea = 0;

    // The free place nearest the top, the leftmost of those, as rooms pile up from the top down.
    std::optional<glm::ivec2> Reserve(glm::ivec2 room);
  };

  // A picture whose rows from the top down to `nextRow` are in its place, framed and premultiplied.
  struct Arrival {
    Page* page = nullptr;
    glm::ivec2 at{0, 0};
    glm::ivec2 room{0, 0};
    int nextRow = 0;
  };

  std::pair<Page*, glm::ivec2> Reserve(glm::ivec2 room);
  // Of the size that `room` needs, or of the size of every shared page.
  Page& AddPage(glm::ivec2 room, bool isShared);
  // Reserves room for a picture of the size it tells, which need not be decoded yet.
  Arrival Begin(const Picture& picture);
  // Counts one that is not as waiting, and puts its decoding ahead of the others.
  bool IsDecoded(const Picture& picture);
  // Uploads rows from `arrival.nextRow` on, and records the place once the last is in.
  void Upload(const Picture& picture, Arrival& arrival, int rows);

  std::deque<Page> pages;
  std::unordered_map<std::uint64_t, Place> places;
  std::unordered_map<std::uint64_t, gl::Texture> repeating;
  // The pictures that have room but are not all in.
  std::unordered_map<std::uint64_t, Arrival> arriving;
  std::int64_t heldTexels = 0;
  std::int64_t uploadedTexels = 0;
  int waitingPictures = 0;
};

}  // namespace engine
