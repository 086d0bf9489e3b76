/*
 * Derives a rectangle from its parent's through anchors, pivot and size delta, while the node's
 * local position stays the one stored position. Sync remembers the last anchor reference and moves
 * the node by its change. Functions that read or set positions sync first, and the corner and hit
 * tests sync the rectangles above as well.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace hl::ui {

RectTransform& RectTransform::Of(Node& node) {
  if (auto* r = node.GetComponent<RectTransform>()) return *r;
  return node.AddComponent<RectTransform>();
}

RectTransform* RectTransform::GetParentRect() const {
  Node* p = GetNode().GetParent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::GetSize() const {
  Vec2 span;
  if (auto* p = GetParentRect()) {
    const Rect pr = p->GetRect();
    span = {(anchorMax_.x - anchorMin_.x) * pr.w, (anchorMax_.y - anchorMin_.y) * pr.h};
  }
  // Stretched anchors in a parent 300 wide with a delta of -28 give 272. With no parent rectangle
  // the delta alone is the size.
  return span + sizeDelta_;
}

// Changes only the delta, so the anchors hold: going from 300 to 200 adds -100 to it.
void RectTransform::SetSize(Vec2 size) { sizeDelta_ = sizeDelta_ + (size - GetSize()); }

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = {};
  // Comes last because the anchor reference it uses depends on the anchors and pivot set above.
  SetAnchoredPosition({});
}

Rect RectTransform::GetRect() const {
  const Vec2 s = GetSize();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  auto* p = GetParentRect();
  if (!p) return {};
  const Rect pr = p->GetRect();
  const float x0 = pr.x + anchorMin_.x * pr.w, x1 = pr.x + anchorMax_.x * pr.w;
  const float y0 = pr.y + anchorMin_.y * pr.h, y1 = pr.y + anchorMax_.y * pr.h;
  // The pivot picks the point between the two anchors, so stretched anchors with pivot 0.5 refer
  // to the parent's centre.
  return {x0 + (x1 - x0) * pivot_.x, y0 + (y1 - y0) * pivot_.y};
}

void RectTransform::Sync() const {
  const Vec2 ref = AnchorReference();
  if (ref == lastReference_) return;
  Node& n = GetNode();
  const Vec3 p = n.GetLocalPosition();
  // Adds only the shift, so moves made directly on the node survive: if the reference goes from
  // 100 to 120, a node at 105 goes to 125 and its anchored position stays 5.
  n.SetLocalPosition({p.x + ref.x - lastReference_.x, p.y + ref.y - lastReference_.y, p.z});
  lastReference_ = ref;
}

Vec2 RectTransform::GetAnchoredPosition() const {
  Sync();
  const Vec3 p = GetNode().GetLocalPosition();
  return Vec2{p.x, p.y} - lastReference_;
}

void RectTransform::SetAnchoredPosition(Vec2 a) {
  Sync();
  const float z = GetNode().GetLocalPosition().z;
  GetNode().SetLocalPosition({lastReference_.x + a.x, lastReference_.y + a.y, z});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  // Rectangles above may not have followed their anchors yet this frame.
  std::vector<const RectTransform*> chain;
  // The world matrix depends on the positions above this node. The chain stops at the first parent
  // without a RectTransform.
  for (const RectTransform* r = this; r; r = r->GetParentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
  const Rect r = GetRect();
  const Mat34 m = GetNode().GetWorldMatrix();
  out[0] = m.MultiplyPoint({r.x, r.y, 0});
  out[1] = m.MultiplyPoint({r.x + r.w, r.y, 0});
  out[2] = m.MultiplyPoint({r.x + r.w, r.y + r.h, 0});
  out[3] = m.MultiplyPoint({r.x, r.y + r.h, 0});
}

Rect RectTransform::GetScreenRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  GetScreenRect();  // brings the chain up to date
  // Testing in local space keeps the hit exact for rotated or scaled rectangles, where the screen
  // box would be too large. Points on the edges count as inside.
  const Vec3 l = GetNode().GetWorldMatrix().Inverse().MultiplyPoint({screen.x, screen.y, GetNode().GetWorldPosition().z});
  const Rect r = GetRect();
  return l.x >= r.x && l.y >= r.y && l.x <= r.x + r.w && l.y <= r.y + r.h;
}

}  // namespace hl::ui
