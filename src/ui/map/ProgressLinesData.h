#pragma once
// The progress line of every group of the map, in group order.
#include <vector>

#include "paint/BlackWhitePictureData.h"
#include "records/HeadLevelNumerationDataP.h"
#include "ui/map/ProgressLineData.h"

namespace hl {

struct ProgressLinesData {
  std::vector<ProgressLineData> ProgressLineDatas;

  // The lines as the map's layout places them; a group without a
  // black-and-white picture gets none.
  static ProgressLinesData Build(const HeadLevelNumerationDataP& map, const BlackWhitePictureData& pictures);
  // A group's picture frame: a height of 0 means the default 500 x 500.
  static Vec2 FrameSize(int bgW, int bgH);
};

}  // namespace hl
