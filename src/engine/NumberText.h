#pragma once
// Numbers as text, the same on every target: the shortest text that reads
// back to the same value, and strict parsing (no blanks, no '+', no hex),
// for replays, scripts and end states that must match across builds. Some
// standard libraries lack floating-point to_chars and from_chars.
#include <string>
#include <string_view>

namespace hl {

std::string ShortestText(double v);
std::string ShortestText(float v);
// The whole text must be a finite decimal number; false leaves out untouched.
bool ParseNumber(std::string_view text, double& out);
bool ParseNumber(std::string_view text, float& out);

namespace detail {
// The portable roads, through printf and strtod, where the library has no
// float to_chars and from_chars.
std::string ShortestTextByPrintf(double v);
std::string ShortestTextByPrintf(float v);
bool ParseNumberByStrtod(std::string_view text, double& out);
bool ParseNumberByStrtod(std::string_view text, float& out);
}  // namespace detail

}  // namespace hl
