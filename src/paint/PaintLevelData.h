#pragma once
// One colour entry while its level is played: its colour and flags, the canvas
// of its picture part, its brush and the paint targets still to hand out.
#include <vector>

#include "board/CellStatus.h"
#include "engine/PaintCanvas.h"
#include "paint/Brushinfo.h"
#include "paint/PositionsData.h"

namespace hl {

struct PaintLevelData {
  ::hl::Color Color;
  bool IsAnchor = false;
  bool IsWater = false;
  bool IsGlass = false;
  float Radius = 0;
  bool IsIsDestructibleBlock = false;
  // The part node carrying the entry's canvas: empty until the part is built,
  // and empty again once the picture is cleared, so a late paint finds nothing.
  NodeRef paintObject;
  // DestructibleBlock for the destructible-block entry, else ReadyForUse.
  ::hl::CellStatus CellStatus = ::hl::CellStatus::ReadyForUse;
  Brushinfo _brushinfo;
  std::vector<PositionsData> PositionsDatas;  // handed out from the front
  int Delivered = 0;    // targets handed out so far
  bool Filled = false;  // the part was filled once its last target was painted
  int LastPointsGrowing = 0;  // points that end a release, still growing: each may fill the part
  // Filled, or about to be as a growing point ends.
  bool WillBeFilled() const { return Filled || (LastPointsGrowing > 0 && PositionsDatas.empty()); }

  PaintCanvas* GetPaintCanvas() const {
    Node* part = paintObject.Get();
    return part ? part->GetComponent<PaintCanvas>() : nullptr;
  }
};

}  // namespace hl
