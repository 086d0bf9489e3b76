/*
 * Checks the whole string before parsing, so std::stoul cannot throw.
 */
#include "tools/HexColor.h"

#include <algorithm>
#include <cctype>

namespace hl {

std::optional<Color> HexColor(const std::string& s) {
  if (s.size() != 7 || s[0] != '#' ||
      !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  // "#ff8000" parses to 0xff8000, giving bytes 255, 128 and 0 before the division.
  const unsigned v = unsigned(std::stoul(s.substr(1), nullptr, 16));
  return Color{float(v >> 16) / 255.0f, float((v >> 8) & 255) / 255.0f, float(v & 255) / 255.0f, 1};
}

}  // namespace hl
