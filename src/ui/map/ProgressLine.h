#pragma once
// One group's stretch of the progress line: a vertical track with its fill,
// and at its top a connector across to the next group's vertical, empty and
// filled. Group 0 also has the start piece below it, the highest group of the
// map the end flag instead of a connector. Units are map units from the
// group item's bottom middle.
#include <vector>

#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Tween.h"

namespace hl {

class LevelTable;
class Pen;
struct SelectButtonData;

namespace ui {
class RectTransform;
}

class ProgressLine : public Component {
 public:
  static constexpr float kTrackWidth = 34, kFillWidth = 20;
  // Any line's pen starts writing the way to the next level.
  static inline Event<> OnPenWrites;

  static ProgressLine& Create(Node& parent);

  // x: the vertical's x; y: its height; horizontal: a connector is wanted;
  // hy, hw: the connector's height and its length to the next vertical
  // (positive: the next one is to the right); id: the group; the highest
  // group of the map, lastHeadLevelNumber - 2, ends the line instead.
  void Init(float x, float y, bool horizontal, float hy, float hw, int id, int lastHeadLevelNumber);
  // The filled part at rest: all of it, or the vertical up to y + 50.
  void Setup(bool fillHorizontal, float y);
  // Fills the vertical to y (all of it when complete) in timeV seconds with
  // the pen on its tip, popping the stars of the buttons it passes; a
  // complete group then fills its connector in timeH seconds.
  void PullUp(float y, float timeV, float timeH, bool complete, Pen& pen, const std::vector<LevelTable*>& levelTables,
              const SelectButtonData& data);
  void Clear();

  float GetVErticalLeng() const;
  float GetHorizontalLeng() const;
  float GetVerticalFill() const;
  float GetHorizontalFill() const;

 private:
  // The top of the vertical fill on the screen.
  Vec3 FillTop() const;
  void FillHorizontal(float timeH, Pen& pen);

  Node* _horizTopImgEmpt = nullptr;
  Node* _horizTopImgFill = nullptr;
  ui::RectTransform* _horizTopImgEmptRT = nullptr;
  ui::RectTransform* _horizTopImgFillRT = nullptr;
  ui::RectTransform* _vertImgFillRT = nullptr;
  ui::RectTransform* _vertImgBgRT = nullptr;
  Node* _boatLine = nullptr;
  Node* _topLine = nullptr;
  Tween _verticalFill;
  Tween _horizontalFill;
  Vec3 _oldVertImgPos, _oldHorizImgPos;
  bool defPosWasBind = false;
};

}  // namespace hl
