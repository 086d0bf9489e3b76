#pragma once
// The one entry point through which screens and boosts ask for ads. It spaces
// interstitials by level and time, keeps the reward of the last rewarded
// request, and with ads off grants every reward at once. No ad is shown: the
// calls an ad network would get are written to the debug log.
#include <functional>
#include <string_view>

#include "engine/Node.h"

namespace hl {

class AdManager : public Component {
 public:
  static inline AdManager* Instanse = nullptr;
  // Interstitials start at this stored level number.
  static constexpr int kFirstInterLevel = 7;

  // `storedLevelNum` gives the stored shown number of the next level to play;
  // without it no level is far enough for an interstitial.
  explicit AdManager(bool offAd, std::function<int()> storedLevelNum = {}, float interGap = 90);
  ~AdManager() override;

  void ShowInterstitial(std::string_view placement);
  // `reward` grants the reward; with ads off it runs before this returns.
  void ShowRewardedVideo(std::function<void()> reward, std::string_view placement);
  void ShowBannerBottom(std::string_view placement);
  void ShowDebugPanel();

  double GetLastInterTime() const { return _lastinterTime; }
  // The reward a rewarded request left waiting (ads on); empty when none.
  const std::function<void()>& GetRewardCallBack() const { return _rewardCallBack; }

 private:
  bool _offAd;
  float _interGap;
  double _lastinterTime;  // seconds since app start
  std::function<void()> _rewardCallBack;
  std::function<int()> _storedLevelNum;
};

}  // namespace hl
