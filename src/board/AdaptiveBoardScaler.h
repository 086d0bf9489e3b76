#pragma once
// Measures, from seven screen markers of the level screen, the world area of
// the picture (between the middle and the top marker) and of the board
// (between the bottom and the middle marker). Measured when the view starts
// and again whenever Tab goes down, to try other screen sizes on a desktop.
#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

namespace ui {
class RectTransform;
}

class AdaptiveBoardScaler : public Component {
 public:
  struct Markers {
    ui::RectTransform *top, *boat, *left, *right, *midle, *leftB, *rightB;
  };
  explicit AdaptiveBoardScaler(Markers markers);
  // The view and its markers laid out on the level screen, under a UI canvas.
  static AdaptiveBoardScaler& Create(Node& canvas);

  void CalculateBoarders();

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

  ui::RectTransform *_topAd, *_boatAd, *_leftAd, *_rightAd, *_midleAd, *_leftBAd, *_rightBAd;
  Vec3 _top, _boat, _left, _right, _midle, _leftB, _rightB;
  float _pictureH = 0, _pictureW = 0;
  Vec3 _pictureCenter;
  float _boardH = 0, _boardW = 0;
  Vec3 _boardCenter;
  bool _started = false;
};

}  // namespace hl
