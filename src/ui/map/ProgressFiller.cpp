/*
 * Plays the fill of the registered groups one after another, lowest first, in a single coroutine
 * that hands the pen to each item, waits out its fill and then searches for the next. Init must
 * come before StartAnimation, whereas items may still join during a run. Items and pen are held as
 * node refs that can come back empty, so they are looked up again when needed.
 */
#include "ui/map/ProgressFiller.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/RecyclingScrollList.h"
#include "ui/map/InitOnStart.h"
#include "ui/map/LevelSelectionButton.h"
#include "ui/map/Pen.h"
#include "ui/map/ProgressLine.h"

namespace hl {

void ProgressFiller::Init(const UIProgressData& uIProgressData) {
  // Only the pointer is kept, so the data must outlive the runs that read it.
  _uIProgressData = &uIProgressData;
  _levelSelectionButtons.clear();
}

Pen& ProgressFiller::GetCurrentPen() {
  if (Node* pen = _currentPen.Get()) return *pen->GetComponent<Pen>();
  Pen& pen = Pen::Create(GetNode(), *_initOnStart);
  _currentPen = pen.GetNode().Ref();
  return pen;
}

void ProgressFiller::AddLevelSelectionButton(LevelSelectionButton& button) {
  const NodeRef ref = button.GetNode().Ref();
  if (std::find(_levelSelectionButtons.begin(), _levelSelectionButtons.end(), ref) != _levelSelectionButtons.end()) return;
  _levelSelectionButtons.push_back(ref);
  HL_LOG(Debug, "map: group " << button.GetId() << " joins the animation");
}

void ProgressFiller::StartAnimation(std::function<void()> callBack) {
  // Resetting the pen's scroll flag lets ChangePosition start the scrolling anew. The old run is
  // stopped first, so that two never drive the one pen.
  GetCurrentPen().Clear();
  _routines.StopAll();
  _routines.Start(StartingAnimations(std::move(callBack)));
}

// Gaps are skipped: with groups 2 and 5 alive, after 2 gives 5 and after 5 gives nullptr.
LevelSelectionButton* ProgressFiller::NextButton(int after) const {
  LevelSelectionButton* next = nullptr;
  for (const NodeRef& ref : _levelSelectionButtons)
    if (Node* n = ref.Get())
      if (auto* b = n->GetComponent<LevelSelectionButton>(); b->GetId() > after && (!next || b->GetId() < next->GetId())) next = b;
  return next;
}

// Items are looked up again after every wait: the list may have dropped some
// and made others while the map scrolled along.
Routine ProgressFiller::StartingAnimations(std::function<void()> callBack) {
  // Under the filler the pen outlives a dropped item; it goes back under one only at the player's
  // group.
  GetCurrentPen().MoveUnder(GetNode(), true);
  const int secondGroup = _uIProgressData->SecondLevelHeadNum;
  const int secondLevel = _uIProgressData->SecondLevelNum;
  int done = -1;
  while (LevelSelectionButton* item = NextButton(done)) {
    if (item->GetId() > secondGroup) break;
    done = item->GetId();
    _levelSelectionButtoninProgress = item->GetNode().Ref();
    const ProgressLine& line = item->GetProgressLine();
    // The wait below covers both fills: 400 up and 230 across take 0.8 + 0.46 = 1.26 seconds.
    const float fillTimeV = line.GetVErticalLeng() / kFillSpeed;
    const float fillTimeH = line.GetHorizontalLeng() / kFillSpeed;
    SelectButtonData data = item->GetSelectButtonData();
    data.CountStars = _initOnStart->CountStars(done, secondGroup, secondLevel);
    item->AnimationFillProgress(data, fillTimeV, fillTimeH, GetCurrentPen());
    const NodeRef itemRef = item->GetNode().Ref();
    co_await WaitForSeconds{fillTimeV + fillTimeH};
    if (Node* n = itemRef.Get(); n && done == secondGroup) {
      GetCurrentPen().MoveUnder(*n, true);
      break;
    }
  }
  // Also when the player's group has no item (past the content): the map
  // must not stay frozen.
  if (callBack) callBack();
  ui::RecyclingScrollList& list = *_initOnStart->GetList();
  list.SetActive(true);
  HL_LOG(Debug, "map: the line reached group " << secondGroup << ", level " << secondLevel);
  list.StopScroll();
}

}  // namespace hl
