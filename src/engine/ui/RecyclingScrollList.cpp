/*
 * Scrolls a long list by changing one number, top_, and then rebuilding the window of kept items
 * around it. Drags, inertia and the automatic scroll all go through ScrollBy, which shifts top_
 * and calls Fill; Fill trades items with the source at both ends, lets Clamp correct the list's
 * ends and has Place write the node positions. The kept items have consecutive indices, so an
 * item's index is first_ plus its place in the deque. ScrollBy does nothing while no item is kept,
 * so RefillCells has to run before the first scroll.
 */
#include "engine/ui/RecyclingScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace hl::ui {
namespace {
// An item that only touches the view's edge is not shown (float rounding).
constexpr float kEdge = 0.01f;
}  // namespace

Node& RecyclingScrollList::GetContent() {
  if (Node* c = content_.Get()) return *c;
  if (!GetNode().GetComponent<RectMask>()) GetNode().AddComponent<RectMask>();
  // The gaps between items catch drags too.
  if (!GetNode().GetComponent<Graphic>()) GetNode().AddComponent<Image>().SetColor(Color::Clear());
  Node& c = GetNode().CreateChild("Content");
  // Content has the view's own size; scrolling moves the items inside it, not this node.
  RectTransform::Of(c).Stretch();
  content_ = c.Ref();
  return c;
}

float RecyclingScrollList::ViewHeight() const { return RectTransform::Of(GetNode()).GetRect().h; }

// OnDrag divides by this to turn pointer pixels into reference pixels, so a zero scale is replaced
// by 1.
float RecyclingScrollList::Scale() const {
  const float s = std::fabs(GetNode().GetLossyScale().y);
  return s > 0 ? s : 1;
}

Node* RecyclingScrollList::GetItem(int index) const {
  const int i = index - first_;
  if (i < 0 || i >= int(items_.size())) return nullptr;
  return items_[size_t(i)].ref.Get();
}

// The height is read once and kept in the Item, so an item that changes size later keeps its old
// slot until it is made again.
RecyclingScrollList::Item RecyclingScrollList::MakeItem(int index) {
  Node& content = GetContent();
  Node& n = source_->GetObject(content, index);
  if (n.GetParent() != &content) n.SetParent(content);
  source_->ProvideData(n, index);
  float h = RectTransform::Of(n).GetHeight();
  if (auto* e = n.GetComponent<LayoutElement>(); e && e->GetPreferredHeight() >= 0) h = e->GetPreferredHeight();
  return {&n, n.Ref(), std::max(h, 1.0f)};  // a zero height would let the fill loop forever
}

// Leaves the entry in items_; the caller pops or clears it afterwards.
void RecyclingScrollList::Release(Item& item) {
  if (item.ref && source_) source_->ReturnObject(*item.node);
}

float RecyclingScrollList::ContentHeight() const {
  float h = 0;
  // Gaps count only between items: heights 100, 80 and 60 with spacing 10 give 260.
  for (size_t i = 0; i < items_.size(); ++i) h += items_[i].height + (i ? spacing_ : 0);
  return h;
}

float RecyclingScrollList::ItemTop(int index) const {
  float top = top_;
  for (int i = first_; i < index; ++i) top += items_[size_t(i - first_)].height + spacing_;
  return top;
}

// The bottom rule runs first and the top rule last, so the top wins when both apply. With a view
// of 500, a bottom padding of 20 and the last item ending at 450, top_ grows by 30.
float RecyclingScrollList::Clamp() {
  const float before = top_;
  const int last = first_ + int(items_.size()) - 1;
  if (last == total_ - 1) {
    const float limit = ViewHeight() - padBottom_;
    const float bottom = top_ + ContentHeight();
    if (bottom < limit) top_ += limit - bottom;
  }
  if (first_ == 0 && top_ > padTop_) top_ = padTop_;  // a short list sits at the top
  return top_ - before;
}

void RecyclingScrollList::Fill() {
  correction_ = 0;
  if (!source_ || total_ == 0) {
    for (Item& it : items_) Release(it);
    items_.clear();
    first_ = 0;
    return;
  }
  // The total shrank past the window, so it restarts at the last item. If that leaves a gap below,
  // Clamp pulls the item down and the next pass fills in the ones above it.
  if (first_ >= total_) {
    for (Item& it : items_) Release(it);
    items_.clear();
    first_ = total_ - 1;
  }
  if (items_.empty()) items_.push_back(MakeItem(first_));
  const float view = ViewHeight();
  // A correction by Clamp can open a gap at the other end, so trimming and filling repeat until it
  // changes nothing, four passes at most.
  for (int pass = 0; pass < 4; ++pass) {
    // Adding the dropped item's height and gap to top_ keeps the remaining items where they are:
    // with top_ at -110, height 100 and spacing 10, top_ becomes 0. One item always stays, as top_
    // needs an item to refer to.
    while (items_.size() > 1 && top_ + items_.front().height <= kEdge) {
      top_ += items_.front().height + spacing_;
      Release(items_.front());
      items_.pop_front();
      ++first_;
    }
    while (top_ > kEdge && first_ > 0) {
      items_.push_front(MakeItem(first_ - 1));
      --first_;
      top_ -= items_.front().height + spacing_;
    }
    float bottom = top_ + ContentHeight();
    while (bottom < view - kEdge && first_ + int(items_.size()) < total_) {
      items_.push_back(MakeItem(first_ + int(items_.size())));
      bottom += spacing_ + items_.back().height;
    }
    // Bottom minus the last height is the last item's top, so an item goes once it starts at or
    // below the view's bottom.
    while (items_.size() > 1 && bottom - items_.back().height >= view - kEdge) {
      bottom -= items_.back().height + spacing_;
      Release(items_.back());
      items_.pop_back();
    }
    const float c = Clamp();
    correction_ += c;
    if (c == 0) break;
  }
  Place();
}

