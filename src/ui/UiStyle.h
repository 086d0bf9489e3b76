#pragma once
// The look of every screen around the board: one palette, one set of sizes,
// and the builders the views are made of. Sizes are reference pixels of the
// 1080 x 1920 screen; a view made here reads the same at any portrait size.
#include <string>

#include "engine/Font.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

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

// Corner radius of cards and buttons.
inline constexpr int kRadius = 36;
// The darker base a button stands on, so it looks pressable.
inline constexpr float kButtonDepth = 10;

// Font sizes.
inline constexpr float kSmall = 38;
inline constexpr float kBody = 46;
inline constexpr float kTitle = 68;

// A darker shade of a colour, for edges and pressed faces.
Color Darker(Color c, float amount = 0.2f);

// A rectangle under parent: anchored at `anchor` of the parent, its pivot at
// `pivot`, `pos` from the anchor, `size` across.
Node& Box(Node& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size);
// A rectangle filling its parent, inset by `inset` on every side.
Node& Fill(Node& parent, std::string name, float inset = 0);

// Shrinks a row of its layout group until what it holds fits its width
// (never larger than made), so many goals still stay between their neighbours.
void FitRow(Node& row);

// Where a UI node's pivot is on the screen now (its world position, brought
// up to date with its parents' layout).
Vec3 ScreenPosition(Node& node);

// A rounded card (nine-sliced); raycast off unless it should block taps.
ui::Image& Card(Node& node, Color color, int radius = kRadius, bool blocksTaps = false);
// A plain image of a sprite kept in its aspect.
ui::Image& Icon(Node& node, SpritePtr sprite, Color tint = Color::White());
ui::Text& Label(Node& node, std::string text, float size, Color color, TextAnchor align = TextAnchor::MiddleCenter);

// A rounded button on its darker base: the face carries `icon` (centred,
// `iconScale` of the face's height) and/or `caption`. Pressing darkens the face.
ui::Button& MakeButton(Node& parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size, Color face,
                       SpritePtr icon = nullptr, std::string caption = {}, float iconScale = 0.6f);

}  // namespace UiStyle
}  // namespace hl
