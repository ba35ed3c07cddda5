#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/content/assets.h"
#include "engine/core/math.h"

namespace engine {

class Picture;

// A letter in white. Without a picture there is nothing to see.
struct Glyph {
  Asset<Picture> picture;
  // From the pen's place on the baseline, in ems.
  Rect area;
};

// The interface's typeface, and those that stand in for the letters it lacks. Lengths are in ems, and the measures
// do not depend on how large a letter is drawn.
class Fonts {
 public:
  static constexpr float kAscent = 0.93f;
  static constexpr float kDescent = 0.24f;

  static Fonts& Get();

  Fonts();
  ~Fonts();

  // Whether any of the typefaces has it.
  bool Has(char32_t letter) { return MetricsOf(letter).isKnown; }
  float Advance(char32_t letter) { return MetricsOf(letter).advance; }
  float Kerning(char32_t left, char32_t right);
  // Fine enough for an em of `pixels` on the screen, and thickened all round by `outline`.
  const Glyph& GlyphOf(char32_t letter, float pixels, float outline);

 private:
  class Face;
  struct Metrics {
    Face* face = nullptr;
    float advance = 0;
    bool isKnown = false;
  };

  const Metrics& MetricsOf(char32_t letter);

  std::vector<std::unique_ptr<Face>> faces;
  std::unordered_map<char32_t, Metrics> metrics;
  // By letter, pixels to the em, and half pixels of outline.
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
};

}  // namespace engine
