#pragma once
// `hueloop verify --chart FILE.png`: the content's difficulty curve. One
// column a level: above, the win rate; below, the moves left (mean, and
// least to most). A level with a difficulty shows its band behind its
// figures, and its figures green inside the band, red outside; group borders
// are vertical lines, and a level taught by a tutorial stage has a violet
// mark above its column.
#include <string>
#include <vector>

#include "app/BotVerify.h"
#include "app/Difficulty.h"
#include "engine/Texture.h"

namespace hl {

class DifficultyChart {
 public:
  // levels and stats in the same order.
  static TexturePtr Draw(const std::vector<BotVerify::ContentLevel>& levels, const std::vector<LevelStats>& stats,
                         const DifficultySettings& bands);

  // Where things are drawn, for whoever reads the picture back.
  static constexpr int kLeft = 110;  // the first column starts here
  static constexpr int kWinTop = 70, kWinHeight = 260;
  static constexpr int kMovesTop = 390, kMovesHeight = 260;
  static int ColumnWidth(size_t levels);
  static constexpr int kMinWidth = 1080;  // room for the legend

  static constexpr Rgba8 kInBand{38, 150, 96, 255};
  static constexpr Rgba8 kOutOfBand{222, 68, 56, 255};
  static constexpr Rgba8 kNoBand{96, 108, 128, 255};
  static constexpr Rgba8 kStage{140, 82, 200, 255};
};

}  // namespace hl
