/*
 * Checks how text is broken into lines, coloured, shrunk and rewritten over time. Line breaking is
 * tested on TextLayout alone, and the rest on Text components loaded on a canvas, through their
 * layout or the mesh they build. The tween test also guards the game's shared random stream.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/ui/fonts.h"
#include "engine/ui/ui_tweens.h"
#include "interface_test.h"

using namespace engine;

namespace {

// The letters, with a bar between lines.
std::string Lines(const TextLayout& layout) {
  std::u32string text;
  for (std::size_t i = 0; i < layout.letters.size(); ++i) {
    if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) text += '|';
    text += layout.letters[i].letter;
  }
  return EncodeUtf8(text);
}

using Labels = InterfaceTest;

}  // namespace

TEST_F(Labels, LinesBreakAtBlanksAndBetweenIdeographs) {
  // Blanks are not among the laid out letters, hence "twoa". A word too long for a line is split
  // anywhere, and so are ideographs, but a full stop may not start a line, so the one before it
  // moves down too. An unknown tag, or a closing tag with no opening, is printed as text.
  const std::pair<const char*, const char*> cases[] = {
      {"one two a", "one|twoa"},     {"a\r\nb", "a|b"},
      {"00000000", "00000|000"},     {"关卡完成了", "关卡完|成了"},
      {"关卡完。成", "关卡|完。成"}, {"<color=#ff0000>да</color> нет", "да|нет"},
      {"<b></size>", "<b></s|ize>"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(TextLayout::Of(text, {{{300, 0}, true}, 100})), lines);
  // The plus turns the letter into a number, so a failure prints its code point.
  for (const char32_t letter : std::u32string(U"AğЖệ关の한")) EXPECT_TRUE(Fonts::Get().Has(letter)) << +letter;
}

TEST_F(Labels, TagsNestAndTheTextsAlphaFadesThem) {
  LoadCanvas(R"([{"name": "Label", "components": {"Text": {"color": "#ffffff80", "fontSize": 40,
    "text": "<color=#ff0000>a<size=80><color=#00ff00>a</color></size>a</color>a"}}}])");
  UiMesh mesh;
  Named<Text>("Label").Build({{0, 0}, {500, 200}}, 1, mesh);
  ASSERT_EQ(mesh.size(), 4u);
  // Tags give colours without alpha, so each letter keeps the 0x80 of the text's own colour.
  const float half = 128 / 255.0f;
  const Color expected[] = {{1, 0, 0, half}, {0, 1, 0, half}, {1, 0, 0, half}, {1, 1, 1, half}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh[i].corners[0].color, expected[i]);
  const auto height = [&](int i) { return mesh[i].corners[1].position.y - mesh[i].corners[0].position.y; };
  EXPECT_NEAR(height(1) / height(2), 2, 0.2);
}

TEST_F(Labels, TextShrinksRatherThanSplitAWordAndAFitterMakesShrinkingNeedless) {
  LoadCanvas(R"([
    {"name": "Tight", "components": {"RectTransform": {"size": [200, 300]}, "Text": {"text": "Einstellungen", "fontSize": 60}}},
    {"name": "Fitted", "components": {"RectTransform": {"size": [200, 10]}, "Text": {"text": "one two three four"},
                                      "ContentSizeFitter": {"vertical": true}}}])");
  Text& tight = Named<Text>("Tight");
  EXPECT_EQ(tight.Layout().lineCount, 1);
  EXPECT_NEAR(tight.Layout().size.x, 197, 3);
  // The scale is worked out afresh for each text, so a short word returns to full size.
  tight.SetText("OK");
  EXPECT_EQ(tight.Layout().scale, 1);

  // The fitter replaces the height of 10 with room for three lines, so nothing has to shrink.
  EXPECT_EQ(Named<Text>("Fitted").Layout().scale, 1);
  EXPECT_EQ(Named<Text>("Fitted").Layout().lineCount, 3);
}

TEST_F(Labels, AnOutlineStaysWithinTheRectangleThatItsTextShrinksToFit) {
  LoadCanvas(R"([{"name": "Label", "components": {"RectTransform": {"size": [200, 100]},
    "Text": {"text": "Einstellungen", "fontSize": 60, "outline": 10}}}])");
  Text& label = Named<Text>("Label");
  UiMesh mesh;
  label.Build({{0, 0}, {200, 100}}, 1, mesh);
  float left = HUGE_VALF, right = -HUGE_VALF;
  for (const UiQuad& quad : mesh) {
    left = std::min(left, quad.corners[0].position.x);
    right = std::max(right, quad.corners[2].position.x);
  }
  // A glyph's picture has a pixel to spare all round.
  EXPECT_GE(left, -1.5f);
  EXPECT_LE(right, 201.5f);
  // An outline of 10 on both sides leaves 180 of the 200 for the letters.
  EXPECT_NEAR(label.Layout().size.x, 177, 3);
}

TEST_F(Labels, ATextTweenWritesWholeLettersAndLeavesTheGamesRandomnessAlone) {
  LoadCanvas(R"([{"name": "Label", "components": {"Text": {"text": "wxyz"}}}])");
  Text& label = Named<Text>("Label");
  // A copy, which stays where the stream was, so equal next values at the end prove that
  // scrambling drew nothing from it.
  RandomStream untouched = Random::Stream();
  const std::string end = "<size=20>ЖЖЖ</size>Ж";
  UiTween::Write(label, end, 1).SetEase(Ease::Linear);
  RunSeconds(0.5);
  // Half the time writes two of the four visible letters over the old ones. Tags don't count, and
  // Ж is two bytes long, so counting bytes would go wrong.
  EXPECT_EQ(label.PlainText(), "ЖЖyz");
  RunSeconds(0.6);
  EXPECT_EQ(label.GetText(), end);

  UiTween::Write(label, "abcd", 1, ScrambleMode::Numerals).SetEase(Ease::Linear);
  RunSeconds(0.5);
  EXPECT_THAT(label.GetText(), testing::MatchesRegex("ab[0-9][0-9]"));
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}
