/*
 * Converts between hex colour text and float channels.
 */
#include "engine/HexColor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace hl {

std::optional<Color> HexColor(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
      !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  // Channel i starts at character 1 + 2 * i: in "#ff8000" channel 1 reads "80", 128 / 255 = 0.502.
  // The digits were checked above, so stoul cannot throw.
  auto channel = [&](size_t i) { return float(std::stoul(s.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
  return Color{channel(0), channel(1), channel(2), s.size() == 9 ? channel(3) : 1.0f};
}

std::string HexText(const Color& c) {
  auto byte = [](float v) { return unsigned(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[10];
  // Alpha is tested after rounding, so 0.999 becomes 255 and is left out.
  if (byte(c.a) == 255) std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  else std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

}  // namespace hl
