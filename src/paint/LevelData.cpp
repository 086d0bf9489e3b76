#include "paint/LevelData.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace hl {
namespace {

// A copy of the sprite's pixels as a sprite of its own, with
// `edit` applied to every pixel.
template <class Edit>
SpritePtr CopyPicture(const Sprite& picture, Edit edit) {
  if (!picture.texture) return nullptr;
  const Texture& source = *picture.texture;
  int x0 = std::clamp(int(std::lround(picture.rect.x)), 0, source.Width());
  int y0 = std::clamp(int(std::lround(picture.rect.y)), 0, source.Height());
  int w = std::clamp(int(std::lround(picture.rect.w)), 0, source.Width() - x0);
  int h = std::clamp(int(std::lround(picture.rect.h)), 0, source.Height() - y0);
  auto texture = std::make_shared<Texture>(w, h, source.GetName());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) texture->Pixels()[size_t(y) * w + x] = edit(source.GetPixel(x0 + x, y0 + y));
  texture->MarkDirty();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = picture.name;
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, float(w), float(h)};
  return sprite;
}

}  // namespace

void LevelData::SortColorGroups() {
  std::sort(_colorDatas.begin(), _colorDatas.end(),
            [](const ColorGroup& a, const ColorGroup& b) { return a.Count() < b.Count(); });
}

void LevelData::MixCoordinate() {
  for (ColorGroup& group : _colorDatas) {
    int n = group.Count();
    for (int k = 0; k < n; ++k) {
      int i = Random::Range(0, n);
      int j = Random::Range(0, n);
      std::swap(group.Coordinates[size_t(i)], group.Coordinates[size_t(j)]);
    }
  }
}

SpritePtr LevelData::GetWhiteSprite() const {
  if (!_picture) return nullptr;
  return CopyPicture(*_picture, [](Rgba8 p) { return p.a == 255 ? Rgba8{255, 255, 255, 255} : p; });
}

LevelData LevelData::Copy(const LevelData& levelData) {
  LevelData copy(levelData._pixelCount, levelData._colorDatas);
  copy._boardWidth = levelData._boardWidth;
  copy._boardHeight = levelData._boardHeight;
  if (levelData._picture) copy._picture = CopyPicture(*levelData._picture, [](Rgba8 p) { return p; });
  return copy;
}

}  // namespace hl
