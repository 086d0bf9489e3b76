#pragma once
// What the screens ask of the level flow: the progress they show and their
// buttons' actions. The game scene fills it in; a screen built without the
// flow shows no progress and its buttons start nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "records/HeadLevelDatas.h"
#include "records/UIProgressData.h"

namespace hl {

// How the running level was started. Progress, the tutorials switch and the
// level screenshots are only written in Normal.
enum class StartType : int32_t { Normal = 0, CheatsFrom = 1, Skip = 2 };

class ScreenFlow {
 public:
  static constexpr std::string_view kGroupAssetId = "LevelDataL";  // + group number
  static constexpr std::string_view kLevelAssetId = "Level";       // + 0-based level number

  struct Position {
    int group = 0, level = 0;  // level: index in the group
  };

  virtual ~ScreenFlow() = default;

  virtual const HeadLevelDatas& GetHeadLevelDatas() const = 0;
  virtual const UIProgressData& GetUIProgressData() const = 0;
  // The level the gallery's play button starts.
  virtual Position GetPlayPosition() const = 0;
  virtual bool IsContentFinished() const = 0;
  virtual int GetId() const = 0;  // the group being played

  virtual void SetStartType(StartType startType) = 0;
  virtual void LoadLevel(const std::string& assetId, int id, bool lose, int currentStepId) = 0;
  virtual void LoadFromeButton(const std::string& assetId, int id, int currentStepId) = 0;
  virtual void LoadFromeCheat(const std::string& assetId, int id) = 0;
  virtual void RewriteUIUpdateData() = 0;
  virtual void ClearGame() = 0;
  virtual void ContinueGame() = 0;
  virtual void NextLevel() = 0;
};

}  // namespace hl
