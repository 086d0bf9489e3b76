#pragma once
// The one palette of the screens, and of the lessons' veil over the board.
#include "engine/Types.h"

namespace hl {
namespace UiStyle {

constexpr Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Warm paper and ink, with a few bright accents that sit well beside the dots.
// Texts hold at least 4.5:1 against what they stand on, large numbers and
// icons 3:1 (the WCAG ratio): the accents that carry text or white icons are
// the deeper shades, the light ones only colour drawings.
inline constexpr Color kPaper = Rgb(250, 246, 238);
inline constexpr Color kCard = Rgb(255, 255, 255);
inline constexpr Color kInk = Rgb(58, 66, 86);
inline constexpr Color kInkSoft = Rgb(96, 102, 120);   // 5.3:1 on paper
inline constexpr Color kCoral = Rgb(222, 84, 50);      // large numbers, white icons: 3.9:1 on white
inline constexpr Color kGreen = Rgb(34, 120, 78);      // white captions, counters: 5.4:1
inline constexpr Color kSky = Rgb(44, 112, 188);       // white captions and icons: 5.1:1
inline constexpr Color kGold = Rgb(255, 196, 54);
inline constexpr Color kStarSlot = Rgb(226, 218, 202);
inline constexpr Color kWarn = Rgb(200, 100, 0);       // a large count on white: 4.0:1
inline constexpr Color kDanger = Rgb(214, 52, 60);     // white small text on it: 4.8:1
inline constexpr Color kTrack = Rgb(236, 229, 216);
// The light accents, for drawings and shapes that carry no text.
inline constexpr Color kCoralLight = Rgb(255, 128, 92);
inline constexpr Color kSkyLight = Rgb(86, 160, 226);

}  // namespace UiStyle
}  // namespace hl
