#include "engine/render/picture.h"

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/render/picture_decoder.h"

namespace engine {
namespace {

// The text from the value of an attribute of the SVG root on; empty when there is no such attribute.
std::string RootAttribute(std::string_view svg, const std::string& name) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) throw std::runtime_error("not an SVG picture");
  const std::string_view root = svg.substr(start, svg.find('>', start) - start);
  const std::string opening = " " + name + "=\"";
  const std::size_t at = root.find(opening);
  return at == std::string_view::npos ? "" : std::string(root.substr(at + opening.size()));
}

// Zero unless the root gives it in whole pixels.
int SvgSide(std::string_view svg, const std::string& name) {
  std::istringstream text(RootAttribute(svg, name));
  int pixels = 0;
  text >> pixels;
  return text.peek() == '"' && pixels > 0 && pixels <= Bitmap::kLongestSide ? pixels : 0;
}

// Zero unless `bytes` begin as a PNG file, whose header gives its size first.
Vec2 PngSize(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return {0, 0};
  const auto side = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value <= Bitmap::kLongestSide ? static_cast<float>(value) : 0.0f;
  };
  return {side(16), side(20)};
}

Border SvgBorder(std::string_view svg) {
  const std::string value = RootAttribute(svg, "data-border");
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
  Asset<Picture> picture(new Picture());
  picture->name = file.stem().string();
  std::string encoded = ReadFile(file);
  if (file.extension() == ".svg") {
    // The decoder would draw what there is, and not complain.
    if (!Contains(encoded, "</svg>")) throw std::runtime_error("not a whole SVG picture");
    picture->size = Vec2(SvgSide(encoded, "width"), SvgSide(encoded, "height"));
    picture->border = SvgBorder(encoded);
  } else {
    picture->size = PngSize(encoded);
  }
  if (picture->size.x == 0 || picture->size.y == 0) {
    picture->decoded = Bitmap::Decode(encoded);
    picture->size = Vec2(picture->decoded.width, picture->decoded.height);
  } else {
    picture->decoding = std::make_shared<const PictureDecoder::Decoding>(
        std::async(std::launch::deferred, Bitmap::Decode, std::move(encoded)));
    Service<PictureDecoder>().Add(picture, picture->decoding);
  }
  return picture;
}

Asset<Picture> Picture::FromBytes(std::string_view bytes) { return FromBitmap(Bitmap::Decode(bytes)); }

Asset<Picture> Picture::FromBitmap(Bitmap bitmap) {
  Asset<Picture> picture(new Picture());
  picture->size = Vec2(bitmap.width, bitmap.height);
  picture->decoded = std::move(bitmap);
  return picture;
}

const Bitmap& Picture::Pixels() const {
  if (!decoding) return decoded;
  try {
    return decoding->get();
  } catch (const std::exception& error) {
    // A picture that turns out broken is reported once and stays empty.
    Log::Escaped(error, name);
    decoding = nullptr;
    return decoded;
  }
}

}  // namespace engine
