/*
 * Works out how many items the map list gets and hands that number to the map. While the map
 * scrolls, it answers from two remembered items where the list stands. Those items are held as
 * node references and looked up on each question, and a missing one gives the answer true.
 */
#include "ui/map/LoadGroupController.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "ui/GUIIniter.h"
#include "ui/ScreenFlow.h"
#include "ui/map/InitOnStart.h"
#include "ui/map/LevelSelectionButton.h"

namespace hl {

void LoadGroupController::Init() {
  _contentVLG->SetPadding(kPadding, kPadding);
  const int current = GUIIniter::Flow() ? GUIIniter::Flow()->GetHeadLevelDatas().CurrentHeadLevel : 0;
  // Five groups past the player's and the bottom item, but no group the
  // content does not have.
  const int groups = int(_InitOnStart->GetHeadLevelNumerationDataP().LevelNumsDatas.size());
  // With the player in group 3 of 20, this is min(10, 21) = 10: groups 0 to 8 and the shore. With
  // 6 groups it is 7: groups 0 to 5 and the shore.
  _lastHeadLevelnumber = std::min(current + 7, groups + 1);
  _currentLastHeadLevel = current + 3;
  // Called last, since the map's rows read the count through GetLastHeadLevelNumber.
  _InitOnStart->Init(_lastHeadLevelnumber);
}

bool LoadGroupController::PermitionScollTop() const {
  Node* last = _lastGroupRT.Get();
  return !last || last->GetWorldPosition().y > Screen::Height() / 2.0f;
}

bool LoadGroupController::PermitDownPlayButton() const {
  Node* rect = _botItemGroupRT.Get();
  Node* button = _botLevelSelectionButton.Get();
  if (!rect || !button) return true;
  const Rect r = ui::RectTransform::Of(*rect).GetScreenRect();
  const float middle = r.y + r.h / 2;
  // The first test means that the item's top edge is below 0: 1000 high at -1100, its middle is
  // -600, under -500. An id other than -1 means that the list has reused the item for a group.
  return middle < -r.h / 2 || button->GetComponent<LevelSelectionButton>()->GetId() != -1;
}

void LoadGroupController::SetLastGroupRT(ui::RectTransform* rect) { _lastGroupRT = rect ? rect->GetNode().Ref() : NodeRef(); }

void LoadGroupController::SetBotItemGroupRT(ui::RectTransform* rect, LevelSelectionButton* button) {
  _botItemGroupRT = rect ? rect->GetNode().Ref() : NodeRef();
  _botLevelSelectionButton = button ? button->GetNode().Ref() : NodeRef();
}

ui::RectTransform* LoadGroupController::GetBptItemGropuRT() const {
  Node* n = _botItemGroupRT.Get();
  return n ? n->GetComponent<ui::RectTransform>() : nullptr;
}

LevelSelectionButton* LoadGroupController::GetBotLevelSelectionButton() const {
  Node* n = _botLevelSelectionButton.Get();
  return n ? n->GetComponent<LevelSelectionButton>() : nullptr;
}

}  // namespace hl
