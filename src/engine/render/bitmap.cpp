/*
 * Turns encoded pictures into rows of RGBA pixels and back with SDL_image. Decoding reads the
 * header first, hands the bytes to the decoder of the format found there, checks the size that
 * comes out, and converts the result to RGBA before copying it. Encoding lends the pixels to a
 * surface and collects the file in a string.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/owned.h"
#include "engine/render/decodable_png.h"
#include "engine/render/picture_header.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

Surface Checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(fmt::format("unusable picture: {}", SDL_GetError()));
  return Surface(surface);
}

// An SDL write callback that finds its string in the stream's user data. SDL counts objects rather
// than bytes, so returning `count` reports a full write.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
  // Comes before the product: two sides of at most 8192 multiply to 67,108,864, which an int
  // holds, while a negative side could turn into a huge size.
  CheckSize(width, height);
  pixels.assign(static_cast<std::size_t>(width * height), fill);
}

Bitmap Bitmap::Decode(std::string_view bytes, int longestSide) {
  return Decode(bytes, PictureHeader::Read(bytes, longestSide));
}

Bitmap Bitmap::Decode(std::string_view bytes, const PictureHeader& header) {
  // The decoders make room for all that a file declares before they read a
  // pixel, and the PNG decoder reports what is broken in a line of its own that
  // names no file: it reads only what was checked.
  const std::string png = header.format == PictureFormat::Png ? DecodablePng(bytes) : std::string();
  // Only a view: the stream reads straight from `png` or the caller's bytes, so they must outlive
  // it.
  const std::string_view read = header.format == PictureFormat::Png ? png : bytes;
  const Stream stream(SDL_RWFromConstMem(read.data(), static_cast<int>(read.size())));
  Surface decoded;
  switch (header.format) {
    case PictureFormat::Png:
      decoded = Checked(IMG_LoadPNG_RW(stream.get()));
      break;
    case PictureFormat::Jpeg:
      decoded = Checked(IMG_LoadJPG_RW(stream.get()));
      break;
    case PictureFormat::Svg:
      decoded = Checked(IMG_LoadSizedSVG_RW(stream.get(), header.size.x, header.size.y));
      break;
  }
  if (decoded->w != header.size.x || decoded->h != header.size.y) {
    throw std::runtime_error(fmt::format("the picture decodes to {} x {} pixels where its header reads {} x {}",
                                         decoded->w, decoded->h, header.size.x, header.size.y));
  }
  Bitmap bitmap(decoded->w, decoded->h);
  const Surface rgba = Checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // Rows go one at a time because a surface's pitch may exceed its width in bytes. A bitmap
  // without columns has no pixel for `At` to refer to.
  for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

void Bitmap::CheckSize(double width, double height, int longestSide) {
  if (width < 0 || height < 0 || width > longestSide || height > longestSide) {
    throw std::runtime_error(
        fmt::format("a picture cannot be {} x {} pixels, as {} is the most on a side", width, height, longestSide));
  }
}

std::string Bitmap::EncodePng() const {
  const Surface view = Checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                  width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  std::string png;
  // Has no close callback, so the 0 passed to `IMG_SavePNG_RW` matters: it leaves the stream open.
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &png;
  if (IMG_SavePNG_RW(view.get(), &stream, 0) != 0) {
    throw std::runtime_error(fmt::format("cannot encode a PNG: {}", SDL_GetError()));
  }
  return png;
}

}  // namespace engine
