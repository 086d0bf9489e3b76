#include "engine/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace hl {
namespace {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool kHasFloatChars = true;
#else
constexpr bool kHasFloatChars = false;
#endif

template <class F>
bool ReadsBack(const std::string& text, F v) {
  return (sizeof(F) == sizeof(float) ? F(std::strtof(text.c_str(), nullptr)) : F(std::strtod(text.c_str(), nullptr))) == v;
}

// The fewest significant digits that read back to v (of two such, the
// nearer), laid out as to_chars does: plain or with an exponent, whichever is
// shorter, plain on a tie.
template <class F>
std::string Shortest(F v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  const bool negative = v < 0;
  const F magnitude = negative ? -v : v;
  constexpr int kMaxDigits = sizeof(F) == sizeof(float) ? 9 : 17;
  std::string mantissa;
  int exponent = 0;
  for (int digits = 1; digits <= kMaxDigits; ++digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, double(magnitude));  // d[.ddd]e(+|-)xx
    const std::string_view text(buf);
    const size_t e = text.find('e');
    mantissa.clear();
    for (char c : text.substr(0, e))
      if (c != '.') mantissa += c;
    exponent = std::atoi(buf + e + 1);
    if (ReadsBack(buf, magnitude)) break;
    // Just above a power of two the gap below is half the gap above: the
    // nearest digits may fall short below while the next ones up read back.
    if (F(std::strtod(buf, nullptr)) < magnitude) {
      std::string up = mantissa;
      int i = int(up.size()) - 1;
      while (i >= 0 && up[size_t(i)] == '9') up[size_t(i--)] = '0';
      int upExponent = exponent;
      if (i < 0) {
        up.insert(up.begin(), '1');
        up.pop_back();
        ++upExponent;
      } else {
        ++up[size_t(i)];
      }
      if (ReadsBack(up.substr(0, 1) + "." + up.substr(1) + "e" + std::to_string(upExponent), magnitude)) {
        mantissa = up;
        exponent = upExponent;
        break;
      }
    }
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int n = int(mantissa.size());

  std::string sci = mantissa.substr(0, 1);
  if (n > 1) sci += '.' + mantissa.substr(1);
  sci += exponent < 0 ? "e-" : "e+";
  if (std::abs(exponent) < 10) sci += '0';
  sci += std::to_string(std::abs(exponent));

  std::string plain;
  if (exponent < 0)
    plain = "0." + std::string(size_t(-exponent - 1), '0') + mantissa;
  else if (n <= exponent + 1) {
    // A whole number written plain shows its exact digits, not zeros padding
    // the shortest ones.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", double(magnitude));
    plain = buf;
  }
  else
    plain = mantissa.substr(0, size_t(exponent + 1)) + '.' + mantissa.substr(size_t(exponent + 1));

  return (negative ? "-" : "") + (plain.size() <= sci.size() ? plain : sci);
}

template <class F>
std::string ShortestStd(F v) {
  if constexpr (kHasFloatChars) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec == std::errc()) return std::string(buf, end);
  }
  return Shortest(v);
}

// What from_chars takes: an optional '-', then digits, a point, an exponent;
// strtod would also take blanks, a '+' and hex.
bool LooksDecimal(std::string_view text) {
  const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (start == text.size() || !(std::isdigit((unsigned char)text[start]) || text[start] == '.')) return false;
  return !(text.size() > start + 1 && text[start] == '0' && (text[start + 1] == 'x' || text[start + 1] == 'X'));
}

template <class F>
bool ParseByStrtod(std::string_view text, F& out) {
  if (!LooksDecimal(text)) return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const F value = sizeof(F) == sizeof(float) ? F(std::strtof(copy.c_str(), &end)) : F(std::strtod(copy.c_str(), &end));
  if (errno == ERANGE || end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

template <class F>
bool Parse(std::string_view text, F& out) {
  if constexpr (kHasFloatChars) {
    if (!LooksDecimal(text)) return false;
    F value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
  } else {
    return ParseByStrtod(text, out);
  }
}

}  // namespace

std::string ShortestText(double v) { return ShortestStd(v); }
std::string ShortestText(float v) { return ShortestStd(v); }
bool ParseNumber(std::string_view text, double& out) { return Parse(text, out); }
bool ParseNumber(std::string_view text, float& out) { return Parse(text, out); }

namespace detail {
std::string ShortestTextByPrintf(double v) { return Shortest(v); }
std::string ShortestTextByPrintf(float v) { return Shortest(v); }
bool ParseNumberByStrtod(std::string_view text, double& out) { return ParseByStrtod(text, out); }
bool ParseNumberByStrtod(std::string_view text, float& out) { return ParseByStrtod(text, out); }
}  // namespace detail

}  // namespace hl
