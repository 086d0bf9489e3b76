#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/NumberText.h"

using namespace hl;

// The printf road must give what to_chars gives, digit for digit, so a build
// on a library without float to_chars writes the same replays and states.
template <class F>
std::string ByToChars(F v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

TEST(NumberText, PrintfRoadMatchesToChars) {
  const double doubles[] = {0.0, -0.0, 1.0, 0.1, 1.0 / 3, 1.0 / 60, 100000.0, 123456.0, 1e21, 1e22, 1e-5, 1.5e-7,
                            0.001, 12345678901234567.0, 5e-324, std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(), 9007199254740993.0, -2.5, 1e100};
  for (double v : doubles) EXPECT_EQ(detail::ShortestTextByPrintf(v), ByToChars(v)) << v;
  const float floats[] = {0.0f, -0.0f, 1.0f / 60, 0.016666668f, 540.0f, 1e10f, 1e-10f, 3.4028235e38f, 1e-45f,
                          1.17549435e-38f, 16777216.0f, 16777217.0f, 0.1f, -123.456f};
  for (float v : floats) EXPECT_EQ(detail::ShortestTextByPrintf(v), ByToChars(v)) << v;

  // Every power of two (where the gap below a value is half the gap above it)
  // and a spread of random bit patterns.
  for (int e = -1074; e <= 1023; ++e) {
    const double v = std::ldexp(1.0, e);
    ASSERT_EQ(detail::ShortestTextByPrintf(v), ByToChars(v)) << e;
  }
  for (int e = -149; e <= 127; ++e) {
    const float v = std::ldexp(1.0f, e);
    ASSERT_EQ(detail::ShortestTextByPrintf(v), ByToChars(v)) << e;
  }
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double d = std::bit_cast<double>(random());
    if (std::isfinite(d)) {
      ASSERT_EQ(detail::ShortestTextByPrintf(d), ByToChars(d)) << d;
    }
    const float f = std::bit_cast<float>(uint32_t(random()));
    if (std::isfinite(f)) {
      ASSERT_EQ(detail::ShortestTextByPrintf(f), ByToChars(f)) << f;
    }
    // Numbers of the size a game writes: times, steps, positions.
    const float g = std::uniform_real_distribution<float>(0, 2000)(random);
    ASSERT_EQ(detail::ShortestTextByPrintf(g), ByToChars(g)) << g;
  }
}

TEST(NumberText, ReadsBackWhatItWrites) {
  std::mt19937 random(3);
  for (int i = 0; i < 1000; ++i) {
    const float v = std::uniform_real_distribution<float>(-1e6f, 1e6f)(random);
    float back = 0;
    ASSERT_TRUE(ParseNumber(ShortestText(v), back));
    EXPECT_EQ(back, v);
  }
}

TEST(NumberText, ParsingIsStrict) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {{"0.5", true, 0.5}, {"-2", true, -2}, {".25", true, 0.25}, {"1e-3", true, 0.001},
                        {"16", true, 16},   {"", false, 0},   {" 1", false, 0},   {"1 ", false, 0},
                        {"+1", false, 0},   {"0x10", false, 0}, {"1.5s", false, 0}, {"-", false, 0},
                        {"inf", false, 0},  {"nan", false, 0}, {"1e999", false, 0}, {"e5", false, 0}};
  using Double = bool (*)(std::string_view, double&);
  using Float = bool (*)(std::string_view, float&);
  const std::pair<Double, Float> roads[] = {{ParseNumber, ParseNumber},
                                            {detail::ParseNumberByStrtod, detail::ParseNumberByStrtod}};
  for (const auto& [parseDouble, parseFloat] : roads)
    for (const Case& c : cases) {
      double d = 42;
      float f = 42;
      EXPECT_EQ(parseDouble(c.text, d), c.ok) << '"' << c.text << '"';
      EXPECT_EQ(parseFloat(c.text, f), c.ok) << '"' << c.text << '"';
      EXPECT_EQ(d, c.ok ? c.value : 42) << c.text;
      EXPECT_EQ(f, c.ok ? float(c.value) : 42) << c.text;
    }
  // A float is rounded once, from the text, not through a double.
  float f = 0, g = 0;
  ASSERT_TRUE(detail::ParseNumberByStrtod("1.00000005960464477550", f));
  ASSERT_TRUE(ParseNumber("1.00000005960464477550", g));
  EXPECT_EQ(f, g);
}
