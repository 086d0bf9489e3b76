/*
 * Hands out a picture's pixels by colour and paints pixels into the shown sprite. Initialization
 * must come first, since it makes the copy of the groups that the other methods draw on and sets
 * both counters. Handing out shrinks a group at once, which also lowers its weight in the colour
 * choice. Painting is separate: it trusts the caller's positions and does not touch the counters.
 */
#include "paint/PictureComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"

namespace hl {
void PictureComponent::Initialization(const LevelData& levelData) {
  _currentLevelData = LevelData::Copy(levelData);
  _picture = levelData.GetWhiteSprite();
  _sharedCount = 0;
  _fullCount = 0;
  for (const ColorGroup& group : _currentLevelData.GetColorDatas()) _fullCount += group.Count();
}

// levelComplete turns true just on the call that takes the last pixels; a later call finds its
// group empty and reports false.
std::vector<GridPos> PictureComponent::GetPositionForCurrentColor(Color color, int needVAlue, bool& levelComplete) {
  levelComplete = false;
  auto& groups = _currentLevelData.GetColorDatas();
  auto group = std::find_if(groups.begin(), groups.end(), [&](const ColorGroup& g) { return g.Color.Same(color); });
  if (group == groups.end() || group->Count() == 0) return {};
  int n = std::clamp(needVAlue, 0, group->Count());
  std::vector<GridPos> taken(group->Coordinates.begin(), group->Coordinates.begin() + n);
  group->Coordinates.erase(group->Coordinates.begin(), group->Coordinates.begin() + n);
  if (changeColorInfo_) changeColorInfo_(color, group->Count());
  _sharedCount += n;
  HL_LOG(Debug, "SC = " << _sharedCount << " FC = " << _fullCount);
  levelComplete = _sharedCount == _fullCount;
  return taken;
}

Color PictureComponent::GetColorsByRemainder() const {
  const auto& groups = _currentLevelData.GetColorDatas();
  if (groups.empty()) return Color::Clear();
  int total = 0;
  // With 6 and 0 pixels left the weights are 10 and 4: r from 1 to 10 picks the first group, 11 to
  // 14 the second.
  for (const ColorGroup& g : groups) total += g.Count() + 4;
  int r = Random::Range(1, total + 1);
  int sum = 0;
  for (const ColorGroup& g : groups) {
    sum += g.Count() + 4;
    if (sum >= r) return g.Color;
  }
  return groups.front().Color;
}

void PictureComponent::PaintPixels(const std::vector<GridPos>* pos, Color color) {
  if (!pos || !_picture || !_picture->texture) return;
  Texture& texture = *_picture->texture;
  const Rect& r = _picture->rect;
  int left = int(std::lround(r.x)), top = int(std::lround(r.y));
  int w = int(std::lround(r.w)), h = int(std::lround(r.h));
  Rgba8 pixel = Rgba8::From(color);
  for (GridPos p : *pos) {
    if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
    // For a sprite 8 rows high starting at texture row 16, y 0 lands in row 23 and y 7 in row 16.
    int tx = left + p.x, ty = top + h - 1 - p.y;  // texture rows run from the top
    if (tx < 0 || ty < 0 || tx >= texture.Width() || ty >= texture.Height()) continue;
    texture.Pixels()[size_t(ty) * texture.Width() + tx] = pixel;
  }
  texture.MarkDirty();
}

}  // namespace hl
