#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A letter with what the tags around it say.
struct RichLetter {
  char32_t letter = 0;
  std::optional<float> size;
  std::optional<Color> color;
};

// Reads <size=N> and <color=#hex> with their closing tags, which may nest. Anything else is text.
std::vector<RichLetter> ParseRichText(std::string_view text);

// Text that parses back to the same letters.
std::string WriteRichText(const std::vector<RichLetter>& letters);

}  // namespace engine
