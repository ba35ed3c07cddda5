/*
 * Turns rich text into placed letters. The text is measured once into pieces that know their
 * advance and whether a line may start at them. Line breaking then runs over those pieces for each
 * scale tried in the search for a fit, and once more for the scale chosen. Widths and baselines
 * stay in unshrunk units until the very end, where positions and sizes are multiplied by the
 * scale.
 */
#include "engine/ui/text_layout.h"

#include <span>

#include "engine/ui/fonts.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

// Text measured to fit a rectangle must still fit it after rounding.
constexpr float kSlack = 0.01f;
// Each step halves the range. Between 0.25 and 1, seven steps leave a gap of 0.75 / 128, about
// 0.006.
constexpr int kShrinkSteps = 7;

// A letter at its unshrunk size.
struct Piece {
  RichLetter rich;
  float size;
  float advance;
  bool mayStartLine;
};

struct Line {
  std::span<const Piece> pieces;
  float width = 0;
  // Of its largest letter.
  float size = 0;
  // Below the top of the block.
  float baseline = 0;
};

struct Block {
  std::vector<Line> lines;
  Vec2 size{0, 0};
  bool splitsWord = false;
};

bool IsBlank(char32_t letter) { return letter <= ' ' || letter == U'\u3000'; }

// Chinese and Japanese break between any two letters. Korean has blanks, and breaks at those.
bool IsIdeographic(char32_t letter) {
  return (letter >= 0x2E80 && letter <= 0x9FFF) || (letter >= 0xF900 && letter <= 0xFAFF) ||
         (letter >= 0xFF00 && letter <= 0xFFEF) || (letter >= 0x20000 && letter <= 0x3FFFF);
}

// No break comes before a blank, only after it, so blanks gather at the end of a line, where
// AddLine trims them. In "a b" the one break is before the b.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"!?.,:;)]%、。，．！？：；）」』】》〉ー…ゃゅょっャュョッァィゥェォ";
  constexpr std::u32string_view kNeverLast = U"([（「『【《〈";
  if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return IsBlank(before) || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<Piece> Measure(std::string_view richText, float fontSize) {
  Fonts& fonts = Fonts::Get();
  std::vector<Piece> pieces;
  for (const RichLetter& rich : ParseRichText(richText)) {
    if (rich.letter == '\r') continue;
    const float size = rich.size.value_or(fontSize);
    bool mayStartLine = false;
    if (!pieces.empty()) {
      Piece& previous = pieces.back();
      previous.advance += fonts.Kerning(previous.rich.letter, rich.letter) * previous.size;
      mayStartLine = MayBreakBetween(previous.rich.letter, rich.letter);
    }
    // Control characters such as a newline are measured as a space.
    pieces.push_back({rich, size, fonts.Advance(std::max(rich.letter, U' ')) * size, mayStartLine});
  }
  return pieces;
}

void AddLine(Block& block, std::span<const Piece> pieces, const TextSetting& setting) {
  while (!pieces.empty() && IsBlank(pieces.back().rich.letter)) pieces = pieces.first(pieces.size() - 1);
  // A line with no visible letters takes the font size, so that an empty line still has height.
  Line line{pieces, 0, pieces.empty() ? setting.fontSize : 0};
  for (const Piece& piece : pieces) {
    line.width += piece.advance;
    line.size = std::max(line.size, piece.size);
  }
  line.baseline = block.size.y + line.size * Fonts::kAscent;
  // Spacing scales the distance between baselines. With the last one at 10 and the next due at 22,
  // a spacing of 0.5 puts it at 16.
  if (!block.lines.empty()) line.baseline = Lerp(block.lines.back().baseline, line.baseline, setting.lineSpacing);
  block.size = {std::max(block.size.x, line.width), line.baseline + line.size * Fonts::kDescent};
  block.lines.push_back(line);
}

// Shrinking the letters is the same as widening the room, so the block stays at the unshrunk size.
Block BreakLines(std::span<const Piece> pieces, const TextSetting& setting, float scale) {
  // A room 100 wide at scale 0.5 holds about 200 units of unshrunk letters.
  const float limit = setting.room.wrap ? (setting.room.size.x + kSlack) / scale : HUGE_VALF;
  Block block;
  std::size_t start = 0, lastBreak = 0, next = 0;
  float width = 0;
  const auto endLineAt = [&](std::size_t end) {
    AddLine(block, pieces.subspan(start, end - start), setting);
    // Moves `next` back to the break, so that letters carried over are measured again as part of
    // the new line.
    start = lastBreak = next = end;
    width = 0;
  };
  while (next < pieces.size()) {
    const Piece& piece = pieces[next];
    if (piece.mayStartLine) lastBreak = next;
    width += piece.advance;
    if (piece.rich.letter == '\n') {
      // The newline belongs to the line it ends and is trimmed there as a blank.
      endLineAt(next + 1);
    } else if (width > limit && next > start && !IsBlank(piece.rich.letter)) {
      // No break was found since the line began, so the word itself is cut. The test `next >
      // start` above keeps at least one letter on each line; without it a letter wider than the
      // room would loop forever.
      block.splitsWord |= lastBreak == start;
      endLineAt(lastBreak > start ? lastBreak : next);
    } else {
      ++next;
    }
  }
  // Also adds the empty line after a final newline, so "a\n" has two lines. An empty text has
  // none.
  if (!pieces.empty()) endLineAt(pieces.size());
  return block;
}

float LargestFittingScale(std::span<const Piece> pieces, const TextSetting& setting) {
  const auto fits = [&](float scale) {
    const Block block = BreakLines(pieces, setting, scale);
    const Vec2 excess = block.size * scale - setting.room.size;
    return !block.splitsWord && excess.x <= kSlack && excess.y <= kSlack;
  };
  if (setting.room.leastScale >= 1 || fits(1)) return 1;
  // The least scale is not tested. If no larger one tried fits, it is the result and the text may
  // overflow.
  float small = setting.room.leastScale, large = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view richText, const TextSetting& setting) {
  const std::vector<Piece> pieces = Measure(richText, setting.fontSize);
  const float scale = LargestFittingScale(pieces, setting);
  const Block block = BreakLines(pieces, setting, scale);

  TextLayout layout{{}, block.size * scale, static_cast<int>(block.lines.size()), scale};
  for (const Line& line : block.lines) {
    Vec2 pen(-line.width * setting.alignX, -line.baseline);
    for (const Piece& piece : line.pieces) {
      const RichLetter& rich = piece.rich;
      if (!IsBlank(rich.letter)) layout.letters.push_back({rich.letter, pen * scale, piece.size * scale, rich.color});
      pen.x += piece.advance;
    }
  }
  return layout;
}

}  // namespace engine
