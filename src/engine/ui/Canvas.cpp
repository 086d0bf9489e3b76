/*
 * Lays out each UI tree and routes one pointer to the components in it. Update fits the canvas to
 * the screen and walks its tree from the top down, then the first active canvas runs the pointer
 * step on behalf of all. That step raycasts from the topmost canvas down, climbs from the graphic
 * hit to a handler, and keeps the press in one shared state between frames.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeAreaFitter.h"

namespace hl::ui {
namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> all;
  return all;
}

// Goes parent first: a node's own rectangle is settled before its group places the children, and
// the children are visited last because their anchors depend on it. An inactive node ends the walk
// for its whole subtree.
void LayoutTree(Node& node) {
  if (!node.IsActiveSelf()) return;
  if (auto* fit = node.GetComponent<SafeAreaFitter>()) fit->Refresh();
  if (auto* rt = node.GetComponent<RectTransform>()) rt->Sync();
  if (auto* group = node.GetComponent<LayoutGroup>()) group->Apply();
  for (auto& child : node.GetChildren()) LayoutTree(*child);
}

// The last raycast target in drawing order under the point, skipping what a mask cuts away.
void RaycastTree(Node& node, Vec2 p, Graphic*& hit) {
  if (!node.IsActiveSelf()) return;
  if (node.GetComponent<RectMask>() && !RectTransform::Of(node).ContainsScreenPoint(p)) return;
  for (auto& c : node.GetComponents())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsEnabled() && g->IsRaycastTarget() &&
                                                  g->GetRectTransform().ContainsScreenPoint(p))
      hit = g;
  // Later hits overwrite earlier ones, so a child wins over its parent and a later sibling over an
  // earlier one.
  for (auto& child : node.GetChildren()) RaycastTree(*child, p, hit);
}

// Keeps a node reference beside the raw handler pointer, so callers must go through Get, which
// gives null once the node is gone.
struct Target {
  NodeRef node;
  PointerHandler* handler = nullptr;
  PointerHandler* Get() const { return node ? handler : nullptr; }
};

// The nearest handler at or above a node that takes presses (or drags).
Target FindHandler(Node* node, bool drag) {
  for (; node; node = node->GetParent())
    for (auto& c : node->GetComponents())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (drag ? h->TakesDrag() : h->TakesPress()))
        return {node->Ref(), h};
  return {};
}

Target PressTargetAt(Vec2 p) {
  Graphic* g = Canvas::Raycast(p);
  return g ? FindHandler(&g->GetNode(), false) : Target{};
}

struct PointerState {
  bool active = false;
  Target press, drag;
  Vec2 down, last;
  bool dragging = false, over = false;
};

PointerState& Pointer() {
  static PointerState state;
  return state;
}

void ProcessPointer() {
  PointerState& s = Pointer();
  const Vec2 pos = Input::GetPointerPosition();
  if (Input::GetPointerDown()) {
    s = {};
    s.active = true;
    s.down = s.last = pos;
    if (Graphic* g = Canvas::Raycast(pos)) {
      // Press and drag are looked up apart and may differ: a button inside a draggable list gets
      // the press while the list gets the drag.
      s.press = FindHandler(&g->GetNode(), false);
      s.drag = FindHandler(&g->GetNode(), true);
    }
    s.over = true;
    if (auto* h = s.press.Get()) h->OnPointerDown(pos);
  }
  if (!s.active) return;
  if (Input::GetPointer()) {
    // A finger moving further than a small slop is a drag, not a tap.
    const float slop = std::max(8.0f, 0.008f * Screen::Height());
    if (s.drag.Get() && !s.dragging && (pos - s.down).Length() > slop) {
      s.dragging = true;
      // A press handler other than the drag handler is released with over = false and then
      // dropped, so no click follows the drag.
      if (auto* h = s.press.Get(); h && h != s.drag.Get()) h->OnPointerUp(pos, false);
      if (s.press.Get() != s.drag.Get()) s.press = {};
      s.drag.Get()->OnBeginDrag(s.down);
      // Rewinding to the press point makes the first OnDrag delta include the movement spent
      // inside the slop.
      s.last = s.down;
    }
    if (s.dragging) {
      if (auto* d = s.drag.Get(); d && pos != s.last) d->OnDrag(pos, pos - s.last);
    } else if (auto* h = s.press.Get()) {
      const bool over = PressTargetAt(pos).Get() == h;
      if (over != s.over) {
        s.over = over;
        h->OnPointerOver(over);
      }
    }
    s.last = pos;
  }
  // A pointer no longer held also ends the press, even when no release was reported.
  if (Input::GetPointerUp() || !Input::GetPointer()) {
    // The shared state is cleared before the callbacks run; the copy still checks that each
    // handler's node is alive.
    PointerState done = s;
    s = {};
    if (done.dragging) {
      if (auto* d = done.drag.Get()) d->OnEndDrag(pos);
      if (auto* h = done.press.Get()) h->OnPointerUp(pos, false);  // only when it is the drag handler too
    } else if (auto* h = done.press.Get()) {
      const bool over = PressTargetAt(pos).Get() == h;
      h->OnPointerUp(pos, over);
      if (over && done.press.Get()) done.press.Get()->OnPointerClick(pos);  // Up may have destroyed it
    }
  }
}

}  // namespace

Canvas::Canvas(Vec2 reference, float match) : reference_(reference), match_(std::clamp(match, 0.0f, 1.0f)) {
  Registry().push_back(this);
}

Canvas::~Canvas() { std::erase(Registry(), this); }

// With the default reference and match 0.5, a 1080 x 2400 screen gives ratios 1 and 1.25, so the
// scale is the square root of 1.25, about 1.118.
float Canvas::GetScaleFactor() const {
  const float sw = Screen::Width() / reference_.x, sh = Screen::Height() / reference_.y;
  // Blended in log space, so half way between x2 and x0.5 is x1.
  return std::exp2(std::log2(sw) * (1 - match_) + std::log2(sh) * match_);
}

void Canvas::Layout() {
  Node& n = GetNode();
  RectTransform& rt = RectTransform::Of(n);
  const float s = GetScaleFactor();
  n.SetLocalPosition({Screen::Width() * 0.5f, Screen::Height() * 0.5f, n.GetLocalPosition().z});
  n.SetLocalScale({s, s, 1});
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  // Dividing by the scale cancels the node's scale, so the rectangle covers the screen exactly: at
  // scale 2, a width of 1080 pixels becomes 540 units.
  rt.SetSizeDelta({Screen::Width() / s, Screen::Height() / s});
  for (auto& child : n.GetChildren()) LayoutTree(*child);
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> all = Registry();
  // The stable sort keeps canvases of equal order in the order they were constructed. Sorting a
  // copy leaves the registry itself untouched.
  std::stable_sort(all.begin(), all.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  return all;
}

Graphic* Canvas::Raycast(Vec2 screen) {
  auto all = All();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (!(*it)->GetNode().IsActiveInHierarchy()) continue;
    Graphic* hit = nullptr;
    RaycastTree((*it)->GetNode(), screen, hit);
    if (hit) return hit;
  }
  return nullptr;
}

bool Canvas::IsPointerOverUI() { return Raycast(Input::GetPointerPosition()) != nullptr; }

void Canvas::Update() {
  Layout();
  // One canvas, the first active one, routes the pointer for all of them.
  for (Canvas* c : All())
    if (c->GetNode().IsActiveInHierarchy()) {
      // Without this test every active canvas would handle the same press again in one frame.
      if (c == this) ProcessPointer();
      break;
    }
}

}  // namespace hl::ui
