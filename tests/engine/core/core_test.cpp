/*
 * Checks number formatting, case conversion, date parsing and rotation helpers with plain values,
 * without starting the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

using namespace engine;

namespace {

TEST(Text, NumbersFollowTheirPatternAndRoundHalvesAwayFromZero) {
  // 12.5 and -2.5 would become 12 and -2 if halves went to the even digit. The float 1.005f is
  // really about 1.004999995, so "1.01" requires rounding at float precision. A value that rounds
  // to zero loses its minus sign.
  const std::tuple<double, const char*, const char*> cases[] = {{12.5, "#0", "13"},
                                                                {-2.5, "#0", "-3"},
                                                                {0.4, "#0", "0"},
                                                                {-0.001, "00.00", "00.00"},
                                                                {5.5, "00.00", "05.50"},
                                                                {19.996, "00.00", "20.00"},
                                                                {1.005f, "0.00", "1.01"},
                                                                {75, "#0.0", "75.0"},
                                                                {0.5, "0.##", "0.5"},
                                                                {0.95f, "", "0.95"},
                                                                {2147483647, "#0", "2147483647"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
}

TEST(Text, CaseChangesKnowUnicode) {
  EXPECT_EQ(ToUpper("lèvel жук 中"), "LÈVEL ЖУК 中");
  // A byte that is not valid UTF-8 becomes the replacement character instead of ending the
  // conversion.
  EXPECT_EQ(ToLower("LÈVEL\xff"), "lèvel\uFFFD");
}

TEST(DateTime, ReadsEveryStoredFormatAndRejectsTheRest) {
  for (const char* text :
       {"03/14/2026 21:26:53", "3/14/2026 9:26:53 PM", "14.03.2026 21:26:53", "2026-03-14T21:26:53"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), "03/14/2026 21:26:53") << text;
  }
  for (const char* text :
       {"", "02/30/2026 00:00:00", "03/14/2026 24:00:00", "03/14/2026 10:00:00 x", "-1/1/2026", "257/1/2026"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_TRUE(DateTime::Parse(DateTime().ToString())->IsEmpty());
  // On a 12-hour clock the hour after midnight is written as 12.
  EXPECT_EQ(DateTime(2026, 1, 1, 0, 5, 0).ToString("hh:mm:ss tt"), "12:05:00 AM");
}

TEST(Math, FacingIsDefinedForEveryDirection) {
  // Straight up and down are parallel to the usual up vector, where a cross product with it
  // vanishes.
  for (const Vec3 direction : {kUp, -kUp, kRight, -kForward, Normalized({1, 2, 3})}) {
    const Quat rotation = LookRotation(direction);
    EXPECT_LT(Distance(rotation * kForward, direction), 1e-5f);
    // Different angles can describe one rotation, so the rotated points are compared, not the
    // angles.
    EXPECT_LT(Distance(Euler(EulerAngles(rotation)) * kOne, rotation * kOne), 1e-3f);
  }
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  // Angles come back between 0 and 360, so 200 must not return as -160.
  EXPECT_LT(Distance(EulerAngles(Euler({20, 200, 270})), {20, 200, 270}), 1e-3f);
}

}  // namespace
