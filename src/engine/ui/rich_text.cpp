/*
 * Converts between tagged text and letters that carry their own size and colour. Each kind of tag
 * has its own stack, so sizes and colours may overlap without nesting in each other. A tag that
 * cannot be obeyed is kept as ordinary letters.
 */
#include "engine/ui/rich_text.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::size_t kLongestTag = 24;
constexpr double kLargestSize = 10000;

// The open tags of one kind, the innermost last.
template <class T>
class OpenTags {
 public:
  // A value that failed to parse leaves the stack alone, and the false result makes the tag show
  // as text.
  bool Open(std::optional<T> value) {
    if (value) values.push_back(*value);
    return value.has_value();
  }
  bool Close() {
    if (values.empty()) return false;
    values.pop_back();
    return true;
  }
  std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

 private:
  std::vector<T> values;
};

std::optional<float> ParseSize(std::string_view text) {
  const std::optional<double> size = ParseNumber(text);
  if (!size || *size <= 0 || *size > kLargestSize) return std::nullopt;
  return static_cast<float>(*size);
}

std::string Hex(Color color) {
  // Clamping first keeps every channel to two digits; 0.5 becomes 128, written 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

std::vector<RichLetter> ParseRichText(std::string_view text) {
  OpenTags<float> sizes;
  OpenTags<Color> colors;
  const auto obey = [&](std::string_view tag) {
    if (tag.starts_with("size=")) return sizes.Open(ParseSize(tag.substr(5)));
    if (tag.starts_with("color=")) return colors.Open(Color::Parse(tag.substr(6)));
    return (tag == "/size" && sizes.Close()) || (tag == "/color" && colors.Close());
  };

  const std::u32string source = DecodeUtf8(text);
  std::vector<RichLetter> letters;
  letters.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '<') {
      // Looking only a short way ahead keeps a text full of "<" from being searched to its end
      // each time. The ">" must be among these 24 letters.
      const std::u32string_view rest = std::u32string_view(source).substr(i + 1, kLongestTag);
      const std::size_t length = rest.find('>');
      if (length != rest.npos && obey(EncodeUtf8(rest.substr(0, length)))) {
        // Stops on the ">", which the loop's own step then passes: for "<size=40>" at 0 the length
        // is 7 and i becomes 8.
        i += length + 1;
        continue;
      }
    }
    letters.push_back({source[i], sizes.Innermost(), colors.Innermost()});
  }
  return letters;
}

std::string WriteRichText(const std::vector<RichLetter>& letters) {
  std::string text;
  for (auto next = letters.begin(); next != letters.end();) {
    const RichLetter& first = *next;
    std::u32string run;
    // One pair of tags serves a whole run of letters with equal size and colour. The reference to
    // the run's first letter stays put while the iterator moves on.
    for (; next != letters.end() && next->size == first.size && next->color == first.color; ++next) run += next->letter;
    std::string part = EncodeUtf8(run);
    if (first.size) part = fmt::format("<size={}>{}</size>", *first.size, part);
    if (first.color) part = fmt::format("<color={}>{}</color>", Hex(*first.color), part);
    text += part;
  }
  return text;
}

}  // namespace engine
