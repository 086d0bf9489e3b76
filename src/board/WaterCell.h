#pragma once
// One place of the board's water layer. It takes one of four shapes, turned
// so that its square sides face the water beside it: touching places merge
// into one body of water. Water that flows in shows first in a pale tint,
// then fills with the water's colour once its strip has arrived.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace hl {

class SpriteRenderer;
struct WaterArt;

enum class WaterCellType : int32_t { Empty = 0, Busy = 1, PreFill = 2 };

class WaterCell : public Component {
 public:
  WaterCell(SpriteRenderer& water, SpriteRenderer& mask, const WaterArt& art, Color areaColors);
  // Builds a place (its water sprite and the mask drawn inside it) under a parent.
  static NodeTemplate MakeTemplate(std::shared_ptr<const WaterArt> art, Color areaColors);

  // scale: the board's pitch, so the shape covers the place.
  void Initialization(int xMapPos, int yMapPos, float scale);
  // Water from the start of the level.
  void SetBusy(Color color);
  // Water that has just flowed in.
  void SetPreFill();
  // Sides: 0 left, 1 up, 2 right, 3 down. Side k squares corners k and k + 1
  // (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right).
  void StraightenSide(int side);
  void SetCurrentSprite();
  void SetMaskColor(Color color);
  void FillMask();

  WaterCellType GetWaterCellType() const { return _waterCellType; }
  bool IsWater() const { return _waterCellType != WaterCellType::Empty; }
  int GetXMapPos() const { return _xMapPos; }
  int GetYMapPos() const { return _yMapPos; }
  const SpriteRenderer& GetWaterSpriteRenderer() const { return *_waterSpriteRenderer; }
  const SpriteRenderer& GetMaskSR() const { return *_maskSR; }

 private:
  void ShowShape(const SpritePtr& sprite, float turn);

  SpriteRenderer* _waterSpriteRenderer;
  SpriteRenderer* _maskSR;  // takes the shape of the water sprite, so it never spills out
  SpritePtr _twoRoundSprite, _oneRoundSprite, _squareSprite, _circleSprite;
  Color _areaColors;
  std::array<bool, 4> _obtuseAngles{};  // per corner: square rather than curved
  WaterCellType _waterCellType = WaterCellType::Empty;
  int _xMapPos = 0, _yMapPos = 0;
  int _countFreeAngle = -1;  // curved corners when the shape was last chosen
};

}  // namespace hl
