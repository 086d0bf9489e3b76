/*
 * Fills a level's board fields in one call and builds copies through that same call. Copy gathers
 * the colours and optional layers first, then hands everything to Init on a new object, so a field
 * that Init does not set keeps its default in the copy.
 */
#include "records/LevelDataP.h"

namespace hl {

void LevelDataP::Init(int boardWidth, int boardHeight, BoardMap boardMap, std::vector<ColorModel> colorModel,
                      SpriteAtlasPtr spriteAtlas, int moves, int levelNum,
                      std::optional<WaterBoardData> waterBoardData, std::optional<GlassBoardData> glassBoard,
                      bool proPic, std::vector<NewTeleport> teleports) {
  _boardWidth = boardWidth;
  _boardHeight = boardHeight;
  _boardMap = std::move(boardMap);
  _colorModel = std::move(colorModel);
  _spriteAtlas = std::move(spriteAtlas);
  _moves = moves;
  _levelNum = levelNum;
  _waterBoardData = std::move(waterBoardData);
  _glassBoardData = std::move(glassBoard);
  _proPicture = proPic;
  _teleports = std::move(teleports);
}

LevelDataP LevelDataP::Copy(const LevelDataP& levelDataP) {
  std::vector<ColorModel> colors;
  colors.reserve(levelDataP._colorModel.size());
  for (const ColorModel& c : levelDataP._colorModel) colors.push_back(ColorModel::Copy(c));
  std::optional<WaterBoardData> water;
  // An absent layer stays absent; the test is needed because an empty optional must not be
  // dereferenced.
  if (levelDataP._waterBoardData) water = WaterBoardData::Copy(*levelDataP._waterBoardData);
  std::optional<GlassBoardData> glass;
  if (levelDataP._glassBoardData) glass = GlassBoardData::Copy(*levelDataP._glassBoardData);
  LevelDataP copy;
  // Arguments match Init by position, and neighbouring ints such as moves and level number would
  // swap without a compile error.
  copy.Init(levelDataP._boardWidth, levelDataP._boardHeight, BoardMap::Copy(levelDataP._boardMap), std::move(colors),
            levelDataP._spriteAtlas, levelDataP._moves, levelDataP._levelNum, std::move(water), std::move(glass),
            levelDataP._proPicture, levelDataP._teleports);
  return copy;
}

}  // namespace hl
