#pragma once
// Colours single pixels of a pixel picture: hands out a colour's pixels, picks
// colours for new dots by what is left, and paints pixels into the shown picture.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "paint/LevelData.h"

namespace hl {

class PictureComponent : public Component {
 public:
  // Keeps its own copy of the picture's groups, so handing pixels out never
  // empties the shared asset; shows the white picture.
  void Initialization(const LevelData& levelData);

  // Takes up to needVAlue pixels of the first group of this colour, front
  // first; empty when the colour is not in the picture or all handed out.
  // levelComplete tells whether every pixel of the picture is now handed out.
  std::vector<GridPos> GetPositionForCurrentColor(Color color, int needVAlue, bool& levelComplete);
  // Weighted by the pixels each group has left (+4, so finished colours still
  // come); clear when the picture has no group.
  Color GetColorsByRemainder() const;
  // Sets the listed pixels (x = column, y = row from the bottom) of the shown
  // picture; pixels outside it are skipped. Nothing when pos is absent.
  void PaintPixels(const std::vector<GridPos>* pos, Color color);

  // The picture being shown, the one PaintPixels paints into.
  const SpritePtr& GetPicture() const { return _picture; }
  const LevelData& GetCurrentLevelData() const { return _currentLevelData; }
  int GetSharedCount() const { return _sharedCount; }
  int GetFullCount() const { return _fullCount; }

  // The level screen hears the colour's new remaining count.
  void SetColorInfoListener(std::function<void(Color, int)> listener) { changeColorInfo_ = std::move(listener); }

 private:
  SpritePtr _picture;
  LevelData _currentLevelData;
  int _sharedCount = 0;
  int _fullCount = 0;
  std::function<void(Color, int)> changeColorInfo_;
};

}  // namespace hl
