#pragma once
// Measures, from seven screen markers of the level screen, the world area of
// the picture (between the middle and the top marker) and of the board
// (between the bottom and the middle marker). Measured when the view starts
// and again whenever Tab goes down, to try other screen sizes on a desktop.
// It also owns the hidden button that opens the testers' cheat panel.
#include <functional>

#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// Where the markers sit on the level screen, in reference pixels of a
// 1080 x 1920 screen inside its safe area: the picture starts under the
// play row (moves, goals, points: down to 315 from the top), with room for
// a tutorial's lift of the picture, and the board ends over the boost row's
// badges (up to 205 from the bottom). The board takes the larger share, so
// an 8 x 8 board keeps cells near a hundred pixels across.
struct MarkerLayout {
  float top = 344;          // from the top edge down
  float bottom = 210;       // from the bottom edge up
  float middle = -20;       // from the centre up: the seam of picture and board
  float pictureSide = 70;   // the picture's margin at either side
  float boardSide = 30;     // the board's margin at either side
};

class AdaptiveBoardScaler : public Component {
 public:
  struct Markers {
    ui::RectTransform *top, *boat, *left, *right, *midle, *leftB, *rightB;
  };
  AdaptiveBoardScaler(Markers markers, const MarkerLayout& layout);
  // The view and its markers laid out on the level screen, under a UI canvas.
  static AdaptiveBoardScaler& Create(Node& canvas, const MarkerLayout& layout = {});

  void CalculateBoarders();
  const MarkerLayout& GetLayout() const { return _layout; }

  // The cheat panel opens after kNeedClicks taps on the hidden button, each
  // at most kMaxPause seconds after the one before, and one more tap at any
  // time; a slower tap starts the count again.
  static constexpr float kNeedClicks = 5;
  static constexpr float kMaxPause = 0.6f;
  // The hidden button at the top middle of parent, which must lie over
  // every screen it should answer on.
  ui::Button& CreateCheatPanelButton(Node& parent);
  // Opens the panel (the panel's side decides on which screen).
  void SetCheatViewOpener(std::function<void()> open) { _openCheatView = std::move(open); }
  void ClickCheatButton();

  float GetPictureW() const { return _pictureW; }
  float GetPictureH() const { return _pictureH; }
  Vec3 GetPictureCenter() const { return _pictureCenter; }
  float GetBoardH() const { return _boardH; }
  float GetBoardW() const { return _boardW; }
  Vec3 GetBoardCenter() const { return _boardCenter; }

  bool WantsUpdate() const override { return true; }
  void Update() override;

 private:
  Vec3 ToWorld(const ui::RectTransform& marker) const;

  MarkerLayout _layout;
  ui::RectTransform *_topAd, *_boatAd, *_leftAd, *_rightAd, *_midleAd, *_leftBAd, *_rightBAd;
  Vec3 _top, _boat, _left, _right, _midle, _leftB, _rightB;
  float _pictureH = 0, _pictureW = 0;
  Vec3 _pictureCenter;
  float _boardH = 0, _boardW = 0;
  Vec3 _boardCenter;
  ui::Button* _cheatPanelButton = nullptr;
  float _timeLastClick = 0;
  float _currentClickCheatButton = 0;
  float _needClickCheatButton = kNeedClicks;
  float _maxTimeBtwClick = kMaxPause;
  std::function<void()> _openCheatView;
  bool _started = false;
};

}  // namespace hl
