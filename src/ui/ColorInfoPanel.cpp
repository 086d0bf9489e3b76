/*
 * Keeps a centred row of goal slots and passes counts on to them. Slots come from a builder
 * function given to the constructor, and each new one goes through NewSlot, which records it and
 * refits the row. Later count changes find their slot by colour. The nodes belong to the scene
 * tree; the panel keeps plain pointers to them, in the order added, until Clear drops them.
 */
#include "ui/ColorInfoPanel.h"

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/ColorInfoComponent.h"
#include "ui/GUIIniter.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {

ColorInfoPanel::ColorInfoPanel(std::function<ColorInfoComponent&(Node& parent)> slot, Icons icons)
    : _colorInfoComponent(std::move(slot)),
      _deffImg(std::move(icons.deffImg)),
      _anchorImg(std::move(icons.anchorImg)),
      _glassImg(std::move(icons.glassImg)),
      _waterImg(std::move(icons.waterImg)) {}

ColorInfoPanel& ColorInfoPanel::Create(Node& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  Node& node = UiStyle::Box(parent, "ColorInfoPanel", anchor, {0.5f, 0.5f}, pos, size);
  auto& row = node.AddComponent<ui::HorizontalLayoutGroup>();
  row.SetChildAlignment(TextAnchor::MiddleCenter);
  row.SetSpacing(8);
  const UiArt& art = UiArt::Get();
  return node.AddComponent<ColorInfoPanel>(&ColorInfoComponent::Create,
                                           Icons{art.GoalDot, art.GoalAnchor, art.GoalGlass, art.GoalWater});
}

ColorInfoComponent& ColorInfoPanel::NewSlot() {
  ColorInfoComponent& slot = _colorInfoComponent(GetNode());
  _colorInfoComponents.push_back(&slot);
  // Refitted after each addition, since one more slot may need the row's scale to shrink. Wight
  // and Height read that scale.
  UiStyle::FitRow(GetNode());
  return slot;
}

void ColorInfoPanel::Initialization(int countInfoPanels, const std::vector<Color>& colors, const std::vector<int>& counts,
                                    const std::vector<ColorType>& colorTypes) {
  // Slots of an earlier level left in the row would show beside the new ones.
  Clear();
  // The shortest input decides, so no list is read past its end: a count of 4 with 3 colours makes
  // at most 3 slots. A negative count becomes 0 before the cast, which would otherwise turn it
  // into a huge size.
  const size_t n = std::min({size_t(std::max(countInfoPanels, 0)), colors.size(), counts.size(), colorTypes.size()});
  for (size_t i = 0; i < n; ++i) AddGoal(colors[i], counts[i], colorTypes[i]);
}

ColorInfoComponent& ColorInfoPanel::AddGoal(Color color, int count, ColorType type) {
  ColorInfoComponent& slot = NewSlot();
  slot.Initialization(color, count, type, type == ColorType::Anchor ? _anchorImg : _deffImg);
  // Comes after Initialization because SetSymbol reads the colour and sprite stored there. Anchor
  // goals get no symbol, nor does any goal while there is no GUIIniter.
  if (type == ColorType::Simple && GUIIniter::Instance) slot.SetSymbol(GUIIniter::Instance->GetColorSymbol(color));
  return slot;
}

void ColorInfoPanel::AddWaterInfoComponent(Color color, int counts, int used) {
  NewSlot().InitializationWater(color, counts, used, _waterImg);
}

void ColorInfoPanel::AddGlassInfoComponent(Color color, int counts) {
  NewSlot().InitializationGlass(color, counts, 0, _glassImg);
}

void ColorInfoPanel::ChangeColorInfo(Color color, int count) {
  // The first slot of that colour takes the count and the search ends, so slots sharing a colour
  // would not all change. An unknown colour changes nothing.
  for (ColorInfoComponent* slot : _colorInfoComponents)
    if (slot->GetColor().Same(color)) {
      slot->ChangeParamers(color, count);
      return;
    }
}

void ColorInfoPanel::CopyFrom(const ColorInfoPanel& other) {
  // Empties this panel before reading the other, so other must be a different panel.
  Clear();
  for (const ColorInfoComponent* from : other._colorInfoComponents) {
    const Color c = from->GetColor();
    const int total = from->GetMaxCount(), left = from->GetLeftCount();
    switch (from->GetColorType()) {
      // Water takes the used amount, not the amount left: a total of 8 with 3 left passes 5, and
      // the copy reads "5/8".
      case ColorType::Water: AddWaterInfoComponent(c, total, total - left); break;
      case ColorType::Glass:
        AddGlassInfoComponent(c, total);
        // AddGlassInfoComponent takes no used amount, so the slot starts at its full total and is
        // then brought to the count left.
        _colorInfoComponents.back()->ChangeParamers(c, left);
        break;
      default: AddGoal(c, total, from->GetColorType()).ChangeParamers(c, left); break;
    }
  }
}

void ColorInfoPanel::SetActiveColorInfoComponents(bool value) {
  for (ColorInfoComponent* slot : _colorInfoComponents) slot->GetNode().SetActive(value);
}

std::vector<Vec3> ColorInfoPanel::GetPositionsComponent() const {
  std::vector<Vec3> out;
  for (ColorInfoComponent* slot : _colorInfoComponents) out.push_back(UiStyle::ScreenPosition(slot->GetNode()));
  return out;
}

// As the slots show: a crowded row is drawn smaller.
float ColorInfoPanel::Wight() const {
  if (_colorInfoComponents.empty()) return 0;
  // The slot's own width ignores its parent's scale, so the panel's is multiplied in: 124 wide at
  // scale 0.5 gives 62.
  return ui::RectTransform::Of(_colorInfoComponents.front()->GetNode()).GetWidth() * GetNode().GetLocalScale().x;
}

float ColorInfoPanel::Height() const {
  if (_colorInfoComponents.empty()) return 0;
  return ui::RectTransform::Of(_colorInfoComponents.front()->GetNode()).GetHeight() * GetNode().GetLocalScale().y;
}

void ColorInfoPanel::Clear() {
  for (ColorInfoComponent* slot : _colorInfoComponents) {
    // Gone from the row at once; the objects go at the end of the frame.
    slot->GetNode().SetActive(false);
    // Destruction is deferred, so the pointers are cleared below in the same call and nothing
    // later reaches a dying slot.
    slot->GetNode().Destroy();
  }
  _colorInfoComponents.clear();
}

}  // namespace hl
