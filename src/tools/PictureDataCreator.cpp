/*
 * An image's visible pixels are gathered into colour groups, which are then packed with the
 * picture's size and sprite and written out. Parsing must come before CreateLevelDataAsset, which
 * reads the groups and the pixel total it leaves behind.
 */
#include "tools/PictureDataCreator.h"

#include <algorithm>
#include <stdexcept>

#include "records/AssetIO.h"

namespace hl {

void PictureDataCreator::CreatePictureData() {
  if (!_picture) throw std::invalid_argument("PictureDataCreator: no picture");
  ParseTextureToColorGroup(*_picture);
  AssetIO::WritePixelPicture(_createAssetFolder, _levelName, CreateLevelDataAsset());
}

void PictureDataCreator::ParseTextureToColorGroup(const Sprite& picture) {
  _totalPixelCount = 0;
  _colorGroups.clear();
  const int w = int(picture.rect.w), h = int(picture.rect.h);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      // Positions count rows from the bottom and the texture from the top: with h = 10, y = 0
      // reads row 9 of the rect.
      const Rgba8 p = picture.texture->GetPixel(int(picture.rect.x) + x, int(picture.rect.y) + (h - 1 - y));
      if (p.a == 0) continue;
      // Alpha is set to 1, so pixels differing only in alpha get the same colour.
      AddColorGroup(ColorGroup({p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1}, {x, y}));
      ++_totalPixelCount;
    }
}

void PictureDataCreator::AddColorGroup(const ColorGroup& newColorGroup) {
  auto same = std::find_if(_colorGroups.begin(), _colorGroups.end(),
                           [&](const ColorGroup& g) { return g.Equals(newColorGroup); });
  if (same != _colorGroups.end()) same->MergeColorGroup(newColorGroup);
  else _colorGroups.push_back(newColorGroup);
}

LevelData PictureDataCreator::CreateLevelDataAsset() const {
  LevelData data(_totalPixelCount, _colorGroups);
  if (_picture) {
    data.SetSize(int(_picture->rect.h), int(_picture->rect.w));
    data.SetSprite(_picture);
  }
  data.SortColorGroups();
  return data;
}

}  // namespace hl
