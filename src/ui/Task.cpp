/*
 * Builds a goal chip whose icon and count are placed by shares of its size, so both follow when
 * the chip is resized. The font size does not follow the anchors, so Update derives it from the
 * chip's current height.
 */
#include "ui/Task.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GoalIcon.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

// The slot's proportions: icon in the upper part, the count under it.
constexpr float kTextShare = 0.34f, kFontShare = 0.255f;

Node& Share(Node& parent, const char* name, Vec2 min, Vec2 max) {
  Node& n = parent.CreateChild(name);
  ui::RectTransform& rt = ui::RectTransform::Of(n);
  rt.SetAnchors(min, max);
  // With no size delta and no offset, the node fills exactly the area between its anchors.
  rt.SetSizeDelta({});
  rt.SetAnchoredPosition({});
  return n;
}

}  // namespace

Task& Task::Create(Node& parent) {
  Node& chip = UiStyle::Box(parent, "Task", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {186, 225});
  // The icon spans 0.39 to 0.95 of the height and the count ends at 0.34, which leaves a gap of
  // 0.05.
  ui::Image& icon = GoalIcon::Create(Share(chip, "Icon", {0, 1 - 0.05f - 0.56f}, {1, 0.95f}), UiArt::Get().GoalDot);
  ui::Text& count = UiStyle::Label(Share(chip, "Count", {-0.1f, 0.02f}, {1.1f, kTextShare}), "", UiStyle::kBody, UiStyle::kInk);
  return chip.AddComponent<Task>(icon, count);
}

void Task::Init(Color color, int countColor, SpritePtr icon, SpritePtr symbol) {
  GoalIcon::Show(*_colorImg, color, std::move(icon), std::move(symbol));
  _countColors->SetText("0/" + std::to_string(countColor));
}

// At the initial height of 225 this gives a size of about 57.
void Task::Update() { _countColors->SetFontSize(ui::RectTransform::Of(GetNode()).GetHeight() * kFontShare); }

}  // namespace hl
