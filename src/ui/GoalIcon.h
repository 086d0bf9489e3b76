#pragma once
// A goal's picture, the same in the goal row, the goal introduction and the
// lose view: its icon in the goal's colour and, for an ordinary colour, the
// symbol its dots carry, so colour-blind players match goals to dots.
#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

namespace ui {
class Image;
}  // namespace ui

namespace GoalIcon {

// The icon filling node, with a hidden symbol over it.
ui::Image& Create(Node& node, SpritePtr icon);
// Colours the icon made by Create and shows symbol over it (nullptr: none).
void Show(ui::Image& icon, Color color, SpritePtr sprite, SpritePtr symbol);
// The symbol shown over the icon, nullptr when none is.
SpritePtr ShownSymbol(const ui::Image& icon);

}  // namespace GoalIcon
}  // namespace hl
