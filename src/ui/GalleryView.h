#pragma once
// The home screen between levels: the level map with the pictures of every
// group, a play button with the player's level number that starts it, and
// two pictures in the top corners. While the player scrolls the map up the
// corner pictures slide out of the way and the play button moves down and
// shrinks; both come back at the start of the map.
#include <functional>
#include <memory>
#include <string>

#include "engine/Sequence.h"
#include "paint/BlackWhitePictureData.h"
#include "records/HeadLevelNumerationDataP.h"
#include "ui/BaseView.h"

namespace hl {

class GalleryMapFit;
class InitOnStart;
class LoadGroupController;

namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

class GalleryView : public BaseView {
 public:
  static constexpr float kMoveTime = 0.4f;
  static constexpr float kDownScale = 0.7f;

  std::function<void()> OnPlayClick;
  // Asset id, group, lost flag, level index.
  std::function<void(const std::string&, int, bool, int)> OnLoadLevel;

  // The view, hidden, filling canvas.
  static GalleryView& Create(Node& canvas, std::shared_ptr<const HeadLevelNumerationDataP> map,
                             const BlackWhitePictureData& pictures);

  void PlayClick();
  void SetUpPlayButton();
  void StartHideProgressAnimation();
  void EndCloseAnimation();
  void UpPlayButton();
  void DownPlayButton();
  // The map moved: the corner pictures and the play button follow it.
  void OnMapMoved();

  LoadGroupController& GetLoadGroupController() const { return *_loadGroupController; }
  InitOnStart& GetInitOnStart() const { return *_initOnStart; }
  ui::Button& GetPlayButton() const { return *_playButton; }
  // The gear in the dock's right corner: it opens the settings.
  ui::Button& GetSettingsButton() const { return *_settingsButton; }
  const std::string& GetLevelNumText() const;
  bool IsBannerActive() const { return _isBannerActive; }
  bool IsPlayButtonUp() const { return _isPlayButtonUp; }

 protected:
  void Opened() override;

 private:
  void RecordPlaces();

  ui::Button* _playButton = nullptr;
  ui::Button* _settingsButton = nullptr;
  ui::Text* _levelNum = nullptr;
  LoadGroupController* _loadGroupController = nullptr;
  ui::RectTransform *_leftImgRT = nullptr, *_rightImgRT = nullptr;
  ui::RectTransform *_targetLeftRT = nullptr, *_targetRightRT = nullptr;
  ui::RectTransform* _playButtonRT = nullptr;
  ui::RectTransform *_upPlayBRT = nullptr, *_downPlayBRT = nullptr;
  InitOnStart* _initOnStart = nullptr;
  GalleryMapFit* _mapFit = nullptr;
  float _xStartPosLeft = 0, _xStartPosRight = 0;
  float _yPlayButtonUp = 0, _yPlayButtonDown = 0;
  bool _isBannerActive = false;
  bool _isPlayButtonUp = true;
  bool _started = false;
  Sequence _hideProgressSequence, _playButtonMove;
};

}  // namespace hl
