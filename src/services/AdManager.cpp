/*
 * Decides whether an ad request counts and what becomes of its reward. Creating a manager makes it
 * the shared Instanse, replacing an earlier one. Interstitial requests must pass the level and
 * time limits, while a rewarded request replaces the stored reward and, with ads off, runs it.
 */
#include "services/AdManager.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace hl {

AdManager::AdManager(bool offAd, std::function<int()> storedLevelNum, float interGap)
    : _offAd(offAd),
      _interGap(interGap),
      // The first interstitial opportunity is open at once.
      _lastinterTime(Time::TimeSinceStart() - interGap),
      _storedLevelNum(std::move(storedLevelNum)) {
  Instanse = this;
  HL_LOG(Info, "ads: " << (_offAd ? "off, rewards are granted at once" : "on"));
}

AdManager::~AdManager() {
  // A newer manager may have taken the place, and it must stay reachable.
  if (Instanse == this) Instanse = nullptr;
}

void AdManager::ShowInterstitial(std::string_view placement) {
  if (_offAd) return;
  if (!_storedLevelNum || _storedLevelNum() < kFirstInterLevel) return;
  const double now = Time::TimeSinceStart();
  // Only an accepted request moves the time. With a gap of 90 and the last at 100, requests at 150
  // and 190 are dropped and one at 191 counts.
  if (now - _lastinterTime > _interGap) {
    _lastinterTime = now;
    HL_LOG(Debug, "ads: interstitial opportunity at \"" << placement << "\"");
  }
}

void AdManager::ShowRewardedVideo(std::function<void()> reward, std::string_view placement) {
  // An empty reward also clears the one that was waiting.
  _rewardCallBack = std::move(reward);
  if (!_rewardCallBack) return;
  if (_offAd) {
    HL_LOG(Debug, "ads: reward at \"" << placement << "\" granted without an ad");
    // A copy: the reward may itself ask for the next rewarded video.
    std::function<void()> grant = _rewardCallBack;
    grant();
  } else {
    HL_LOG(Debug, "ads: rewarded video asked at \"" << placement << "\", reward kept");
  }
}

void AdManager::ShowBannerBottom(std::string_view placement) { HL_LOG(Debug, "ads: banner \"" << placement << "\""); }

void AdManager::ShowDebugPanel() {}

}  // namespace hl
