#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// The room that a text has.
struct TextRoom {
  Vec2 size{0, 0};
  bool wrap = false;
  // The least share of their size to which the letters may shrink so as to fit.
  float leastScale = 1;

  bool operator==(const TextRoom&) const = default;
};

// All that decides where letters stand, but for the text.
struct TextSetting {
  TextRoom room;
  float fontSize = 1;
  float lineSpacing = 1;
  // 0 sets lines flush left, 1 flush right.
  float alignX = 0;

  bool operator==(const TextSetting&) const = default;
};

// A text broken into lines.
struct TextLayout {
  struct Letter {
    char32_t letter;
    // On the baseline, from the point of the block's top edge at which the lines are aligned.
    Vec2 pen;
    float size;
    std::optional<Color> color;
  };

  static TextLayout Of(std::string_view richText, const TextSetting& setting);

  // Without the blanks.
  std::vector<Letter> letters;
  Vec2 size{0, 0};
  int lineCount = 0;
  // How far the letters have shrunk.
  float scale = 1;
};

}  // namespace engine
