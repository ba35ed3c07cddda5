/*
 * Packs pictures into texture pages with mipmaps: small ones share a page, large ones get a page
 * of their own. A picture first reserves a room, stays in `arriving` while strips of its rows are
 * uploaded, and gets an entry in `places` once the last row is in. Find does all that remains in
 * one call, while MakeRoomFor and TakeIn spread the work over several. Repeating keeps separate
 * whole textures, and Trim drops everything once the texel budget is exceeded. The uploads bind
 * textures, so they need the GL context current.
 */
#include "engine/render/atlas.h"

#include "engine/core/service.h"
#include "engine/render/picture.h"
#include "engine/render/picture_decoder.h"

namespace engine {
namespace {

constexpr glm::ivec2 kPageSize{4096, 2048};
constexpr int kMostSharedArea = 512 * 512;
constexpr int kLongestSharedSide = 1024;
// 50331648 texels, counting the largest level alone. Six full-sized shared pages of 8388608 reach
// it exactly, and Trim acts only beyond it.
constexpr std::int64_t kTexelBudget = 48 << 20;

// Places are aligned to a margin and framed by it, so that no level mixes two pictures.
constexpr int WithMargins(int length) {
  return (length + Atlas::kMargin - 1) / Atlas::kMargin * Atlas::kMargin + 2 * Atlas::kMargin;
}
// Pins Atlas::kLongestSide to the longest side that still fits a Bitmap once framed, so neither
// limit can change alone.
static_assert(WithMargins(Atlas::kLongestSide) <= Bitmap::kLongestSide &&
              WithMargins(Atlas::kLongestSide + 1) > Bitmap::kLongestSide);

// Both limits apply to the room, margins included: 1024 x 256 just passes, 600 x 500 is too large
// in area.
bool IsShared(glm::ivec2 room) {
  return room.x * room.y <= kMostSharedArea && std::max(room.x, room.y) <= kLongestSharedSide;
}

// Rows from `firstRow` on of `source` premultiplied and moved in by `margin`, its edge pixels repeated outwards.
Bitmap Framed(const Bitmap& source, glm::ivec2 size, int margin, int firstRow = 0) {
  Bitmap framed(size.x, size.y);
  // Without pixels the clamps below would have an upper bound of -1, under their lower one, which
  // is undefined.
  if (source.pixels.empty()) return framed;
  for (int y = 0; y < size.y; ++y) {
    const int sourceY = std::clamp(firstRow + y - margin, 0, source.height - 1);
    for (int x = 0; x < size.x; ++x) {
      const Pixel p = source.At(std::clamp(x - margin, 0, source.width - 1), sourceY);
      // Rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
      framed.At(x, y) = {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
    }
  }
  return framed;
}

// Averages blocks of 2 x 2, the + 2 rounding to the nearest: 1, 2, 2, 2 gives 9 / 4 = 2. The
// source must be premultiplied already, or the colour of transparent pixels would bleed into their
// neighbours.
Bitmap Halved(const Bitmap& source) {
  Bitmap half(source.width / 2, source.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>((source.At(2 * x, 2 * y).*channel + source.At(2 * x + 1, 2 * y).*channel +
                                          source.At(2 * x, 2 * y + 1).*channel +
                                          source.At(2 * x + 1, 2 * y + 1).*channel + 2) /
                                         4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

void SetSampling(GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

glm::ivec2 RoomFor(int width, int height) { return {WithMargins(width), WithMargins(height)}; }

}  // namespace

// Null until the picture is decoded, so callers ask again later. A place holds only until Trim
// empties the atlas.
const Atlas::Place* Atlas::Find(const Picture& picture) {
  if (const auto known = places.find(picture.Id()); known != places.end()) return &known->second;
  if (!IsDecoded(picture)) return nullptr;
  const auto made = arriving.find(picture.Id());
  // A picture taken in part way goes on from its next row; Upload cuts the count down to the rows
  // left.
  Arrival arrival = made != arriving.end() ? arriving.extract(made).mapped() : Begin(picture);
  Upload(picture, arrival, arrival.room.y);
  return &places.at(picture.Id());
}

void Atlas::MakeRoomFor(const Picture& picture) {
  if (!HasOwnPage(picture) && !places.contains(picture.Id()) && !arriving.contains(picture.Id()))
    arriving.emplace(picture.Id(), Begin(picture));
}

// True when there is nothing more to do here, which includes a shared picture that has no room
// yet: Find will place that one.
bool Atlas::TakeIn(const Picture& picture, std::int64_t texels) {
  if (places.contains(picture.Id())) return true;
  auto made = arriving.find(picture.Id());
  if (made == arriving.end()) {
    // Only a picture with a page of its own may take its room now.
    if (!HasOwnPage(picture)) return true;
    made = arriving.emplace(picture.Id(), Begin(picture)).first;
  }
  Arrival& arrival = made->second;
  // Whole rows of the smallest level, so that each level's part is what halving the whole picture would give.
  const auto rows = static_cast<int>(std::max<std::int64_t>(texels / arrival.room.x / kMargin, 1) * kMargin);
  // Even a budget of zero texels uploads kMargin rows, so repeated calls come to an end.
  Upload(picture, arrival, rows);
  if (arrival.nextRow < arrival.room.y) return false;
  arriving.erase(made);
  return true;
}

bool Atlas::HasOwnPage(const Picture& picture) {
  const Vec2 size = picture.Size();
  return !IsShared(RoomFor(static_cast<int>(size.x), static_cast<int>(size.y)));
}

// Adds an empty shared page once the newest is over three quarters taken, so that a later Reserve
// need not allocate one. Does nothing before the first shared page exists.
void Atlas::KeepRoomAhead() {
  const auto last = std::ranges::find_if(pages.rbegin(), pages.rend(), &Page::isShared);
  if (last != pages.rend() && last->takenArea > std::int64_t{last->size.x} * last->size.y * 3 / 4)
    AddPage({0, 0}, true);
}

Atlas::Arrival Atlas::Begin(const Picture& picture) {
  const Vec2 size = picture.Size();
  const glm::ivec2 room = RoomFor(static_cast<int>(size.x), static_cast<int>(size.y));
  const auto [page, at] = Reserve(room);
  return {page, at, room};
}

void Atlas::Upload(const Picture& picture, Arrival& arrival, int rows) {
  const Bitmap& pixels = picture.Pixels();
  const Vec2 size = picture.Size();
  const int firstRow = arrival.nextRow;
  rows = std::min(rows, arrival.room.y - firstRow);
  Bitmap image = Framed(pixels, {arrival.room.x, rows}, kMargin, firstRow);
  glBindTexture(GL_TEXTURE_2D, arrival.page->texture);
  // The shifts are exact only while the room's corner and `firstRow` are multiples of the smallest
  // level's texel size; rooms and strips in steps of kMargin keep them so.
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) image = Halved(image);
    glTexSubImage2D(GL_TEXTURE_2D, level, arrival.at.x >> level, (arrival.at.y + firstRow) >> level, image.width,
                    image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  }
  uploadedTexels += std::int64_t{arrival.room.x} * rows;
  arrival.nextRow += rows;
  // No place is entered before the last row, so Find never returns a half-filled room.
  if (arrival.nextRow < arrival.room.y) return;
  // Rows are stored top first, while a picture's uv rises from its bottom.
  const Vec2 pageSize(arrival.page->size);
  places[picture.Id()] = {arrival.page->texture, (Vec2(arrival.at + kMargin) + Vec2(0, size.y)) / pageSize,
                          Vec2(size.x, -size.y) / pageSize};
}

// Not a plain query: each miss counts as a waiting picture and asks the decoder to hurry.
bool Atlas::IsDecoded(const Picture& picture) {
  if (picture.IsDecoded()) return true;
  ++waitingPictures;
  Service<PictureDecoder>().Hasten(picture);
  return false;
}

// GL_REPEAT wraps a whole texture, never a part of a page, so these pictures are stored apart,
// without margins. Returns 0 until decoded.
GLuint Atlas::Repeating(const Picture& picture) {
  if (!IsDecoded(picture)) return 0;
  const auto [entry, isNew] = repeating.try_emplace(picture.Id());
  if (!isNew) return entry->second;
  const Bitmap& pixels = picture.Pixels();
  const Bitmap image = Framed(pixels, {pixels.width, pixels.height}, 0);
  glBindTexture(GL_TEXTURE_2D, entry->second);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(GL_REPEAT);
  heldTexels += std::ssize(image.pixels);
  uploadedTexels += std::ssize(image.pixels);
  return entry->second;
}

void Atlas::Trim() {
  // Pages, arrivals and repeating textures all go at once, so places and texture names handed out
  // earlier must not be used after this.
  if (heldTexels > kTexelBudget) *this = {};
  uploadedTexels = 0;
  waitingPictures = 0;
}

std::pair<Atlas::Page*, glm::ivec2> Atlas::Reserve(glm::ivec2 room) {
  const bool isShared = IsShared(room);
  if (isShared) {
    for (Page& page : pages) {
      if (const auto at = page.Reserve(room)) return {&page, *at};
    }
  }
  Page& page = AddPage(room, isShared);
  // Read unchecked, since a new page must have space: one of its own is exactly the room's size.
  return {&page, *page.Reserve(room)};
}

Atlas::Page& Atlas::AddPage(glm::ivec2 room, bool isShared) {
  GLint longestSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
  // Arrivals hold pointers to pages, so adding one must not move the others.
  Page& page = pages.emplace_back(isShared ? glm::min(kPageSize, longestSide) : room, isShared);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, page.size.x, page.size.y);
  SetSampling(GL_CLAMP_TO_EDGE);
  heldTexels += page.size.x * page.size.y;
  return page;
}

// The skyline lists spans from left to right, each with the first free row below what is taken.
// The room goes where its top row is smallest, the leftmost on a tie. With spans (x 0, y 64, width
// 128) and (128, 0, 3968), a room of 100 x 64 lands at (128, 0), leaving (0, 64, 228) and (228, 0,
// 3868).
std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 room) {
  std::optional<glm::ivec2> best;
  for (auto first = skyline.begin(); first != skyline.end() && first->x + room.x <= size.x; ++first) {
    int y = 0;
    // The room must clear the deepest span it crosses; gaps over shallower ones are lost, and
    // `takenArea` does not count them.
    for (auto span = first; span != skyline.end() && span->x < first->x + room.x; ++span) y = std::max(y, span->y);
    if (y + room.y <= size.y && (!best || y < best->y)) best = glm::ivec2(first->x, y);
  }
  if (!best) return std::nullopt;
  // The spans that the room lies under give way to it, in part or whole.
  const int left = best->x, right = best->x + room.x;
  std::vector<Span> next;
  for (const Span& span : skyline) {
    if (span.x < left) next.push_back({span.x, span.y, std::min(span.width, left - span.x)});
    if (span.x <= left && span.x + span.width > left) next.push_back({left, best->y + room.y, room.x});
    if (span.x + span.width > right) {
      const int from = std::max(span.x, right);
      next.push_back({from, span.y, span.x + span.width - from});
    }
  }
  skyline.clear();
  for (const Span& span : next) {
    // Joins neighbours of equal height, or wide free stretches would stay split and the list would
    // keep growing.
    if (!skyline.empty() && skyline.back().y == span.y) {
      skyline.back().width += span.width;
    } else {
      skyline.push_back(span);
    }
  }
  takenArea += std::int64_t{room.x} * room.y;
  return best;
}

}  // namespace engine
