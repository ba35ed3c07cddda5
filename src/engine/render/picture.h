#pragma once

#include <future>
#include <string>

#include "engine/content/assets.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// The margins of a nine-sliced picture that do not stretch, in pixels.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Border&) const = default;
};

// An image that can be drawn. It never changes. A file must tell its size ahead of its pixels; it is then decoded in
// the background, and draws nothing until it is. One that tells a side longer than the atlas holds is refused as it
// loads.
class Picture {
 public:
  static constexpr const char* kExtensions[] = {".png", ".svg"};
  static Asset<Picture> Load(const std::filesystem::path& file);
  // The same for a file's bytes from elsewhere, `file` naming it in what is logged.
  static Asset<Picture> FromEncoded(std::string encoded, std::string name, std::string file);
  // Decodes at once, on this thread. Throws when `bytes` are not an image, or one too large.
  static Asset<Picture> FromBytes(std::string_view bytes);
  static Asset<Picture> FromBitmap(Bitmap bitmap);

  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The file's name without its extension.
  const std::string& Name() const { return name; }
  // In pixels.
  Vec2 Size() const { return size; }
  // From an SVG root's data-border="left top right bottom"; all zero without one.
  const Border& GetBorder() const { return border; }
  // Whether its pixels are there, or it has turned out broken; what draws it asks this first, and never waits.
  bool IsDecoded() const;
  // Empty for a picture that turns out broken, which is logged once with the file's name. Waits for its decoding, or
  // decodes it on this thread where no other has begun, for what needs the pixels at once.
  const Bitmap& Pixels() const;
  // Decodes the picture on this thread, unless another has begun, and waits for it. Throws, naming the file, when it
  // turns out broken.
  void Decode() const;
  // Never reused.
  std::uint64_t Id() const { return id; }

 private:
  Picture();

  std::uint64_t id;
  std::string name;
  // As the content folder names it, for what is logged.
  std::string file;
  Vec2 size{0, 0};
  Border border;
  // Null for a picture that was decoded at once, or has turned out broken.
  mutable std::shared_ptr<const std::shared_future<Bitmap>> decoding;
  Bitmap decoded;
};

}  // namespace engine
