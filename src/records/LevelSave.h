#pragma once
// The running level, stored in "LEVELSAVE.dat" at the end of every move so
// that a level cut short by closing the app opens again where it stood. It
// holds the state, not a replay: the board's cells and paths, water, glass,
// the targets handed out, the counters and the random generator, so the
// level plays on exactly as it would have.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Types.h"
#include "records/BoardMap.h"

namespace hl {

struct SVector2Int {
  static constexpr std::string_view kNrbfClass = "SVector2Int";

  int32_t X = 0, Y = 0;

  SVector2Int() = default;
  SVector2Int(int32_t x, int32_t y) : X(x), Y(y) {}
  explicit SVector2Int(GridPos pos) : X(pos.x), Y(pos.y) {}
  GridPos GetValue() const { return {X, Y}; }

  static void NrbfMembers(auto& self, auto& v) {
    v("X", self.X);
    v("Y", self.Y);
  }
};

struct GlassCellDataSave {
  static constexpr std::string_view kNrbfClass = "GlassCellDataSave";

  SVector2Int _posGlass;
  int32_t _recdHits = 0;

  GlassCellDataSave() = default;
  GlassCellDataSave(SVector2Int pos, int32_t recdHits) : _posGlass(pos), _recdHits(recdHits) {}
  SVector2Int GetPos() const { return _posGlass; }
  int32_t GetRecdHits() const { return _recdHits; }

  static void NrbfMembers(auto& self, auto& v) {
    v("_posGlass", self._posGlass);
    v("_recdHits", self._recdHits);
  }
};

// The panes still whole.
struct GlassBoardDataSave {
  static constexpr std::string_view kNrbfClass = "GlassBoardDataSave";

  std::vector<GlassCellDataSave> _glassCellDataSaves;

  const std::vector<GlassCellDataSave>& GetGlassBoardDataSaves() const { return _glassCellDataSaves; }

  static void NrbfMembers(auto& self, auto& v) { v("_glassCellDataSaves", self._glassCellDataSaves); }
};

// Every place with water.
struct WaterBoardSaveDataSave {
  static constexpr std::string_view kNrbfClass = "WaterBoardSaveDataSave";

  std::vector<SVector2Int> _waterPositions;

  static void NrbfMembers(auto& self, auto& v) { v("_waterPositions", self._waterPositions); }
};

// The board: the code of every place as it stands (BoardMap codes, the
// colour numbers counted in the picture's colour records).
struct LevelDataSave {
  static constexpr std::string_view kNrbfClass = "LevelDataSave";

  int32_t _levelNum = 0;
  BoardMap _boardMap;
  bool _completeTutor = false;  // the level's scripted tutorial is behind the player (or it has none)

  static void NrbfMembers(auto& self, auto& v) {
    v("_levelNum", self._levelNum);
    v("_boardMap", self._boardMap);
    v("_completeTutor", self._completeTutor);
  }
};

// One colour record of the picture (then water's, then glass's).
struct PaintSave {
  static constexpr std::string_view kNrbfClass = "PaintSave";

  int32_t _delivered = 0;  // targets handed out, from the front
  bool _filled = false;    // the part was filled at its last target

  static void NrbfMembers(auto& self, auto& v) {
    v("_delivered", self._delivered);
    v("_filled", self._filled);
  }
};

struct LevelSave {
  static constexpr std::string_view kNrbfClass = "LevelSave";
  static constexpr std::string_view kFile = "LEVELSAVE.dat";

  int32_t _headLevelNum = 0;  // the group
  int32_t _stepId = 0;        // the step's index in its group
  int32_t _startType = 0;
  LevelDataSave _levelDataSave;
  BoardMap _pathBoardMap;  // the board's own map: blocks broken since the start open paths
  WaterBoardSaveDataSave _waterBoardSaveDataSave;
  GlassBoardDataSave _glassBoardDataSave;
  int32_t _moves = 0;  // moves left
  std::vector<PaintSave> _paintSaves;
  int32_t _countAnchors = 0;
  int32_t _blockColor = -1;  // the colour record the refill leaves out, -1 none
  int32_t _points = 0;
  int32_t _stampPhase = 0;
  std::vector<int32_t> _random;  // the generator's four words
  bool _wasLose = false;
  int32_t _loseLevel = 0;
  // Where the player stood when the move ended: a later win moved it on.
  int32_t _currentHeadLevel = 0, _currentSimpleLevel = 0, _currentLevelNum = 0;

  static void NrbfMembers(auto& self, auto& v) {
    v("_headLevelNum", self._headLevelNum);
    v("_stepId", self._stepId);
    v("_startType", self._startType);
    v("_levelDataSave", self._levelDataSave);
    v("_pathBoardMap", self._pathBoardMap);
    v("_waterBoardSaveDataSave", self._waterBoardSaveDataSave);
    v("_glassBoardDataSave", self._glassBoardDataSave);
    v("_moves", self._moves);
    v("_paintSaves", self._paintSaves);
    v("_countAnchors", self._countAnchors);
    v("_blockColor", self._blockColor);
    v("_points", self._points);
    v("_stampPhase", self._stampPhase);
    v("_random", self._random);
    v("_wasLose", self._wasLose);
    v("_loseLevel", self._loseLevel);
    v("_currentHeadLevel", self._currentHeadLevel);
    v("_currentSimpleLevel", self._currentSimpleLevel);
    v("_currentLevelNum", self._currentLevelNum);
  }
};

}  // namespace hl
