/*
 * Draws a goal as a tinted icon with an optional symbol in a child node named "Symbol", which
 * Create adds and the other functions look up by that name.
 */
#include "ui/GoalIcon.h"

#include "board/CellArt.h"
#include "engine/ui/Image.h"
#include "ui/UiStyle.h"

namespace hl::GoalIcon {
namespace {

ui::Image* SymbolOf(const ui::Image& icon) {
  Node* n = icon.GetNode().Find("Symbol");
  return n ? n->GetComponent<ui::Image>() : nullptr;
}

}  // namespace

ui::Image& Create(Node& node, SpritePtr icon) {
  ui::Image& image = UiStyle::Icon(node, std::move(icon));
  UiStyle::Icon(UiStyle::Fill(node, "Symbol"), nullptr).GetNode().SetActive(false);
  return image;
}

void Show(ui::Image& icon, Color color, SpritePtr sprite, SpritePtr symbol) {
  icon.SetSprite(std::move(sprite));
  icon.SetColor(color);
  ui::Image* mark = SymbolOf(icon);
  // An icon without the child still gets its sprite and colour.
  if (!mark) return;
  // Tested before the move below, which may leave symbol empty.
  mark->GetNode().SetActive(symbol != nullptr);
  mark->SetSprite(std::move(symbol));
  mark->SetColor(CellArt::SymbolTint(color));
}

SpritePtr ShownSymbol(const ui::Image& icon) {
  const ui::Image* mark = SymbolOf(icon);
  return mark && mark->GetNode().IsActiveSelf() ? mark->GetSprite() : nullptr;
}

}  // namespace hl::GoalIcon
