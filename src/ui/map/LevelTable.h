#pragma once
// One level's button on the map: its number on a disc (plain, or gold once
// won), the stars of its last win beside it, and its tap: a won level
// replays, the player's own level plays, a later one stays shut.
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace hl {

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class LevelTable : public Component {
 public:
  // Asset id of the group, group, lost flag, level index in the group.
  using LoadRequest = std::function<void(const std::string&, int, bool, int)>;
  LoadRequest OnLoadRequestClick;
  // A tap on a level the player has not reached yet.
  std::function<void()> OnLockedClick;

  static constexpr float kSize = 132;  // the disc, across
  static constexpr int kStars = 3;
  // Any button's stars pop in: how many.
  static inline Event<int> OnStarsPop;

  // The button's look, laid out under parent (a map item's content).
  static LevelTable& Create(Node& parent);

  void SetLevelNum(int levelNum);
  void SetLocalPos(int y);
  // Shows the first n stars at full size and hides the others.
  void SetCountStarts(int n);
  void SetLevelIdes(std::string assetId, int headLevelId, int levelId);
  // Keeps the number readable inside a mirrored row.
  void SetDirection();
  void SetComplete(bool complete);
  // Half the button's height above its position, in its parent: its middle.
  float GetY() const;
  // The first countStar stars pop in after delay seconds and the button
  // counts as won; nothing when it already does or countStar is 0.
  void AnimationEnableStars(int countStar, float delay);
  void LevelButtonClick();

  ui::RectTransform& GetRectTransform() const { return *_rectTransform; }
  // The button's middle, never mirrored: where the pen waits beside it.
  Node& GetPenPlace() const { return *_penPlace; }
  bool IsComplete() const { return _complete; }
  // Stars shown now (a popping star counts).
  int GetShownStars() const;

 private:
  ui::Text* _levelNumText = nullptr;
  Node* _penPlace = nullptr;
  ui::Image* _bgImage = nullptr;
  SpritePtr _defBg, _completeBg;
  ui::RectTransform* _rectTransform = nullptr;
  std::vector<Node*> _stars;
  ui::Button* _levelButton = nullptr;
  std::string _assetId;
  int _headLevelId = 0;
  int _levelId = 0;
  bool _complete = false;
};

}  // namespace hl
