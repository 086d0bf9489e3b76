/*
 * Sorts and shuffles a picture's colour groups and copies its pixels. Copy and GetWhiteSprite both
 * send the sprite through CopyPicture, which edits a fresh texture, so the source picture keeps
 * its pixels.
 */
#include "paint/LevelData.h"

#include <algorithm>

#include "engine/Random.h"

namespace hl {
namespace {

// The picture's pixels as a sprite of its own, with `edit` applied to each.
template <class Edit>
SpritePtr CopyPicture(const Sprite& picture, Edit edit) {
  if (!picture.texture) return nullptr;
  TexturePtr texture = CopySpritePixels(picture);
  Rgba8* pixels = texture->Pixels();
  for (size_t i = 0, n = size_t(texture->Width()) * texture->Height(); i < n; ++i) pixels[i] = edit(pixels[i]);
  texture->MarkDirty();
  // Besides the pixels, only the name comes from the source sprite; the other arguments are fixed,
  // whatever the source was made with.
  return MakeSprite(std::move(texture), {0.5f, 0.5f}, 100, picture.name);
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
      // The two picks may be equal, and the swap then changes nothing. An empty group never gets
      // here, since n is 0.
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
