/*
 * Runs the course of the game: which level is loaded and played, and what follows a win, a loss, a
 * skip or leaving. The load routines set the current group, step and level, and BeginLoadedLevel
 * then puts that level on the board. _currentStepID is an index into the group's steps, where
 * neighbouring steps can share one level number, while the saved position counts level numbers
 * from the group's first. LoadLevel, LoadFromeButton and LoadFromeCheat share _loading and stop
 * the load it holds before starting another. The views reach this code through the callbacks set
 * in WireButtons.
 */
#include "flow/GameEntryPoint.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "flow/Loader.h"
#include "flow/SaveComponent.h"
#include "paint/PaintComponent.h"
#include "paint/ScreenComponent.h"
#include "records/LevelSave.h"
#include "records/Save.h"
#include "services/EventManager.h"
#include "services/GameEvents.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"
#include "ui/PausePanel.h"
#include "ui/SettingsView.h"
#include "ui/WinView.h"

namespace hl {
namespace {

constexpr int kTargetFrameRate = 300;
constexpr int kContinueMoves = 10;

// Each level number of a group in play order, with the index of its first step.
std::vector<std::pair<int, int>> FirstSteps(const HeadLevelDataP& group) {
  // Steps with level numbers 4, 4, 5, 6, 6 give (4, 0), (5, 2) and (6, 3).
  std::vector<std::pair<int, int>> out;
  const auto& levels = group.GetLevelDataPs();
  for (size_t i = 0; i < levels.size(); ++i) {
    const int num = levels[i]->GetLevelNum();
    if (std::none_of(out.begin(), out.end(), [num](const auto& e) { return e.first == num; })) out.emplace_back(num, int(i));
  }
  return out;
}

}  // namespace

GameEntryPoint::GameEntryPoint(Board& board, Settings settings) : _board(board), _settings(settings) {
  Instance = this;
  Input::SetMultiTouchEnabled(false);
  Engine::SetTargetFrameRate(kTargetFrameRate);
  _headLevelDatas = Save<HeadLevelDatas>::LoadGame(HeadLevelDatas{}, HEADLEVELDATA);
  // Copies the position out of the progress loaded on the line above, so it has to come after it.
  RewriteUIUpdateData();
}

GameEntryPoint::~GameEntryPoint() {
  // A newer instance may have taken the pointer already, and it must keep it.
  if (Instance == this) Instance = nullptr;
}

// The buttons are wired first because both ways on from here lead to views that use them.
// GUIIniter::Instance has to exist by now.
void GameEntryPoint::Start() {
  WireButtons();
  if (std::optional<LevelSave> save = LoadResume()) {
    _loading = _routines.Start(ResumingLevel(std::move(*save)));
    return;
  }
  StartFresh();
}

void GameEntryPoint::StartFresh() {
  // SaveProgress stores the finished level's number plus 2 here, so zero means no finished level
  // is stored, and the player goes straight into the first level instead of the gallery.
  if (_headLevelDatas.CurrentLevelNum != 0) GUIIniter::Instance->OpenGalleryView();
  else LoadLevel(std::string(kGroupAssetId), 0, false, 0);
}

// Asks about the level on the board, not _currentLevelData; levels up to kLastLevelWithoutEasing
// answer false however often they were lost.
bool GameEntryPoint::WasLose() const {
  const LevelDataPPtr& level = _board.GetLevelDataP();
  return _wasLose && level && level->GetLevelNum() > kLastLevelWithoutEasing;
}

bool GameEntryPoint::IsTutorIgnored() const { return Prefs::App().GetInt(kIgnoreTutorKey) == 1; }

// --- Steps of the current group ---

int GameEntryPoint::LevelNumOfStep(int step) const {
  // Needs a loaded group and a step inside it; neither is tested here.
  return _currentHeadLevelData->GetLevelDataPs()[size_t(step)]->GetLevelNum();
}

int GameEntryPoint::FirstStepOfLevel(int levelNum) const {
  for (const auto& [num, step] : FirstSteps(*_currentHeadLevelData))
    if (num == levelNum) return step;
  // LoadingLevel answers a missing number with the nearest level, LoadingFromeCheat with a failed
  // load.
  return -1;
}

// Takes a level's place in the group, not its number, and clamps it: place 9 in a group of five
// levels gives the fifth. The group must have at least one step.
int GameEntryPoint::FirstStepOfLevelIndex(int index) const {
  const auto steps = FirstSteps(*_currentHeadLevelData);
  return steps[size_t(std::clamp(index, 0, int(steps.size()) - 1))].second;
}

int GameEntryPoint::LastStepOfRun(int step) const {
  const int count = _currentHeadLevelData->GetCountLevels();
  while (step + 1 < count && LevelNumOfStep(step + 1) == LevelNumOfStep(step)) ++step;
  // With level numbers 4, 4, 4, 5, step 0 gives step 2.
  return step;
}

// --- Loading ---

GameEntryPoint::Position GameEntryPoint::GetPlayPosition() const {
  if (IsContentFinished()) return {};
  return {_headLevelDatas.CurrentHeadLevel, _headLevelDatas.CurrentSimpleLevel};
}

void GameEntryPoint::LoadLevel(std::string assetId, int id, bool lose, int currentStepId) {
  // A load still waiting for its data would otherwise finish later and put its own level over the
  // new one.
  _routines.Stop(_loading);
  _loading = _routines.Start(LoadingLevel(std::move(assetId), id, lose, currentStepId));
}

void GameEntryPoint::LoadFromeButton(std::string assetId, int id, int currentStepId) {
  _routines.Stop(_loading);
  _loading = _routines.Start(LoadingFromeButton(std::move(assetId), id, currentStepId));
}

void GameEntryPoint::LoadFromeCheat(std::string assetId, int id) {
  _routines.Stop(_loading);
  _loading = _routines.Start(LoadingFromeCheat(std::move(assetId), id));
}

// The asset id is taken by value because the routine goes on after its caller has returned. With
// lose false, id and currentStepId count only once the content is finished; before that the stored
// progress decides.
Routine GameEntryPoint::LoadingLevel(std::string assetId, int id, bool lose, int currentStepId) {
  _assetId = std::move(assetId);
  _id = id;
  _ignoreTutor = IsTutorIgnored();
  // A replay loads nothing and reuses _currentLevelData, so without one the call turns into a
  // regular load.
  if (lose && !_currentLevelData) {
    HL_LOG(Warning, "no level to replay");
    lose = false;
  }
  if (!lose) {
    // The stored level is regular play, however the last level was started.
    _startType = StartType::Normal;
    int levelIndex = _headLevelDatas.CurrentSimpleLevel;
    _id = _headLevelDatas.CurrentHeadLevel;
    if (IsContentFinished()) {
      // Past the last picture: the level asked for is replayed, the first
      // group's first level when the ask is past the content too.
      const bool known = id >= 0 && id < _settings.levelCount;
      _id = known ? id : 0;
      levelIndex = known ? currentStepId : 0;
    }
    const std::string groupId = GroupAssetId();
    HeadLevelDataPPtr group = co_await Loader::Instance->GetLocalHeadLevelDataLoader().LoadHeadLevelData(groupId);
    if (!group) {
      LoadFailed(groupId);
      co_return;
    }
    // The group, step and level change only after the null test, so a failed load leaves the
    // earlier ones in place.
    _currentHeadLevelData = std::move(group);
    KeepOnlyGroup(groupId);
    const int first = LevelNumOfStep(0);
    // The stored index counts from the group's first level number: a group starting at 10 with
    // index 2 looks for level 12.
    int step = FirstStepOfLevel(first + levelIndex);
    if (step < 0) {
      HL_LOG(Warning, groupId << " has no level " << first + levelIndex << ": the nearest is played");
      step = FirstStepOfLevelIndex(levelIndex);
    }
    // Once tutorials are off, only the last step of a level is played.
    _currentStepID = _ignoreTutor ? LastStepOfRun(step) : step;
    _currentLevelData = _currentHeadLevelData->GetLevelDataPs()[size_t(_currentStepID)];
  } else {
    // Must come before BeginLoadedLevel, whose UpdateSkipOffer reads the _loseLevel that this may
    // set.
    CountLoss();
  }
  BeginLoadedLevel();
}

// Only the group being played stays loaded: a player moves on picture by
// picture, and every group kept would add its part sprites for good.
void GameEntryPoint::KeepOnlyGroup(const std::string& groupId) {
  if (Loader::Instance) Loader::Instance->GetLocalHeadLevelDataLoader().UnloadAllBut(groupId);
}

// Plays the level asked for without looking at the stored position, and leaves _startType as it
// stands.
Routine GameEntryPoint::LoadingFromeButton(std::string assetId, int id, int currentStepId) {
  _assetId = std::move(assetId);
  _id = id;
  const std::string groupId = GroupAssetId();
  HeadLevelDataPPtr group = co_await Loader::Instance->GetLocalHeadLevelDataLoader().LoadHeadLevelData(groupId);
  if (!group) {
    LoadFailed(groupId);
    co_return;
  }
  _currentHeadLevelData = std::move(group);
  KeepOnlyGroup(groupId);
  // Despite its name, currentStepId is the level's place in the group here. Its first step is
  // played even when tutorials are off.
  _currentStepID = FirstStepOfLevelIndex(currentStepId);
  _currentLevelData = _currentHeadLevelData->GetLevelDataPs()[size_t(_currentStepID)];
  BeginLoadedLevel();
}

// The single level is loaded only to learn which group it belongs to. What is then played comes
// from that group's own list, found by level number.
Routine GameEntryPoint::LoadingFromeCheat(std::string assetId, int id) {
  const std::string levelId = assetId + std::to_string(id);
  LevelDataPPtr level = co_await Loader::Instance->GetLocalLevelDataLoader().LoadLevelData(levelId);
  if (!level) {
    LoadFailed(levelId);
    co_return;
  }
  _id = level->GetHEadLevelDataId();
  _assetId = std::string(kGroupAssetId);
  const std::string groupId = GroupAssetId();
  HeadLevelDataPPtr group = co_await Loader::Instance->GetLocalHeadLevelDataLoader().LoadHeadLevelData(groupId);
  if (!group) {
    LoadFailed(groupId);
    co_return;
  }
  _currentHeadLevelData = std::move(group);
  KeepOnlyGroup(groupId);
  const auto steps = FirstSteps(*_currentHeadLevelData);
  for (size_t i = 0; i < steps.size(); ++i)
    HL_LOG(Debug, steps[i].second << " <= N " << i << " ||| Num = " << steps[i].first);
  _currentStepID = FirstStepOfLevel(id);
  HL_LOG(Debug, "Level ID = " << id);
  HL_LOG(Debug, "_currentStepID ID = " << _currentStepID);
  // The group can lack this number even though the level loaded on its own.
  if (_currentStepID < 0) {
    LoadFailed(levelId);
    co_return;
  }
  _currentLevelData = _currentHeadLevelData->GetLevelDataPs()[size_t(_currentStepID)];
  BeginLoadedLevel();
}

// SendStart comes last because it reads the level from the board, which StartLevel has just set
// up.
void GameEntryPoint::BeginLoadedLevel() {
  UpdateSkipOffer();
  GUIIniter::Instance->CloseLoadView();
  GUIIniter::Instance->OpenGameView();
  StartLevel(_currentLevelData);
  SendStart();
}

// A load that cannot finish must not leave the player on the loading view.
void GameEntryPoint::LoadFailed(const std::string& assetId) {
  Log::Warning("cannot load " + assetId + ": back to the gallery");
  GUIIniter::Instance->CloseLoadView();
  GUIIniter::Instance->CloseGameView();
  GUIIniter::Instance->OpenGalleryView();
}

// --- Losses and the skip offer ---

void GameEntryPoint::CountLoss() {
  // Losses are counted per group, not per level, so losing different levels of one group adds up
  // towards the same skip offer.
  const std::string key = GroupAssetId();
  const int losses = Prefs::App().GetInt(key) + 1;
  Prefs::App().SetInt(key, losses);
  if (losses > kLossesBeforeSkip) _loseLevel = _currentLevelData->GetLevelNum();
}

// The offer belongs to the one level whose number is in _loseLevel. Coming here with another level
// withdraws it and forgets the number, so going back to the lost level does not bring it back by
// itself.
void GameEntryPoint::UpdateSkipOffer() {
  if (_currentLevelData && _loseLevel == _currentLevelData->GetLevelNum()) {
    GUIIniter::Instance->GetLevelView().SetActiveSkipButton(true);
    _wasLose = true;
  } else {
    GUIIniter::Instance->GetLevelView().SetActiveSkipButton(false);
    _loseLevel = kNoLoseLevel;
    _wasLose = false;
  }
}

// --- Playing ---

void GameEntryPoint::StartLevel(LevelDataPPtr levelDataP, const LevelSave* resume) {
  // Both values are read before levelDataP is moved into the board below. A null level, as Restart
  // passes, leaves the shown number as it was; level number 4 is shown as 5.
  const bool fresh = levelDataP != nullptr;
  const int shownNum = fresh ? levelDataP->GetLevelNum() + 1 : 0;
  // Another level, or this one again: the stored one is gone.
  if (!resume) ClearResume();
  _lost = false;
  _board.Initialization(this, std::move(levelDataP), resume);
  if (!resume) _board.DealUntilChain();  // a stored board is dealt as it stood
  GUIIniter::Instance->OpenLevelView();
  // A resumed level skips the goals and gets its controls at once; otherwise OpenGoals switches
  // them on. A new tutorial step gets neither from here.
  if (resume) GUIIniter::Instance->GetLevelView().SetActiveUIElemrnts(true);
  else if (_currentLevelData && !_currentLevelData->GetTutorial()) OpenGoals(*_currentLevelData);
  if (fresh) {
    GUIIniter::Instance->GetLevelView().ChangeLevelNum(shownNum);
    GUIIniter::Instance->GetWinView().SetLevelNum(shownNum);
  }
}

void GameEntryPoint::SendStart() {
  const LevelDataPPtr& level = _board.GetLevelDataP();
  if (!level) return;
  const int levelNum = level->GetLevelNum();
  EventManager::Instanse->GetGameEvents().SendStartEvent(levelNum, levelNum, SaveComponent::Instance->GetCountGame().LevelCount,
                                                          "easy", 1, 0, "normal");
  // Raised after the event, which therefore carries the count from before this start.
  SaveComponent::Instance->IncCountGame();
}

void GameEntryPoint::Restart() {
  // A restart during the finish animation is ignored.
  if (_board.GameState == Board::GameStates::PlayFinishAnimation) return;
  EventManager::Instanse->GetGameEvents().SendFinishEvent("restart");
  _board.ClearBoard();
  StartLevel(nullptr);
}

void GameEntryPoint::Back() {
  // Without this, the next launch could put the player back into the level they have just left.
  ClearResume();
  // Its record ends here, so the next start does not report it as closed.
  GameEvents& events = EventManager::Instanse->GetGameEvents();
  if (events.IsLevelRunning()) events.SendFinishEvent("leave");
  _board.ClearBoard();
  GUIIniter::Instance->OpenGalleryView();
}

void GameEntryPoint::Pause() {
  GUIIniter& gui = *GUIIniter::Instance;
  // Keeps the panel from opening over another view, such as the win view, or while the board is
  // not in play.
  if (_board.GameState != Board::GameStates::Gameplay || gui.GetCurrentView() != &gui.GetLevelView()) return;
  gui.GetPausePanel().Open();
}

// Escape goes to the open settings first, then to the open pause panel, and opens that panel when
// neither is showing.
void GameEntryPoint::Update() {
  if (!Input::GetKeyDown(KeyEscape)) return;
  if (SettingsView* settings = SettingsView::Instance; settings && settings->IsOpen()) {
    settings->Back();
    return;
  }
  PausePanel& pause = GUIIniter::Instance->GetPausePanel();
  if (pause.IsOpen()) pause.Back();
  else Pause();
}

// The loss is not counted here but when the player goes on, in ContinueGame or in a replay through
// LoadingLevel, so one loss is not counted twice.
void GameEntryPoint::LoseGame(LoseType loseType) {
  _lost = true;
  ClearResume();
  EventManager::Instanse->GetGameEvents().SendFinishEvent("lose");
  GUIIniter::Instance->OpenLoseView(loseType);
  _board.GetBoardInputSystem().ActiveGameInputSystem(false);
}

// Goes on with the same board and kContinueMoves more moves, and gives back the input that
// LoseGame took. CountLoss runs before UpdateSkipOffer so that this loss can already bring up the
// offer.
void GameEntryPoint::ContinueGame() {
  if (!_currentLevelData) return;
  CountLoss();
  UpdateSkipOffer();
  EventManager::Instanse->GetGameEvents().SendFinishEvent("continue_restart");
  GUIIniter::Instance->OpenLevelView();
  _board.GetBoardInputSystem().ActiveGameInputSystem(true);
  _lost = false;
  ContinuePaint(kContinueMoves);
}

void GameEntryPoint::ClearGame() { _board.ClearBoard(); }

// --- Winning and moving on ---

void GameEntryPoint::WinGame() {
  if (!_currentLevelData) return;
  const bool lastStep = _currentStepID + 1 >= _currentHeadLevelData->GetCountLevels();
  // Group ids count from 0: with a levelCount of 5, the last group has id 4.
  const bool lastGroup = _settings.levelCount == _currentHeadLevelData->GetLevelId() + 1;
  if (lastStep && lastGroup && _startType == StartType::Normal) {
    Prefs::App().SetInt(kIgnoreTutorKey, 1);
    _ignoreTutor = true;
  }
  // Has to run before PrefetchPlayGroup below, which reads the group number this moves on.
  SaveGameProgress();
  ClearResume();  // after the progress: a crash between the two finds the win in it
  // Until it has been seen once: a player who leaves at this win view meets
  // it the next time the last level is won.
  if (lastStep && lastGroup && IsContentFinished() && Prefs::App().GetInt(kFinaleSeenKey) != 1) _finaleDue = true;
  EventManager::Instanse->GetGameEvents().SendFinishEvent("win");
  GUIIniter::Instance->GetWinView().SetPictureFinished(lastStep);
  GUIIniter::Instance->OpenWinView();
  _board.GetBoardInputSystem().ActiveGameInputSystem(false);
  PrefetchPlayGroup();  // the next picture, while the win view shows
}

void GameEntryPoint::SaveGameProgress() { SaveProgress(GUIIniter::Instance->GetWinView().GetStarsCount()); }

// Does nothing unless the level was started as regular play, so other starts leave the stored
// progress alone.
void GameEntryPoint::SaveProgress(int stars) {
  if (_startType != StartType::Normal || !_currentLevelData) return;
  const HeadLevelDataP& group = *_currentHeadLevelData;
  const int count = group.GetCountLevels();
  const int first = LevelNumOfStep(0), last = LevelNumOfStep(count - 1);
  const int levelNum = _currentLevelData->GetLevelNum();
  // Skips the remaining steps of the same level. With level numbers 4, 4, 5, finishing step 0
  // leads to step 2 and stores level index 1; finishing step 2 leads to index 0 of the next group.
  int next = _currentStepID + 1;
  while (next < count && LevelNumOfStep(next) == levelNum) ++next;
  const int newGroup = next < count ? group.GetLevelId() : group.GetLevelId() + 1;
  const int newLevel = next < count ? LevelNumOfStep(next) - first : 0;

  HeadLevelData& record = _headLevelDatas.GetHeadLevelData(group.GetLevelId(), last - first + 1, first);
  // A replay can only add stars.
  if (SimpleLevelData* level = record.GetSimpleLevelData(levelNum)) level->ChangeData(std::max(stars, level->GetCountStar()), true);
  // A replayed earlier level keeps the player where they stand.
  if (std::tie(newGroup, newLevel) >= std::tie(_headLevelDatas.CurrentHeadLevel, _headLevelDatas.CurrentSimpleLevel)) {
    // Groups are compared before levels: with (2, 3) stored, a replay leading to (2, 1) changes
    // nothing, while (3, 0) moves the player on.
    _headLevelDatas.CurrentHeadLevel = newGroup;
    _headLevelDatas.CurrentSimpleLevel = newLevel;
    _headLevelDatas.CurrentLevelNum = levelNum + 2;
  }
  Save<HeadLevelDatas>::SaveGame(_headLevelDatas, HEADLEVELDATA);
  // Only the second pair moves; the first keeps the position from the last RewriteUIUpdateData, so
  // the two show how far the player has come since.
  _uIProgressData.SecondLevelHeadNum = _headLevelDatas.CurrentHeadLevel;
  _uIProgressData.SecondLevelNum = _headLevelDatas.CurrentSimpleLevel;
  Save<UIProgressData>::SaveGame(_uIProgressData, UIPROGRESSDATA);
}

void GameEntryPoint::NextLevel() {
  if (!_currentHeadLevelData) return;
  _ignoreTutor = IsTutorIgnored();
  const int count = _currentHeadLevelData->GetCountLevels();
  ++_currentStepID;
  // With tutorials off, the steps before a level's last are passed over: from step 0 of level
  // numbers 4, 5, 5 the next one played is step 2.
  if (_ignoreTutor && _currentStepID < count) _currentStepID = LastStepOfRun(_currentStepID);
  if (_currentStepID < count) {
    GUIIniter::Instance->OpenLevelView();
    _currentLevelData = _currentHeadLevelData->GetLevelDataPs()[size_t(_currentStepID)];
    UpdateSkipOffer();  // the offer was for the level just left
    _board.ClearBoard();
    StartLevel(_currentLevelData);
    SendStart();
    HL_LOG(Debug, "ID Normal");
    return;
  }
  GUIIniter::Instance->CloseGameView();
  _board.ClearBoard();
  GUIIniter::Instance->OpenLoadingView();
  // Worked out before _id changes, as the next line can set it back to 0.
  const bool lastGroup = _id + 1 >= _settings.levelCount;
  _id = _id + 1 < _settings.openLevelCount ? _id + 1 : 0;
  HL_LOG(Debug, "ID not  Normal " << _id);
  if (IsContentFinished() && lastGroup) {
    GUIIniter::Instance->CloseLoadView();
    OpenGalleryOrFinale();
    return;
  }
  // While content is left, LoadingLevel goes by the stored progress, so _id matters only for
  // replays after the end.
  LoadLevel(_assetId, _id, false);
}

// Called from the win view, where WinGame has already sent the finish event and cleared the stored
// level, so neither is repeated here.
void GameEntryPoint::Home() {
  GUIIniter::Instance->CloseGameView();
  OpenGalleryOrFinale();
  ClearGame();
}

// Once the last picture is finished, every picture is shown together before
// the gallery, one time only.
void GameEntryPoint::OpenGalleryOrFinale() {
  GUIIniter& gui = *GUIIniter::Instance;
  // Reads and clears the flag in one go, so a later visit goes to the gallery. WinGame does not
  // set it again once kFinaleSeenKey is stored.
  if (!std::exchange(_finaleDue, false)) {
    gui.OpenGalleryView();
    return;
  }
  Prefs::App().SetInt(kFinaleSeenKey, 1);
  // Groups without a stored picture are left out, and the list stays empty when there is no
  // ScreenComponent.
  std::vector<SpritePtr> pictures;
  if (const ScreenComponent* screens = ScreenComponent::Instance)
    for (int group = 0; group < _settings.levelCount; ++group)
      if (SpritePtr shot = screens->GetScreenBuffer().GetSprite(group)) pictures.push_back(std::move(shot));
  gui.OpenFinaleView(std::move(pictures));
}

// Moves one step on without saving progress or sending an event; that happens when WinGame or a
// skip ends the level.
void GameEntryPoint::WinTutorStep() {
  if (!_currentHeadLevelData) return;
  if (_currentStepID + 1 >= _currentHeadLevelData->GetCountLevels()) {
    HL_LOG(Warning, "a tutorial step ended its group: back to the gallery");
    Back();
    return;
  }
  ++_currentStepID;
  _currentLevelData = _currentHeadLevelData->GetLevelDataPs()[size_t(_currentStepID)];
  StartLevel(_currentLevelData);
}

void GameEntryPoint::SkipLevelView() {
  if (!_currentLevelData) return;
  // A skipped level is complete but earns no stars it did not have.
  int stars = 0;
  if (HeadLevelData* group = _headLevelDatas.GetHeadLevelData(_currentHeadLevelData->GetLevelId()))
    if (const SimpleLevelData* level = group->GetSimpleLevelData(_currentLevelData->GetLevelNum())) stars = level->GetCountStar();
  // Works from the current level and step, so it has to run before NextLevel changes them. A level
  // won earlier with 3 stars is saved with 3 again, one without a record with 0.
  SaveProgress(stars);
  // Reported before the next level starts, so "skip" names the skipped level.
  EventManager::Instanse->GetGameEvents().SendFinishEvent("skip");
  _loseLevel = kNoLoseLevel;
  _wasLose = false;
  NextLevel();
}

// Makes both pairs equal, so no progress is left to show until SaveProgress moves the second one.
void GameEntryPoint::RewriteUIUpdateData() {
  _uIProgressData.FirstLevelHeadNum = _uIProgressData.SecondLevelHeadNum = _headLevelDatas.CurrentHeadLevel;
  _uIProgressData.FirstLevelNum = _uIProgressData.SecondLevelNum = _headLevelDatas.CurrentSimpleLevel;
}

// --- The screens ---

// The group the player plays next, read while a screen shows, so that the
// tap that starts it finds its images ready.
void GameEntryPoint::PrefetchPlayGroup() {
  // After the last group there is no next one to read ahead.
  if (!Loader::Instance || IsContentFinished()) return;
  Loader::Instance->GetAssetService().Prefetch<HeadLevelDataP>(std::string(kGroupAssetId) +
                                                               std::to_string(_headLevelDatas.CurrentHeadLevel));
}

// The callbacks hold a plain this, so the views must not call them once this object is gone.
void GameEntryPoint::WireButtons() {
  GUIIniter& gui = *GUIIniter::Instance;
  if (BaseView* gallery = gui.GetGalleryView()) gallery->OnViewOpen.Add([this] { PrefetchPlayGroup(); });
  gui.GetLevelView().OnRestartClick = [this] { Restart(); };
  gui.GetWinView().OnRestartClick = [this] { Restart(); };
  gui.GetWinView().OnHomeClick = [this] { Home(); };
  // The level screen's back button only opens the pause panel; the level is left through the
  // panel's OnLeave.
  gui.GetLevelView().OnBackClick = [this] { Pause(); };
  PausePanel& pause = gui.GetPausePanel();
  pause.OnRestart = [&gui] { gui.GetLevelView().Restart(); };  // as the level screen's own button
  pause.OnLeave = [this] { Back(); };
}

void GameEntryPoint::OpenGoals(const LevelDataP& level) {
  GUIIniter& gui = *GUIIniter::Instance;
  gui.OpenTaskView();
  gui.InitTaskView(level);
  // The controls are switched on here because StartLevel does it itself only for a resumed level.
  gui.GetLevelView().SetActiveUIElemrnts(true);
}

void GameEntryPoint::ContinuePaint(int addMoves) { _board.GetPaintComponent().Continue(addMoves); }

}  // namespace hl
