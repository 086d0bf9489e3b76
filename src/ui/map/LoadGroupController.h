#pragma once
// Decides what the level map holds each time it opens: every group up to
// five past the player's, as far as the content goes, and the bottom item;
// and answers the gallery's questions while the map scrolls.
#include "engine/Node.h"

namespace hl {

class InitOnStart;
class LevelSelectionButton;

namespace ui {
class RecyclingScrollList;
class RectTransform;
}  // namespace ui

class LoadGroupController : public Component {
 public:
  static constexpr float kPadding = 400;

  LoadGroupController(InitOnStart& initOnStart, ui::RecyclingScrollList& contentVLG)
      : _InitOnStart(&initOnStart), _contentVLG(&contentVLG) {}

  void Init();
  // The side pictures stay: the group two above the player's is above the
  // middle of the screen, or not on it.
  bool PermitionScollTop() const;
  // The play button goes down: the bottom item has left the screen.
  bool PermitDownPlayButton() const;

  void SetLastGroupRT(ui::RectTransform* rect);
  void SetBotItemGroupRT(ui::RectTransform* rect, LevelSelectionButton* button);

  ui::RectTransform* GetBptItemGropuRT() const;
  LevelSelectionButton* GetBotLevelSelectionButton() const;
  int GetLastHeadLevelNumber() const { return _lastHeadLevelnumber; }
  int GetCurrentLastLevel() const { return _currentLastHeadLevel; }

 private:
  InitOnStart* _InitOnStart;
  ui::RecyclingScrollList* _contentVLG;
  NodeRef _lastGroupRT;
  NodeRef _botItemGroupRT;
  NodeRef _botLevelSelectionButton;
  int _lastHeadLevelnumber = 0;
  int _currentLastHeadLevel = 0;
};

}  // namespace hl
