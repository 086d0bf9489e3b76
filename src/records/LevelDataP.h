#pragma once
// One level: one board with its colours, goals, picture parts and obstacles.
// Read-only once loaded; the board copies the map before it changes it.
#include <memory>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"
#include "records/BoardMap.h"
#include "records/BossCellsData.h"
#include "records/ColorModel.h"
#include "records/GlassBoardData.h"
#include "records/NewTeleport.h"
#include "records/WaterBoardData.h"
#include "tutorial/TutorialData.h"

namespace hl {

class LevelDataP {
 public:
  // Sets the eleven board fields; the group id, bosses and tutorial keep theirs.
  void Init(int boardWidth, int boardHeight, BoardMap boardMap, std::vector<ColorModel> colorModel,
            SpriteAtlasPtr spriteAtlas, int moves, int levelNum, std::optional<WaterBoardData> waterBoardData,
            std::optional<GlassBoardData> glassBoard, bool proPic, std::vector<NewTeleport> teleports);

  // A fresh level with its own map, colours, water and glass; the atlas and
  // teleports are the source's. Group id, bosses and tutorial are not copied.
  static LevelDataP Copy(const LevelDataP& levelDataP);

  int GetHEadLevelDataId() const { return _headLevelDataId; }
  int GetLevelNum() const { return _levelNum; }
  int GetBoardWidth() const { return _boardWidth; }
  int GetBoardHeight() const { return _boardHeight; }
  const BoardMap& GetBoardMap() const { return _boardMap; }
  const std::optional<WaterBoardData>& GetWaterBoardData() const { return _waterBoardData; }
  const std::optional<GlassBoardData>& GetGlassBoardData() const { return _glassBoardData; }
  const BossCellsData& GetBossCellsData() const { return _bossCellsData; }
  const SpriteAtlasPtr& GetSpriteAtlas() const { return _spriteAtlas; }
  const std::vector<ColorModel>& GetColorModel() const { return _colorModel; }
  int GetMoves() const { return _moves; }
  bool GetProPic() const { return _proPicture; }
  const std::vector<NewTeleport>& GetTeleports() const { return _teleports; }
  // Absent for a level without a scripted tutorial.
  const std::shared_ptr<const TutorialData>& GetTutorial() const { return _tutorial; }

  // The band the difficulty tools hold the level to: one of kDifficulties,
  // or empty for a level without one.
  const std::string& GetDifficulty() const { return _difficulty; }
  static constexpr std::array<std::string_view, 3> kDifficulties{"easy", "normal", "hard"};

  // The fields Init leaves alone, for the tools and the asset reader.
  void SetHeadLevelDataId(int id) { _headLevelDataId = id; }
  void SetBossCellsData(BossCellsData data) { _bossCellsData = std::move(data); }
  void SetTutorial(std::shared_ptr<const TutorialData> tutorial) { _tutorial = std::move(tutorial); }
  void SetDifficulty(std::string difficulty) { _difficulty = std::move(difficulty); }

 private:
  int _headLevelDataId = 0;
  int _levelNum = 0;
  int _boardWidth = 0;
  int _boardHeight = 0;
  BoardMap _boardMap;
  std::optional<WaterBoardData> _waterBoardData;
  std::optional<GlassBoardData> _glassBoardData;
  BossCellsData _bossCellsData;
  SpriteAtlasPtr _spriteAtlas;
  std::vector<ColorModel> _colorModel;
  int _moves = 0;
  bool _proPicture = false;
  std::vector<NewTeleport> _teleports;
  std::shared_ptr<const TutorialData> _tutorial;
  std::string _difficulty;
};

using LevelDataPPtr = std::shared_ptr<const LevelDataP>;

}  // namespace hl
