#pragma once
// What the map gives one group's item: the group's row of the layout, its
// stretch of the line, its picture, the stars to show and where the map's
// progress stands.
#include <vector>

#include "engine/LazySprite.h"
#include "records/HeadLevelNumerationDataP.h"
#include "records/UIProgressData.h"
#include "ui/map/ProgressLineData.h"

namespace hl {

class InitOnStart;

struct SelectButtonData {
  std::vector<int> LevelNums;
  std::vector<int> StepLocalPos;
  int Index = 0;  // the group
  int BgH = 0;
  int BgW = 0;
  int CellH = 0;
  ::hl::CellDirect CellDirect = ::hl::CellDirect::Left;
  int ContentShift = 0;
  ::hl::ProgressLineData ProgressLineData;
  LazySprite BlackWhitePictures;
  std::vector<int> CountStars;  // per level of the group
  const ::hl::UIProgressData* UIProgressData = nullptr;  // the map's copy
  ::hl::InitOnStart* InitOnStart = nullptr;
};

}  // namespace hl
