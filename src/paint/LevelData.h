#pragma once
// A picture held as groups of equally coloured pixels.
#include <vector>

#include "engine/Texture.h"
#include "paint/ColorGroup.h"

namespace hl {

class LevelData {
 public:
  LevelData() = default;
  // The list is taken as it is.
  LevelData(int pixelCount, std::vector<ColorGroup> colorData)
      : _pixelCount(pixelCount), _colorDatas(std::move(colorData)) {}

  // Height first.
  void SetSize(int h, int w) {
    _boardHeight = h;
    _boardWidth = w;
  }
  void SetSprite(SpritePtr sprite) { _picture = std::move(sprite); }

  // Fewest pixels first; groups of equal size keep no fixed order.
  void SortColorGroups();
  // Shuffles every group's pixels in place with the game's random generator.
  void MixCoordinate();
  // A new sprite of the picture in which every fully opaque pixel is white;
  // nullptr without a picture.
  SpritePtr GetWhiteSprite() const;
  // Deep: new groups and a new texture holding the picture's pixels.
  static LevelData Copy(const LevelData& levelData);

  int GetBoardWidth() const { return _boardWidth; }
  int GetBoardHeight() const { return _boardHeight; }
  const SpritePtr& GetPicture() const { return _picture; }
  int GetPixelCount() const { return _pixelCount; }
  const std::vector<ColorGroup>& GetColorDatas() const { return _colorDatas; }
  std::vector<ColorGroup>& GetColorDatas() { return _colorDatas; }

 private:
  int _boardWidth = 0;
  int _boardHeight = 0;
  SpritePtr _picture;
  int _pixelCount = 0;
  std::vector<ColorGroup> _colorDatas;
};

}  // namespace hl
