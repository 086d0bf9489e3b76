#include "ui/map/ProgressLinesData.h"

namespace hl {

namespace {
constexpr float kDefaultFrame = 500;
}

Vec2 ProgressLinesData::FrameSize(int bgW, int bgH) {
  if (bgH == 0) return {kDefaultFrame, kDefaultFrame};
  return {float(bgW), float(bgH)};
}

ProgressLinesData ProgressLinesData::Build(const HeadLevelNumerationDataP& map, const BlackWhitePictureData& pictures) {
  const auto& rows = map.LevelNumsDatas;
  const size_t count = rows.size();
  // The line's x beside the content: on the side the row runs to.
  auto beside = [](const LevelNumsData& d, const LevelNumsData& shift) {
    return float(shift.ContentShift) + (d.CellDirect == CellDirect::Left ? 50.0f : -50.0f);
  };
  ProgressLinesData out;
  out.ProgressLineDatas.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const LevelNumsData& d = rows[i];
    ProgressLineData& line = out.ProgressLineDatas[i];
    if (i < pictures.BlackWhiteSprites.size()) line.BlackWhiteSprite = pictures.BlackWhiteSprites[i];
    // The frame as it is drawn, so a default-sized frame gets a line as long as it.
    const float bgH = FrameSize(d.BgW, d.BgH).y;
    if (bgH < float(d.CellH)) {
      line.ShiftVertH = 100;
      line.VertH = bgH;
      line.HorizY = bgH + 100;
      line.VertX = beside(d, d);
    } else if (i + 1 < count) {
      line.ShiftVertH = 50;
      line.VertH = float(d.CellH);
      line.HorizY = float(d.CellH) + 50;
      line.VertX = beside(d, d);
    }
    // A picture taller than its item reaches into this one: the line goes on
    // straight up beside it.
    if (i > 0 && float(rows[i - 1].CellH) < FrameSize(rows[i - 1].BgW, rows[i - 1].BgH).y) line.VertX = beside(d, rows[i - 1]);
  }
  for (size_t i = 0; i + 1 < count; ++i)
    out.ProgressLineDatas[i].HorizW = out.ProgressLineDatas[i + 1].VertX - out.ProgressLineDatas[i].VertX;
  return out;
}

}  // namespace hl
