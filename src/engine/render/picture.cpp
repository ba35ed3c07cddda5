/*
 * Makes pictures from files, encoded bytes or ready bitmaps. An encoded one has its header read at
 * once, for its size and border, while its pixels wait in a deferred future shared with
 * `PictureDecoder`. Whichever thread first waits on that future does the decoding; `Pixels` and
 * `Decode` differ only in how they report a failure.
 */
#include "engine/render/picture.h"

#include <atomic>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/content/content_node.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/render/atlas.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/picture_header.h"

namespace engine {
namespace {

// As the content folder names it, when it lies there.
std::string ContentName(const std::filesystem::path& file) {
  const std::filesystem::path inside = file.lexically_relative(Content::Folder());
  // With content in /game/content, /game/content/ui/a.png becomes ui/a.png; /game/b.png would
  // become ../b.png, so it keeps its full path.
  return inside.empty() || *inside.begin() == ".." ? file.string() : inside.generic_string();
}

Border SvgBorder(const PictureHeader& header) {
  const std::string value(header.Attribute("data-border"));
  Border border;
  std::istringstream text(value);
  if (!value.empty() && !(text >> border.left >> border.top >> border.right >> border.bottom)) {
    throw std::runtime_error("data-border needs four numbers: left, top, right and bottom");
  }
  return border;
}

}  // namespace

Picture::Picture() {
  static std::atomic<std::uint64_t> lastId = 0;
  id = ++lastId;
}

Asset<Picture> Picture::Load(const std::filesystem::path& file) {
  return FromEncoded(ReadFile(file), file.stem().string(), ContentName(file));
}

Asset<Picture> Picture::FromEncoded(std::string encoded, std::string name, std::string file) {
  Asset<Picture> picture(new Picture());
  picture->name = std::move(name);
  picture->file = std::move(file);
  // Has to come before `encoded` is moved into the task below. The header keeps its own copies of
  // the attributes.
  const PictureHeader header = PictureHeader::Read(encoded, Atlas::kLongestSide);
  if (header.format == PictureFormat::Svg) {
    // The decoder would draw what there is, and not complain.
    if (!Contains(encoded, "</svg>")) throw std::runtime_error("not a whole SVG picture");
    picture->border = SvgBorder(header);
  }
  picture->size = Vec2(header.size);
  // The decoder gets only a weak pointer to this, so a picture dropped before its turn is never
  // decoded.
  picture->decoding = std::make_shared<const PictureDecoder::Decoding>(std::async(
      std::launch::deferred, [header, encoded = std::move(encoded)] { return Bitmap::Decode(encoded, header); }));
  // Comes after the size is set, since `Add` reads it to choose the thread.
  Service<PictureDecoder>().Add(picture, picture->decoding);
  return picture;
}

Asset<Picture> Picture::FromBytes(std::string_view bytes) {
  return FromBitmap(Bitmap::Decode(bytes, Atlas::kLongestSide));
}

Asset<Picture> Picture::FromBitmap(Bitmap bitmap) {
  Asset<Picture> picture(new Picture());
  picture->size = Vec2(bitmap.width, bitmap.height);
  picture->decoded = std::move(bitmap);
  return picture;
}

bool Picture::IsDecoded() const {
  // A deferred future that nobody has begun reports `deferred` here, without being run, and so
  // counts as not decoded.
  return !decoding || decoding->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Bitmap& Picture::Pixels() const {
  if (!decoding) return decoded;
  try {
    return decoding->get();
  } catch (const std::exception& error) {
    Log::Escaped(error, file);
    // The future would throw again at each call; without it, later calls return the empty bitmap
    // and log nothing.
    decoding = nullptr;
    return decoded;
  }
}

void Picture::Decode() const try {
  if (decoding) decoding->get();
} catch (const std::exception& error) {
  throw ContentError(file + ": " + error.what());
}

}  // namespace engine
