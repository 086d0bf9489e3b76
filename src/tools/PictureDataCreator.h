#pragma once
// Builds a pixel picture from an image: one colour group per distinct colour
// of its visible pixels, and stores it as a picture asset.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "paint/ColorGroup.h"
#include "paint/LevelData.h"

namespace hl {

class PictureDataCreator {
 public:
  SpritePtr _picture;
  std::string _levelName;
  std::filesystem::path _createAssetFolder;

  // Parses the picture and writes the asset _levelName into _createAssetFolder.
  void CreatePictureData();

  // Column by column from the left, each bottom to top; any alpha above 0
  // counts as an opaque pixel of that colour.
  void ParseTextureToColorGroup(const Sprite& picture);
  void AddColorGroup(const ColorGroup& newColorGroup);
  LevelData CreateLevelDataAsset() const;

  int GetTotalPixelCount() const { return _totalPixelCount; }
  const std::vector<ColorGroup>& GetColorGroups() const { return _colorGroups; }

 private:
  int _totalPixelCount = 0;
  std::vector<ColorGroup> _colorGroups;
};

}  // namespace hl
