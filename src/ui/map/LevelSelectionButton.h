#pragma once
// One item of the level map: a group's picture in its frame (the shot of
// the finished group, else its black-and-white drawing, locked while the
// player has not reached it), its level buttons along the path, and its
// stretch of the progress line. A row that runs to the Right is drawn
// mirrored. The same item also serves as the map's bottom: the shore where
// the journey starts.
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Tween.h"
#include "ui/map/SelectButtonData.h"

namespace hl {

class LevelTable;
class Pen;
class ProgressLine;

namespace ui {
class Button;
class Image;
class LayoutElement;
class RectTransform;
}  // namespace ui

class LevelSelectionButton : public Component {
 public:
  static constexpr float kBotItemHeight = 1039.688f;
  static constexpr float kWidth = 1080;
  // The level buttons stand on the line, which runs 50 beside the content's
  // middle; the picture frame starts this far from the middle.
  static constexpr float kLineX = 50, kFrameX = 140, kFrameY = 50;

  std::function<void()> OnClickButton;
  // Asset id of the group, group, lost flag, level index in the group.
  std::function<void(const std::string&, int, bool, int)> OnLoadRequestClick;

  // The item, with level buttons for the largest group of the map.
  static LevelSelectionButton& Create(Node& parent, int levelTables);

  void ProvideData(const SelectButtonData& data);
  void Init(const SelectButtonData& data);
  void SetBotItem(bool value);
  void AnimationFillProgress(const SelectButtonData& data, float fillTimeV, float fillTimeH, Pen& pen);
  void OpenLevel();
  void CloseLevel();
  void ClickButton();
  // The lock (or, in the player's own group, a level not reached yet) shakes.
  void ShakeLock(Node& what);

  ProgressLine& GetProgressLine() const { return *_progressLine; }
  const SelectButtonData& GetSelectButtonData() const { return _selectButtonData; }
  const std::vector<LevelTable*>& GetLevelTables() const { return _levelTables; }
  int GetId() const { return _id; }
  bool IsBotItem() const { return _isBotItem; }
  bool IsLocked() const;
  // The picture shows the group's shot (else its drawing, or nothing while locked).
  bool ShowsScreen() const { return _screen; }
  ui::Image& GetLevelScreen() const { return *_levelScreen; }
  ui::RectTransform& GetFrame() const { return *_imgBgRect; }
  ui::RectTransform& GetBotItem() const { return *_botItem; }
  Node& GetLockIcon() const { return *_lockIcon; }
  bool IsShaking() const { return _shake.IsActive(); }

 private:
  ui::LayoutElement* _layoutElement = nullptr;
  ui::Button* _button = nullptr;
  ui::Image* _levelScreen = nullptr;
  Node* _closeImg = nullptr;
  Node* _lockIcon = nullptr;
  Tween _shake;
  std::string _name;  // the asset id of the group assets
  std::vector<LevelTable*> _levelTables;
  ui::RectTransform* _imgBgRect = nullptr;
  ui::RectTransform* _commonContentRect = nullptr;
  ui::RectTransform* _botItem = nullptr;
  ProgressLine* _progressLine = nullptr;
  int _id = -1;
  std::string _assetId;
  bool _screen = false;
  bool _isBotItem = false;
  SelectButtonData _selectButtonData;
};

}  // namespace hl
