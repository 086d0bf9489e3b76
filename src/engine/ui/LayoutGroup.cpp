/*
 * Places children one after another along an axis. Apply measures the total length, lets the
 * alignment share out what is left, then moves a cursor over the active children that do not opt
 * out. Measuring and placing use the same child list and sizes, so they agree.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace hl::ui {
namespace {

Vec2 PreferredSize(Node& n) {
  Vec2 s = RectTransform::Of(n).GetSize();
  if (auto* e = n.GetComponent<LayoutElement>()) {
    // Zero is a real wish; only a negative value falls back to the rectangle's size.
    if (e->GetPreferredWidth() >= 0) s.x = e->GetPreferredWidth();
    if (e->GetPreferredHeight() >= 0) s.y = e->GetPreferredHeight();
  }
  return s;
}

std::vector<Node*> LaidOut(Node& n) {
  std::vector<Node*> out;
  for (auto& c : n.GetChildren()) {
    if (!c->IsActiveSelf()) continue;
    if (auto* e = c->GetComponent<LayoutElement>(); e && e->GetIgnoreLayout()) continue;
    out.push_back(c.get());
  }
  return out;
}

}  // namespace

float LayoutGroup::GetContentLength() const {
  const bool h = axis_ == Axis::Horizontal;
  float len = h ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  auto children = LaidOut(GetNode());
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 s = PreferredSize(*children[i]);
    // Spacing goes between children only: widths 40 and 60 with spacing 10 give 110 plus padding.
    len += (h ? s.x : s.y) + (i ? spacing_ : 0);
  }
  return len;
}

void LayoutGroup::Apply() {
  const Rect r = RectTransform::Of(GetNode()).GetRect();
  const bool horizontal = axis_ == Axis::Horizontal;
  const auto children = LaidOut(GetNode());
  const float ax = AnchorX(alignment_), ay = AnchorY(alignment_);
  const float crossAvail = horizontal ? r.h - padding_.top - padding_.bottom : r.w - padding_.left - padding_.right;
  // Free space along the direction is shared out by the alignment.
  const float free = (horizontal ? r.w : r.h) - GetContentLength();
  // y points up, so a column starts at the top edge and the cursor moves down.
  float cursor = horizontal ? r.x + padding_.left + free * ax : r.y + r.h - padding_.top - free * (1 - ay);
  for (Node* child : children) {
    RectTransform& rt = RectTransform::Of(*child);
    // Must come before placing: a later Sync would add any pending anchor shift on top of the
    // position set here.
    rt.Sync();
    Vec2 size = PreferredSize(*child);
    if (controlCross_) {
      (horizontal ? size.y : size.x) = crossAvail;
      rt.SetSize(size);
    }
    const Vec2 pivot = rt.GetPivot();
    Vec3 p = child->GetLocalPosition();
    if (horizontal) {
      const float y0 = r.y + padding_.bottom + (crossAvail - size.y) * ay;
      // The local position is the pivot's, not the edge's: with the cursor at 10, width 40 and
      // pivot 0.5, x becomes 30.
      p.x = cursor + pivot.x * size.x;
      p.y = y0 + pivot.y * size.y;
      cursor += size.x + spacing_;
    } else {
      const float x0 = r.x + padding_.left + (crossAvail - size.x) * ax;
      p.x = x0 + pivot.x * size.x;
      p.y = cursor - (1 - pivot.y) * size.y;
      cursor -= size.y + spacing_;
    }
    child->SetLocalPosition(p);
  }
}

}  // namespace hl::ui
