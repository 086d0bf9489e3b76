/*
 * Lays out and animates a group's vertical and connector by resizing card images. Create builds
 * the nodes, Init sizes them for a group and leaves both fills at full length, and then Setup sets
 * a resting state from which PullUp can animate. When the group is complete, the end of PullUp's
 * tween starts FillHorizontal; both tweens move the pen from their updates. The tracks hold the
 * full lengths that the fills are measured against.
 */
#include "ui/map/ProgressLine.h"

#include <algorithm>

#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiStyle.h"
#include "ui/map/InitOnStart.h"
#include "ui/map/LevelTable.h"
#include "ui/map/MapArt.h"
#include "ui/map/Pen.h"
#include "ui/map/SelectButtonData.h"

namespace hl {
namespace {

constexpr Color kTrack = UiStyle::Rgb(226, 214, 194);
constexpr Color kFill = UiStyle::kCoralLight;
// How far the connector reaches past each vertical's middle, and why it is
// 30 longer than the distance between them.
constexpr float kOverlap = 15;
constexpr float kStartLength = 120;

}  // namespace

// The verticals have their pivot at the bottom and grow upward, the connectors have it at the
// right end and grow leftward. Vertical fill, start piece and flag are children of the vertical
// track, so they follow when Init shifts or stretches it.
ProgressLine& ProgressLine::Create(Node& parent) {
  using UiStyle::Box;
  constexpr Vec2 mid{0.5f, 0.5f};
  Node& node = Box(parent, "ProgressLine", {0.5f, 0}, mid, {}, {0, 0});
  ProgressLine& line = node.AddComponent<ProgressLine>();
  line._horizTopImgEmpt = &Box(node, "ConnectorTrack", mid, {1, 0.5f}, {}, {0, kTrackWidth});
  UiStyle::Card(*line._horizTopImgEmpt, kTrack, int(kTrackWidth / 2));
  line._horizTopImgFill = &Box(node, "ConnectorFill", mid, {1, 0.5f}, {}, {0, kFillWidth});
  UiStyle::Card(*line._horizTopImgFill, kFill, int(kFillWidth / 2));
  Node& track = Box(node, "VerticalTrack", mid, {0.5f, 0}, {}, {kTrackWidth, 0});
  UiStyle::Card(track, kTrack, int(kTrackWidth / 2));
  Node& fill = Box(track, "VerticalFill", {0.5f, 0}, {0.5f, 0}, {}, {kFillWidth, 0});
  UiStyle::Card(fill, kFill, int(kFillWidth / 2));
  // Group 0 begins at the start mark on the shore, below its item.
  line._boatLine = &Box(track, "Start", {0.5f, 0}, {0.5f, 1}, {0, kFillWidth}, {kFillWidth, kStartLength});
  UiStyle::Card(*line._boatLine, kFill, int(kFillWidth / 2));
  Node& dot = Box(*line._boatLine, "StartMark", {0.5f, 0}, mid, {}, {64, 64});
  UiStyle::Card(dot, kFill, 32);
  UiStyle::Card(Box(dot, "Inner", mid, mid, {}, {28, 28}), UiStyle::kCard, 14);
  // The highest group shown ends with a flag, its pole's foot on the line's top.
  line._topLine = &Box(track, "End", {0.5f, 1}, {0.38f, 0.03f}, {0, -8}, {140, 140});
  UiStyle::Icon(*line._topLine, MapArt::Get().Flag);
  line._horizTopImgEmptRT = &ui::RectTransform::Of(*line._horizTopImgEmpt);
  line._horizTopImgFillRT = &ui::RectTransform::Of(*line._horizTopImgFill);
  line._vertImgBgRT = &ui::RectTransform::Of(track);
  line._vertImgFillRT = &ui::RectTransform::Of(fill);
  return line;
}

void ProgressLine::Init(float x, float y, bool horizontal, float hy, float hw, int id, int lastHeadLevelNumber) {
  // Taken once, before Clear and the shifts below: x and hy are added to these rest positions, so
  // an item set up again for another group does not drift.
  if (!defPosWasBind) {
    _oldVertImgPos = _vertImgBgRT->GetNode().GetLocalPosition();
    _oldHorizImgPos = _horizTopImgEmpt->GetLocalPosition();
    defPosWasBind = true;
  }
  Clear();
  _boatLine->SetActive(id == 0);
  Node& track = _vertImgBgRT->GetNode();
  const Vec3 v{_oldVertImgPos.x + x, _oldVertImgPos.y, _oldVertImgPos.z};
  track.SetLocalPosition(v);
  _vertImgBgRT->SetHeight(y);
  _vertImgFillRT->SetHeight(y);
  // With lastHeadLevelNumber 10 the highest group is 8. The flag also stands where no connector is
  // wanted.
  const bool highest = id + 2 == lastHeadLevelNumber;
  _topLine->SetActive(!horizontal || highest);
  _horizTopImgEmpt->SetActive(horizontal && !highest);
  _horizTopImgFill->SetActive(horizontal && !highest);
  if (!horizontal || highest) return;
  // The connector grows from its right end: turned over, it reaches right.
  float a = kOverlap;
  // With v.x = -50 and hw = 100 the pivot lands at -65 and the width is 130, so the turned
  // connector spans -65 to 65, 15 past both verticals. With hw = -100 it stays unturned and runs
  // from -35 left to -165.
  if (hw > 0) {
    _horizTopImgEmpt->SetLocalEuler({0, 0, 180});
    _horizTopImgFill->SetLocalEuler({0, 0, 180});
    a = -kOverlap;
  } else {
    hw = -hw;
  }
  for (ui::RectTransform* rt : {_horizTopImgEmptRT, _horizTopImgFillRT}) {
    rt->GetNode().SetLocalPosition({v.x + a, _oldHorizImgPos.y + hy, _oldHorizImgPos.z});
    rt->SetWidth(hw + 2 * kOverlap);
  }
}

// Kills the tweens first, so that a fill under way cannot go on over a new layout. It needs the
// rest positions Init has taken, and leaves the sizes and the track's y alone.
void ProgressLine::Clear() {
  _verticalFill.Kill();
  _horizontalFill.Kill();
  Node& track = _vertImgBgRT->GetNode();
  const Vec3 p = track.GetLocalPosition();
  track.SetLocalPosition({_oldVertImgPos.x, p.y, p.z});
  for (Node* n : {_horizTopImgEmpt, _horizTopImgFill}) {
    n->SetLocalPosition(_oldHorizImgPos);
    n->SetLocalEuler({});
  }
}

void ProgressLine::Setup(bool fillHorizontal, float y) {
  // The connector's fill shows only where Init left its track on, so a group ending in the flag
  // stays without one. For a vertical of 400, y = 300 fills 350 and y = 380 fills all 400.
  _horizTopImgFill->SetActive(fillHorizontal && _horizTopImgEmpt->IsActiveSelf());
  _vertImgFillRT->SetHeight(fillHorizontal ? GetVErticalLeng() : std::clamp(y + 50, 0.0f, GetVErticalLeng()));
}

float ProgressLine::GetVErticalLeng() const { return _vertImgBgRT->GetHeight(); }
float ProgressLine::GetHorizontalLeng() const { return _horizTopImgEmptRT->GetWidth(); }
float ProgressLine::GetVerticalFill() const { return _vertImgFillRT->GetHeight(); }
float ProgressLine::GetHorizontalFill() const { return _horizTopImgFillRT->GetWidth(); }

// The fill's pivot is at its bottom, so the local point (0, height) is its top edge.
Vec3 ProgressLine::FillTop() const {
  return _vertImgFillRT->GetNode().GetWorldMatrix().MultiplyPoint({0, _vertImgFillRT->GetHeight(), 0});
}

void ProgressLine::PullUp(float y, float timeV, float timeH, bool complete, Pen& pen,
                          const std::vector<LevelTable*>& levelTables, const SelectButtonData& data) {
  // The tween starts from the fill's present height, which is full after Init alone; Setup has to
  // lower it for the line to have a way to go. OnPenWrites fires only if the fill will grow.
  _verticalFill.Kill();
  const float target = complete ? GetVErticalLeng() : std::clamp(y, 0.0f, GetVErticalLeng());
  ui::RectTransform* fill = _vertImgFillRT;
  const NodeRef penRef = pen.GetNode().Ref();
  if (target > fill->GetHeight()) OnPenWrites.Invoke();
  // The buttons live in the same item as this line, so they outlive its tweens.
  _verticalFill = Tweens::To([fill] { return fill->GetHeight(); }, [fill](float h) { fill->SetHeight(h); }, target, timeV)
                      .SetEase(Ease::Linear)
                      .SetTarget(GetNode())
                      .OnUpdate([this, penRef, levelTables, stars = data.CountStars] {
                        // Without a pen the update ends here: the fill goes on, but no stars pop.
                        Node* penNode = penRef.Get();
                        if (!penNode) return;
                        const Vec3 tip = FillTop();
                        penNode->GetComponent<Pen>()->ChangePosition(tip);
                        for (size_t k = 0; k < levelTables.size() && k < stars.size(); ++k) {
                          LevelTable* table = levelTables[k];
                          // A button already passed gets the call again on each later update.
                          // Hidden buttons are left out.
                          if (table->GetNode().IsActiveSelf() && table->GetNode().GetWorldPosition().y < tip.y)
                            table->AnimationEnableStars(stars[k], 0);
                        }
                      })
                      .OnComplete([this, complete, timeH, penRef, list = data.InitOnStart->GetList()] {
                        // The line ends inside an incomplete group, so the scrolling stops with
                        // it.
                        if (!complete) {
                          list->StopScroll();
                          return;
                        }
                        if (Node* penNode = penRef.Get()) FillHorizontal(timeH, *penNode->GetComponent<Pen>());
                      });
}

void ProgressLine::FillHorizontal(float timeH, Pen& pen) {
  if (!_horizTopImgEmpt->IsActiveSelf()) return;
  // Init left this fill at full width, so it is emptied before it is shown.
  _horizTopImgFillRT->SetWidth(0);
  _horizTopImgFill->SetActive(true);
  // The turn made by Init tells the direction: -1 means the connector reaches right.
  const float sign = _horizTopImgFill->GetLocalEuler().z != 0 ? -1.0f : 1.0f;
  const float full = GetHorizontalLeng();
  const Vec3 top{_vertImgBgRT->GetNode().GetLocalPosition().x, GetVErticalLeng(), 0};
  // The limit is the middle of the next vertical: with top.x = -50, sign = -1 and full = 130 it is
  // -50 + 100 = 50. The pen waits there while the last 30 units fill.
  const float limit = top.x - sign * (full - 2 * kOverlap);
  ui::RectTransform* fill = _horizTopImgFillRT;
  const NodeRef penRef = pen.GetNode().Ref();
  _horizontalFill = Tweens::To([fill] { return fill->GetWidth(); }, [fill](float w) { fill->SetWidth(w); }, full, timeH)
                        .SetEase(Ease::Linear)
                        .SetTarget(GetNode())
                        .OnUpdate([this, fill, sign, top, limit, penRef] {
                          Node* penNode = penRef.Get();
                          if (!penNode) return;
                          float x = top.x - sign * fill->GetWidth();
                          x = sign > 0 ? std::max(x, limit) : std::min(x, limit);
                          penNode->GetComponent<Pen>()->ChangePosition(GetNode().GetWorldMatrix().MultiplyPoint({x, top.y, 0}));
                        });
}

}  // namespace hl