void RecyclingScrollList::Place() {
  const Rect r = RectTransform::Of(GetContent()).GetRect();
  float top = top_;
  for (Item& it : items_) {
    if (!it.ref) continue;
    RectTransform& rt = RectTransform::Of(*it.node);
    // Applies a pending move of the anchor reference now, so that it is not added later to the y
    // set below.
    rt.Sync();
    Vec3 p = it.node->GetLocalPosition();
    // Measured down from the content's top edge to the pivot: with top 20, height 100 and pivot
    // 0.5, the node sits 70 below it.
    p.y = r.y + r.h - top - (1 - rt.GetPivot().y) * it.height;
    it.node->SetLocalPosition(p);
    top += it.height + spacing_;
  }
}

void RecyclingScrollList::RefillCells(int startIndex, float contentOffset) {
  for (Item& it : items_) Release(it);
  items_.clear();
  first_ = std::clamp(startIndex, 0, std::max(total_ - 1, 0));
  top_ = -contentOffset;
  velocity_ = 0;
  autoScroll_ = false;
  Fill();
}

// Asked for 50 at 20 before the list's end, Clamp puts 30 back and the result is 20.
float RecyclingScrollList::ScrollBy(float delta) {
  if (items_.empty()) return 0;
  top_ -= delta;
  Fill();
  return delta - correction_;  // a correction down takes back part of a move up
}

void RecyclingScrollList::ScrollToIndex(int index, float speed) {
  if (total_ == 0 || speed <= 0) return;
  target_ = std::clamp(index, 0, total_ - 1);
  speed_ = speed;
  autoScroll_ = true;
  velocity_ = 0;
}

void RecyclingScrollList::StopScroll() {
  autoScroll_ = false;
  velocity_ = 0;
}

void RecyclingScrollList::SetActive(bool a) {
  active_ = a;
  if (!a) {
    StopScroll();
    dragging_ = false;
  }
}

void RecyclingScrollList::Step() {
  if (onStep_) onStep_();
}

void RecyclingScrollList::OnPointerDown(Vec2) {
  if (active_) velocity_ = 0;  // a finger on a moving list stops it
}

void RecyclingScrollList::OnBeginDrag(Vec2) {
  if (!active_) return;
  dragging_ = true;
  autoScroll_ = false;
  velocity_ = 0;
}

void RecyclingScrollList::OnDrag(Vec2, Vec2 delta) {
  if (!active_ || !dragging_) return;
  const float moved = ScrollBy(delta.y / Scale());
  const float dt = Time::UnscaledDeltaTime();
  // Smooths the release speed: a frame of 0.02 s moves velocity_ 20% of the way to the current
  // speed, one of 0.1 s or longer replaces it.
  if (dt > 0) velocity_ += (moved / dt - velocity_) * std::min(1.0f, dt * 10);
  dragFresh_ = true;
  Step();
}

void RecyclingScrollList::OnEndDrag(Vec2) { dragging_ = false; }

void RecyclingScrollList::Update() {
  // Inactive, it still runs a scroll to an index asked for since.
  if (!active_ && !autoScroll_) return;
  const float dt = Time::UnscaledDeltaTime();
  if (dragging_) {
    if (!dragFresh_) velocity_ *= 0.5f;  // a finger held still throws nothing
    dragFresh_ = false;
    return;
  }
  if (dt <= 0) return;
  if (autoScroll_) {
    const float reach = speed_ * dt;
    float want;  // how far the content still has to go up
    const bool shown = target_ >= first_ && target_ < first_ + int(items_.size());
    // The distance is known only for a kept item; until the target comes in, the list moves at
    // full speed towards it.
    if (shown) want = ItemTop(target_);
    else want = target_ < first_ ? -reach : reach;
    const float step = std::clamp(want, -reach, reach);
    const float moved = ScrollBy(step);
    Step();
    // Ends when this step covered the rest of the way, or when an end of the list let nothing
    // move.
    if ((shown && std::fabs(want) <= reach) || std::fabs(moved) < 1e-3f) autoScroll_ = false;
    return;
  }
  if (velocity_ != 0) {
    const float moved = ScrollBy(velocity_ * dt);
    // Raising to the power dt makes the slowdown independent of the frame rate: at 0.135, a speed
    // of 1000 is 135 after one second.
    velocity_ *= std::pow(deceleration_, dt);
    // Stops when slow, or when an end of the list stopped it.
    if (std::fabs(velocity_) < 1 || std::fabs(moved) < std::fabs(velocity_ * dt) * 0.5f) velocity_ = 0;
    Step();
  }
}

}  // namespace hl::ui
