#pragma once
// The level flow: starts the game, picks the level group and the step inside
// it from the stored progress, starts the step on the board, and answers the
// end of a level: win, loss, restart, continue, skip and back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/RoutineRunner.h"
#include "records/HeadLevelDataP.h"
#include "records/HeadLevelDatas.h"
#include "records/LoseType.h"
#include "records/UIProgressData.h"
#include "ui/ScreenFlow.h"

namespace hl {

class Board;
struct LevelSave;

// Why a level is loaded again.
enum class LoadType : int32_t { Lose = 0, Skip = 1, Restart = 2 };

class GameEntryPoint : public Component {
 public:
  static constexpr std::string_view HEADLEVELDATA = "HEADLEVELDATA.dat";
  static constexpr std::string_view UIPROGRESSDATA = "UIPROGRESSDATA.dat";
  static constexpr std::string_view kGroupAssetId = ScreenFlow::kGroupAssetId;
  static constexpr std::string_view kLevelAssetId = ScreenFlow::kLevelAssetId;
  // Preference: 1 once the last group was won, tutorial steps are skipped.
  static constexpr std::string_view kIgnoreTutorKey = "TI";
  static constexpr std::string_view kFinaleSeenKey = "FinaleSeen";
  static constexpr int kNoLoseLevel = -100;
  // Losses (replays and continues) in a group after which its skip button shows.
  static constexpr int kLossesBeforeSkip = 2;
  // Levels up to this number never ease the refill after losses.
  static constexpr int kLastLevelWithoutEasing = 23;

  struct Settings {
    int levelCount = 40;      // level groups of the content
    int openLevelCount = 25;  // a finished group past this one wraps the group number to 0
  };

  static inline GameEntryPoint* Instance = nullptr;

  // Loads the stored progress; the target frame rate goes to 300 and
  // multi-touch is switched off.
  GameEntryPoint(Board& board, Settings settings);
  ~GameEntryPoint() override;
  const Settings& GetSettings() const { return _settings; }

  // Wires the restart and back buttons, then opens the level the last run
  // left unfinished where it stood, else the gallery for a player who has
  // won before, else the first level.
  void Start();

  // Loads and starts the stored level, or (lose) replays the current step
  // as a lost attempt. Once every group is won, a load that is not a loss
  // replays level `currentStepId` of group `id` (the first group when `id`
  // is past the content).
  void LoadLevel(std::string assetId, int id, bool lose, int currentStepId = 0);
  // Loads group assetId + id and starts its `currentStepId`-th level.
  void LoadFromeButton(std::string assetId, int id, int currentStepId);
  // Starts level number `id` (0-based) through assetId + id, as the cheat
  // panel does after setting CheatsFrom.
  void LoadFromeCheat(std::string assetId, int id);
  // Starts a step on the board; without one the board replays its level;
  // with resume, from where a stored level stood.
  void StartLevel(LevelDataPPtr levelDataP, const LevelSave* resume = nullptr);
  // The board was handed back after a move: the running level is stored.
  void MoveEnded();
  // The shown caption of a resumed level, and how long it stays.
  static constexpr std::string_view kWelcomeBack = "Welcome back";
  static constexpr float kWelcomeBackSeconds = 2.5f;
  void SendStart();
  void Restart();
  // Leaves the level for the gallery; a level still running is reported left.
  void Back();
  // The pause panel, while a level is in play.
  void Pause();
  void LoseGame(LoseType loseType);
  void ContinueGame();
  void WinGame();
  void SaveGameProgress();
  void NextLevel();
  void WinTutorStep();
  // From the win view: the gallery, or the finale when it is due.
  void Home();
  void SkipLevelView();
  void ClearGame();
  void RewriteUIUpdateData();
  void SetStartType(StartType startType) { _startType = startType; }

  Board& GetBoard() const { return _board; }
  int GetCurrentStepId() const { return _currentStepID; }
  const HeadLevelDatas& GetHeadLevelDatas() const { return _headLevelDatas; }
  const HeadLevelDataPPtr& GetCurrentHeadLevelData() const { return _currentHeadLevelData; }
  const LevelDataPPtr& GetCurrentLevelData() const { return _currentLevelData; }
  UIProgressData& GetUIProgressData() { return _uIProgressData; }
  int GetId() const { return _id; }
  StartType GetStartType() const { return _startType; }
  // The player lost this level often enough for the refill to ease it.
  bool WasLose() const;
  // Every group of the content has been won: the stored progress points past it.
  bool IsFinaleDue() const { return _finaleDue; }
  bool IsContentFinished() const { return _headLevelDatas.CurrentHeadLevel >= _settings.levelCount; }
  using Position = ScreenFlow::Position;
  // The level a plain load (the gallery's play button) starts: the stored
  // one, or the first level once every group is won.
  Position GetPlayPosition() const;
  bool IsLoading() const { return _loading.IsRunning(); }

  // Esc, a phone's back button: the pause panel during a level.
  bool WantsUpdate() const override { return true; }
  void Update() override;

 private:
  void OpenGalleryOrFinale();
  Routine LoadingLevel(std::string assetId, int id, bool lose, int currentStepId);
  Routine LoadingFromeButton(std::string assetId, int id, int currentStepId);
  Routine LoadingFromeCheat(std::string assetId, int id);
  // Resuming a stored level: the record, when it is there and whole.
  std::optional<LevelSave> LoadResume();
  Routine ResumingLevel(LevelSave save);
  bool Fits(const LevelSave& save, const HeadLevelDataP& group) const;
  LevelSave CaptureLevel() const;
  static void ClearResume();
  // The start without a stored level.
  void StartFresh();
  Routine HideWelcomeBack();
  // The load's last part: the skip offer, the screens, the start.
  void BeginLoadedLevel();
  void KeepOnlyGroup(const std::string& groupId);
  void LoadFailed(const std::string& assetId);
  void CountLoss();
  void UpdateSkipOffer();
  void SaveProgress(int stars);
  bool IsTutorIgnored() const;
  std::string GroupAssetId() const { return _assetId + std::to_string(_id); }
  int LevelNumOfStep(int step) const;
  // The first step of the level numbered `levelNum`; -1 when the group has none.
  int FirstStepOfLevel(int levelNum) const;
  // The first step of the group's `index`-th level number, clamped to the group.
  int FirstStepOfLevelIndex(int index) const;
  // The last step of the run of steps that share `step`'s level number.
  int LastStepOfRun(int step) const;

  // The restart and back buttons call the flow.
  void WireButtons();
  void PrefetchPlayGroup();
  // The goal introduction: task view, its goals, and the level screen's HUD.
  void OpenGoals(const LevelDataP& level);
  // Seam of the picture: ten more moves on the move counter.
  void ContinuePaint(int addMoves);

  Board& _board;
  Settings _settings;
  int _loseLevel = kNoLoseLevel;
  bool _wasLose = false;
  HeadLevelDataPPtr _currentHeadLevelData;
  LevelDataPPtr _currentLevelData;
  HeadLevelDatas _headLevelDatas;
  UIProgressData _uIProgressData;
  int _currentStepID = 0;
  std::string _assetId{kGroupAssetId};
  int _id = 0;
  bool _ignoreTutor = false;
  StartType _startType = StartType::Normal;
  bool _finaleDue = false;  // the last level was just won and the finale not yet seen
  bool _lost = false;  // the lose view is open: the level is not stored
  RoutineRunner _routines;
  RoutineHandle _loading;
};

}  // namespace hl
