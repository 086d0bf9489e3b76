#pragma once
// A vertical list that keeps only the items it shows. Items come from a data
// source as they scroll in and go back to it as they scroll out; item 0 is at
// the top. The list scrolls by dragging (with inertia after the release), to
// an index at a speed, and reports every drag, inertia and automatic step to
// a listener. While inactive it ignores drags and stops moving, but a scroll
// to an index asked for while inactive still runs (a game can scroll along
// with an animation the player must not disturb).
//
// Put it on a viewport node with a RectTransform (it adds a RectMask); the
// items are children of GetContent(). An item's height is its LayoutElement's
// preferred height, else its rectangle's height, read after ProvideData.
#include <deque>
#include <functional>

#include "engine/Node.h"
#include "engine/ui/PointerHandler.h"

namespace hl::ui {

class ScrollListSource {
 public:
  virtual ~ScrollListSource() = default;
  // A new (or reused) item for the index, as a child of parent.
  virtual Node& GetObject(Node& parent, int index) = 0;
  // The item scrolled out; the source destroys it or keeps it for reuse.
  virtual void ReturnObject(Node& item) = 0;
  // Fills the item with the content of index.
  virtual void ProvideData(Node& item, int index) = 0;
};

class RecyclingScrollList : public Component, public PointerHandler {
 public:
  void SetSource(ScrollListSource* source) { source_ = source; }
  int GetTotalCount() const { return total_; }
  void SetTotalCount(int n) { total_ = n < 0 ? 0 : n; }
  Node& GetContent();
  float GetPaddingTop() const { return padTop_; }
  float GetPaddingBottom() const { return padBottom_; }
  void SetPadding(float top, float bottom) { padTop_ = top; padBottom_ = bottom; }
  float GetSpacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }

  // Drops every item and fills the view again starting with startIndex, its
  // top contentOffset reference pixels above the view's top (then kept inside
  // the list's ends).
  void RefillCells(int startIndex = 0, float contentOffset = 0);
  // Scrolls until the item's top reaches the view's top (or an end of the
  // list stops it), at speed reference pixels per second.
  void ScrollToIndex(int index, float speed);
  // Stops the automatic scroll and any inertia.
  void StopScroll();
  bool IsAutoScrolling() const { return autoScroll_; }
  bool IsActive() const { return active_; }
  void SetActive(bool a);

  // Shown items, first and last index (-1 when none).
  int GetFirstVisibleIndex() const { return items_.empty() ? -1 : first_; }
  int GetLastVisibleIndex() const { return items_.empty() ? -1 : first_ + int(items_.size()) - 1; }
  Node* GetItem(int index) const;
  // Moves the content by delta reference pixels (positive: content goes up,
  // later items come in). Returns how far it moved.
  float ScrollBy(float delta);

  // Called on every drag, inertia and automatic scroll step.
  void SetStepListener(std::function<void()> fn) { onStep_ = std::move(fn); }
  float GetDecelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float r) { deceleration_ = r; }
  float GetVelocity() const { return velocity_; }

  bool TakesDrag() const override { return true; }
  bool TakesPress() const override { return true; }
  void OnPointerDown(Vec2) override;
  void OnBeginDrag(Vec2) override;
  void OnDrag(Vec2 position, Vec2 delta) override;
  void OnEndDrag(Vec2) override;
  bool WantsUpdate() const override { return true; }
  void Update() override;

 private:
  struct Item {
    Node* node;
    NodeRef ref;
    float height;
  };
  float ViewHeight() const;
  float Scale() const;
  Item MakeItem(int index);
  void Release(Item& item);
  void Fill();
  float Clamp();  // the correction it made to top_
  void Place();
  float ItemTop(int index) const;  // below the view's top; only for shown items
  float ContentHeight() const;
  void Step();

  ScrollListSource* source_ = nullptr;
  NodeRef content_;
  std::deque<Item> items_;
  int first_ = 0;
  int total_ = 0;
  float top_ = 0;  // distance from the view's top down to the first item's top
  float padTop_ = 0, padBottom_ = 0, spacing_ = 0;
  bool active_ = true;
  bool dragging_ = false;
  float velocity_ = 0;  // reference pixels per second, positive = content up
  float deceleration_ = 0.135f;
  bool autoScroll_ = false;
  int target_ = 0;
  float speed_ = 0;
  float correction_ = 0;
  bool dragFresh_ = false;
  std::function<void()> onStep_;
};

}  // namespace hl::ui
