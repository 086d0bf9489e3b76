/*
 * Draws one place of water as two stacked sprites: the water itself and a mask that covers it once
 * the place is full. StraightenSide squares the two corners of a side that touches water, and
 * SetCurrentSprite then picks a shape and a turn from the corners still curved. Call SetMaskColor
 * before FillMask, or the mask shows up in its old colour.
 */
#include "board/WaterCell.h"

#include "board/WaterArt.h"
#include "engine/SpriteRenderer.h"

namespace hl {

WaterCell::WaterCell(SpriteRenderer& water, SpriteRenderer& mask, const WaterArt& art, Color areaColors)
    : _waterSpriteRenderer(&water),
      _maskSR(&mask),
      _twoRoundSprite(art.TwoRound),
      _oneRoundSprite(art.OneRound),
      _squareSprite(art.Square),
      _circleSprite(art.Circle),
      _areaColors(areaColors) {}

NodeTemplate WaterCell::MakeTemplate(std::shared_ptr<const WaterArt> art, Color areaColors) {
  return [art, areaColors](Node& parent) -> Node& {
    Node& node = parent.CreateChild("WaterCell");
    auto& water = node.AddComponent<SpriteRenderer>(art->Circle);
    Node& maskNode = node.CreateChild("Mask");
    maskNode.SetLocalPosition({0, 0, -0.01f});  // over the water sprite
    // Zero scale keeps the mask out of sight until FillMask.
    maskNode.SetLocalScale({0, 0, 0});
    auto& mask = maskNode.AddComponent<SpriteRenderer>(art->Circle);
    node.AddComponent<WaterCell>(water, mask, *art, areaColors);
    return node;
  };
}

void WaterCell::Initialization(int xMapPos, int yMapPos, float scale) {
  GetNode().SetLocalScale({scale, scale, scale});
  _waterCellType = WaterCellType::Empty;
  _xMapPos = xMapPos;
  _yMapPos = yMapPos;
  // An empty place stays in the scene but is fully transparent.
  _waterSpriteRenderer->SetColor({1, 1, 1, 0});
}

void WaterCell::SetBusy(Color color) {
  _waterCellType = WaterCellType::Busy;
  ShowShape(_circleSprite, 0);
  _waterSpriteRenderer->SetColor(color);
}

void WaterCell::SetPreFill() {
  _waterCellType = WaterCellType::PreFill;
  ShowShape(_squareSprite, 0);
  _waterSpriteRenderer->SetColor(_areaColors);
}

void WaterCell::StraightenSide(int side) {
  _obtuseAngles[size_t(side)] = true;
  _obtuseAngles[size_t((side + 1) % 4)] = true;
  SetCurrentSprite();
}

void WaterCell::SetCurrentSprite() {
  int count = 0, first = -1;
  for (int corner = 0; corner < 4; ++corner) {
    if (_obtuseAngles[size_t(corner)]) continue;
    ++count;
    if (first < 0) first = corner;
  }
  // Corners only go from curved to square, so an equal count means the very same corners and the
  // shape can stay.
  if (count == _countFreeAngle) return;
  _countFreeAngle = count;
  switch (count) {
    case 0: ShowShape(_squareSprite, 0); break;
    // With the left and upper sides straightened only corner 3 is still curved, which gives a turn
    // of -270.
    case 1: ShowShape(_oneRoundSprite, float(first) * -90); break;
    case 2: {
      // Curved corners 3 and 0 wrap around: the left-side shape turned back a quarter.
      const int a = first == 0 ? (_obtuseAngles[3] ? 0 : -1) : first;
      ShowShape(_twoRoundSprite, float(a) * -90);
      break;
    }
    case 4: ShowShape(_circleSprite, 0); break;
    default: break;  // three curved corners: never made by straightening
  }
}

void WaterCell::SetMaskColor(Color color) {
  _maskSR->SetSprite(_waterSpriteRenderer->GetSprite());
  _maskSR->SetColor(color);
}

void WaterCell::FillMask() { _maskSR->GetNode().SetLocalScale({1, 1, 1}); }

// The mask is a child, so turning the place turns both.
void WaterCell::ShowShape(const SpritePtr& sprite, float turn) {
  _waterSpriteRenderer->SetSprite(sprite);
  _maskSR->SetSprite(sprite);
  GetNode().SetLocalEuler({0, 0, turn});
}

}  // namespace hl
