#include "engine/ui/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/service.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

// Fontconfig patterns, in order of preference. The last only saves a system that lacks the first.
constexpr const char* kTypefaces[] = {"Roboto:style=Black:slant=roman", "WenQuanYi Micro Hei",
                                      "DejaVu Sans:style=Bold"};

// Large, because the library gives measures in whole pixels.
constexpr int kMeasuringSize = 1024;
// Letters fall between pixels, where a picture a little finer than the screen stays sharp.
// From 1.4 times finer on, the renderer would read its halved copy instead.
constexpr float kOversampling = 1.2f;
constexpr float kSizesPerOctave = 3;
constexpr float kSmallestRaster = 12;
constexpr float kLargestRaster = 256;
constexpr float kWidestOutline = 0.5f;
// The stand-in typefaces are far lighter than the first, and would drown in their outlines.
constexpr float kStandInThickening = 0.018f;

struct FontFile {
  std::string path;
  int index = 0;
};

// Lists instead of matching, since a match puts another family in the place of a missing one.
std::vector<FontFile> FindFontFiles() {
  std::vector<FontFile> files;
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  for (const char* name : kTypefaces) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), pattern.get(), wanted.get()));
    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
      continue;
    FontFile& file = files.emplace_back(FontFile{reinterpret_cast<const char*>(path)});
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
  }
  return files;
}

// One of a few fixed sizes, so that resizing the window cannot make glyphs without end.
int RasterSize(float pixels) {
  const float wanted = std::min(std::max(kSmallestRaster, pixels * kOversampling), kLargestRaster);
  return static_cast<int>(std::lround(std::exp2(std::round(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave)));
}

// Stamps a soft disc on every pixel of the shape's edge. The bitmap has more than `radius` of room all round.
Bitmap Thicken(const Bitmap& shape, float radius) {
  Bitmap thick = shape;
  const int reach = static_cast<int>(std::ceil(radius));
  for (int y = reach; y < shape.height - reach; ++y) {
    for (int x = reach; x < shape.width - reach; ++x) {
      const int alpha = shape.At(x, y).a;
      if (alpha == 0) continue;
      const int least =
          std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a});
      if (least == 255) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          std::uint8_t& target = thick.At(x + dx, y + dy).a;
          if (target == 255) continue;
          const float cover = Clamp01(radius + alpha / 255.0f - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
          target = std::max(target, static_cast<std::uint8_t>(cover * 255));
        }
      }
    }
  }
  return thick;
}

}  // namespace

class Fonts::Face {
 public:
  explicit Face(FontFile file) : file(std::move(file)) {}

  bool Has(char32_t letter) { return Open(measuring) && TTF_GlyphIsProvided32(measuring.get(), letter); }

  float Advance(char32_t letter) {
    int advance = 0;
    if (Open(measuring)) TTF_GlyphMetrics32(measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  float Kerning(char32_t left, char32_t right) {
    if (!Open(measuring)) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring.get(), left, right)) / kMeasuringSize;
  }

  Glyph Draw(char32_t letter, int size, float outline) {
    if (!Open(drawing) || TTF_SetFontSize(drawing.get(), size) != 0) return {};
    const Owned<SDL_Surface, SDL_FreeSurface> line(
        TTF_RenderGlyph32_Blended(drawing.get(), letter, {255, 255, 255, 255}));
    if (!line) return {};
    const auto alphaAt = [&](int x, int y) {
      return static_cast<std::uint8_t>(static_cast<const Uint32*>(line->pixels)[y * line->pitch / 4 + x] >> 24);
    };

    glm::ivec2 min(line->w, line->h), max(-1);
    for (int y = 0; y < line->h; ++y) {
      for (int x = 0; x < line->w; ++x) {
        if (alphaAt(x, y) == 0) continue;
        min = glm::min(min, {x, y});
        max = glm::max(max, {x, y});
      }
    }
    if (max.x < 0) return {};

    const int padding = static_cast<int>(std::ceil(outline)) + 1;
    Bitmap bitmap(max.x - min.x + 1 + 2 * padding, max.y - min.y + 1 + 2 * padding, {255, 255, 255, 0});
    for (int y = min.y; y <= max.y; ++y) {
      for (int x = min.x; x <= max.x; ++x) bitmap.At(x - min.x + padding, y - min.y + padding).a = alphaAt(x, y);
    }

    const glm::ivec2 pen = PenInLine(letter);
    const Vec2 corner(min.x - padding - pen.x, pen.y - (max.y + 1 + padding));
    const Rect area{corner / static_cast<float>(size), Vec2(bitmap.width, bitmap.height) / static_cast<float>(size)};
    return {Picture::FromBitmap(outline > 0 ? Thicken(bitmap, outline) : std::move(bitmap)), area};
  }

 private:
  using Font = Owned<TTF_Font, TTF_CloseFont>;

  // The library widens its picture of a line for a letter that reaches left of the pen or above the ascent.
  glm::ivec2 PenInLine(char32_t letter) const {
    int left = 0, top = 0;
    TTF_GlyphMetrics32(drawing.get(), letter, &left, nullptr, nullptr, &top, nullptr);
    return {std::max(0, -left), std::max(TTF_FontAscent(drawing.get()), top)};
  }

  bool Open(Font& font) const {
    if (font) return true;
    font.reset(TTF_OpenFontIndex(file.path.c_str(), kMeasuringSize, file.index));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font != nullptr;
  }

  FontFile file;
  Font measuring;
  Font drawing;
};

Fonts& Fonts::Get() { return Service<Fonts>(); }

Fonts::Fonts() {
  static const std::vector<FontFile> files = FindFontFiles();
  TTF_Init();
  if (files.empty()) Log::Error("No text can be shown: the typeface Roboto is not installed");
  for (const FontFile& file : files) faces.push_back(std::make_unique<Face>(file));
}

Fonts::~Fonts() {
  faces.clear();
  TTF_Quit();
}

float Fonts::Kerning(char32_t left, char32_t right) {
  Face* face = MetricsOf(left).face;
  return face && face == MetricsOf(right).face ? face->Kerning(left, right) : 0;
}

const Glyph& Fonts::GlyphOf(char32_t letter, float pixels, float outline) {
  const int size = RasterSize(pixels);
  const int halfPixels = Saturate(std::round(std::clamp(outline, 0.0f, kWidestOutline) * static_cast<float>(size) * 2));
  const auto [entry, isNew] = glyphs.try_emplace({letter, size, halfPixels});
  if (!isNew) return entry->second;
  Face* face = MetricsOf(letter).face;
  if (!face) return entry->second;
  const float thickening = face == faces.front().get() ? 0 : kStandInThickening * static_cast<float>(size);
  return entry->second = face->Draw(letter, size, static_cast<float>(halfPixels) / 2 + thickening);
}

const Fonts::Metrics& Fonts::MetricsOf(char32_t letter) {
  const auto [entry, isNew] = metrics.try_emplace(letter);
  if (!isNew || faces.empty()) return entry->second;
  const auto found = std::ranges::find_if(faces, [letter](const auto& face) { return face->Has(letter); });
  Face& face = found != faces.end() ? **found : *faces.front();
  return entry->second = {&face, face.Advance(letter), found != faces.end()};
}

}  // namespace engine
