#pragma once
// The look of every screen around the board: one palette (ui/Palette.h), one set of sizes,
// and the builders the views are made of. Sizes are reference pixels of the
// 1080 x 1920 screen; a view made here reads the same at any portrait size.
#include <string>

#include "engine/Font.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"
#include "ui/Palette.h"

namespace hl {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace UiStyle {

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
