// The running level between runs: stored at the end of every move, opened
// again where it stood at the next start.
#include <algorithm>

#include "board/Board.h"
#include "board/GlassBoard.h"
#include "board/GlassCell.h"
#include "board/PointsCalculator.h"
#include "board/WaterBoarder.h"
#include "board/WaterCell.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "flow/Loader.h"
#include "flow/SaveComponent.h"
#include "paint/PaintComponent.h"
#include "records/LevelSave.h"
#include "records/Save.h"
#include "services/EventManager.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"

namespace hl {

// Dropping the record makes the next LoadResume find no level to reopen.
void GameEntryPoint::ClearResume() { Save<LevelSave>::ResetData(LevelSave::kFile); }

// Each call writes a complete new record, so the file holds the position after the latest stored
// move. When the check below returns early, a record written before stays as it was.
void GameEntryPoint::MoveEnded() {
  const LevelDataPPtr& level = _board.GetLevelDataP();
  // A scripted tutorial leads the board step by step: it starts again instead.
  if (_lost || !level || level->GetTutorial() || !_currentHeadLevelData) return;
  Save<LevelSave>::SaveGame(CaptureLevel(), LevelSave::kFile);
}

// Gathers the state from the board, the paint component, the points and the flow's own fields. The
// board must hold a level, because its data is dereferenced here; MoveEnded checks that first.
// Whatever is added here also needs its place in Fits and ResumingLevel.
LevelSave GameEntryPoint::CaptureLevel() const {
  const Board& board = _board;
  const PaintComponent& paint = board.GetPaintComponent();
  LevelSave save;
  save._headLevelNum = _id;
  save._stepId = _currentStepID;
  save._startType = int32_t(_startType);
  save._levelDataSave._levelNum = board.GetLevelDataP()->GetLevelNum();
  save._levelDataSave._boardMap = board.GetCellsMap();
  save._levelDataSave._completeTutor = true;
  save._pathBoardMap = board.GetBoardMap();
  // Only the positions of cells that hold water are listed, so a dry board stores an empty list.
  for (int x = 0; x < board.GetBoardWidth(); ++x)
    for (int y = 0; y < board.GetBoardHeight(); ++y)
      if (const WaterCell* water = board.GetWaterBoard().GetWaterCell(x, y); water && water->IsWater())
        save._waterBoardSaveDataSave._waterPositions.emplace_back(x, y);
  for (const GlassCell* pane : board.GetGlassBoard().GetGlassCells())
    save._glassBoardDataSave._glassCellDataSaves.emplace_back(SVector2Int(pane->XPos(), pane->YPos()),
                                                               pane->GetDestroyCount());
  save._moves = paint.GetRemainingMoves();
  // One entry per paint record, in the order of GetAllRecords; Fits later compares the number of
  // entries with the level's colours.
  for (const PaintLevelData* record : paint.GetAllRecords()) save._paintSaves.push_back({record->Delivered, record->WillBeFilled()});
  save._countAnchors = paint.GetCountAnchors();
  save._blockColor = paint.GetBlockColorIndex();
  save._points = PointsCalculator::Instance ? PointsCalculator::Instance->GetPoints() : 0;
  save._stampPhase = int32_t(paint.GetStampPhase());
  // The record keeps signed numbers, so each generator word is cast: 0xFFFFFFFF is stored as -1
  // and becomes 0xFFFFFFFF again in ResumingLevel.
  for (uint32_t word : Random::GetState()) save._random.push_back(int32_t(word));
  save._wasLose = _wasLose;
  save._loseLevel = _loseLevel;
  // These three counters stamp the record with the progress it belongs to. If CurrentSimpleLevel
  // was 3 here and the stored progress says 4 at the next start, LoadResume drops the record.
  save._currentHeadLevel = _headLevelDatas.CurrentHeadLevel;
  save._currentSimpleLevel = _headLevelDatas.CurrentSimpleLevel;
  save._currentLevelNum = _headLevelDatas.CurrentLevelNum;
  return save;
}

// Returns a record only if its file survives the reading and its progress stamp matches. Whether
// it suits the level's content is decided later by Fits, once the group is loaded. When a record
// was there but cannot be used, the level is also reported closed.
std::optional<LevelSave> GameEntryPoint::LoadResume() {
  if (!Store::App().Exists(LevelSave::kFile)) return std::nullopt;
  LevelSave save = Save<LevelSave>::LoadGame(LevelSave{}, LevelSave::kFile);
  // A damaged file was set aside as it was read.
  if (!Store::App().Exists(LevelSave::kFile)) {
    EventManager::Instanse->GetGameEvents().ReportClosed();
    return std::nullopt;
  }
  // The level was won after its last move was stored.
  if (save._currentHeadLevel != _headLevelDatas.CurrentHeadLevel ||
      save._currentSimpleLevel != _headLevelDatas.CurrentSimpleLevel ||
      save._currentLevelNum != _headLevelDatas.CurrentLevelNum) {
    ClearResume();
    EventManager::Instanse->GetGameEvents().ReportClosed();
    return std::nullopt;
  }
  return save;
}

// Compares the record with the loaded level before ResumingLevel changes the board, since the
// stored step and generator words are used there as indexes or sizes without another check.
bool GameEntryPoint::Fits(const LevelSave& save, const HeadLevelDataP& group) const {
  const auto& steps = group.GetLevelDataPs();
  // The range is tested before the step is used as an index, and an empty slot in the group is
  // refused too.
  if (save._stepId < 0 || size_t(save._stepId) >= steps.size() || !steps[size_t(save._stepId)]) return false;
  const LevelDataP& level = *steps[size_t(save._stepId)];
  const int w = level.GetBoardWidth(), h = level.GetBoardHeight();
  // A map is stored by columns: a board 7 wide and 9 high needs 7 columns of 9 entries each, and
  // one short column refuses the record.
  auto fitsBoard = [w, h](const BoardMap& map) {
    return map.BoardColumns.size() == size_t(w) &&
           std::all_of(map.BoardColumns.begin(), map.BoardColumns.end(),
                       [h](const BoardColumn& c) { return c.ColorIdes.size() == size_t(h); });
  };
  auto onBoard = [w, h](GridPos p) { return p.x >= 0 && p.y >= 0 && p.x < w && p.y < h; };
  // Counts the colours that are not destructible blocks, as the bool adds 0 or 1. Five colours
  // with one such block give 4, so exactly four paint entries are expected.
  size_t records = 0;
  for (const ColorModel& e : level.GetColorModel()) records += !e.IsDestructibleBlock;
  const auto& water = save._waterBoardSaveDataSave._waterPositions;
  const auto& glass = save._glassBoardDataSave.GetGlassBoardDataSaves();
  return !level.GetTutorial() && level.GetLevelNum() == save._levelDataSave._levelNum &&
         fitsBoard(save._levelDataSave._boardMap) && fitsBoard(save._pathBoardMap) &&
         save._paintSaves.size() == records && save._random.size() == Random::State{}.size() &&
         std::all_of(water.begin(), water.end(), [&](const SVector2Int& p) { return onBoard(p.GetValue()); }) &&
         std::all_of(glass.begin(), glass.end(), [&](const GlassCellDataSave& g) { return onBoard(g.GetPos().GetValue()); }) &&
         std::all_of(save._paintSaves.begin(), save._paintSaves.end(), [](const PaintSave& p) { return p._delivered >= 0; });
}

// The record is taken by value so that it lives in the coroutine across the wait for the group.
// The flow's level fields, apart from the group id and tutorial flag, change only after Fits
// accepts the record.
Routine GameEntryPoint::ResumingLevel(LevelSave save) {
  _assetId = std::string(kGroupAssetId);
  _id = save._headLevelNum;
  _ignoreTutor = IsTutorIgnored();
  const std::string groupId = GroupAssetId();
  HeadLevelDataPPtr group = co_await Loader::Instance->GetLocalHeadLevelDataLoader().LoadHeadLevelData(groupId);
  GameEvents& events = EventManager::Instanse->GetGameEvents();
  if (!group || !Fits(save, *group)) {
    Store::App().SetAside(LevelSave::kFile, "the stored level does not fit the content of " + groupId);
    events.ReportClosed();
    StartFresh();
    co_return;
  }
  _currentHeadLevelData = std::move(group);
  KeepOnlyGroup(groupId);
  _currentStepID = save._stepId;
  // Fits has shown that this index is in range and the step is not null.
  _currentLevelData = _currentHeadLevelData->GetLevelDataPs()[size_t(_currentStepID)];
  _startType = StartType(save._startType);
  _loseLevel = save._loseLevel;
  _wasLose = save._wasLose;
  GUIIniter& gui = *GUIIniter::Instance;
  gui.GetLevelView().SetActiveSkipButton(_wasLose);
  gui.CloseLoadView();
  gui.OpenGameView();
  StartLevel(_currentLevelData, &save);
  // Set after StartLevel, so the stored total is what stands once the level has been started.
  if (PointsCalculator::Instance) PointsCalculator::Instance->SetPoints(save._points);
  events.ContinueLevel(_currentLevelData->GetLevelNum(), SaveComponent::Instance->GetCountGame().LevelCount);
  gui.GetLevelView().SetTopTutor(std::string(kWelcomeBack));
  _routines.Start(HideWelcomeBack());
  HL_LOG(Info, "level " << _currentLevelData->GetLevelNum() + 1 << " resumed with " << save._moves << " moves left");
  // Last: setting up the screens draws on the generator too.
  Random::State state;
  // The index into the stored words is within bounds because Fits requires exactly as many words
  // as the state has.
  for (size_t i = 0; i < state.size(); ++i) state[i] = uint32_t(save._random[i]);
  Random::SetState(state);
}

// The caption is cleared only if it still reads as the welcome text. A different caption set
// during the 2.5 seconds is left in place.
Routine GameEntryPoint::HideWelcomeBack() {
  co_await WaitForSeconds{kWelcomeBackSeconds};
  LevelView& view = GUIIniter::Instance->GetLevelView();
  if (view.GetTopTutorText().GetText() == kWelcomeBack) view.SetTopTutor("");
}

}  // namespace hl
