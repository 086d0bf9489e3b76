/*
 * Activates the app on each construction, but initialises the service only if it is not yet
 * running.
 */
#include "services/SocialSdkManager.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace hl {

SocialSdkManager::SocialSdkManager(SocialSdk& sdk) : _sdk(sdk) {
  if (_sdk.IsInitialized()) {
    _sdk.ActivateApp();
    return;
  }
  // The service keeps the second callback, so that one is static and holds no pointer to this
  // component.
  _sdk.Init([this] { InitCallback(); }, &SocialSdkManager::OnGameShown);
}

void SocialSdkManager::InitCallback() {
  if (_sdk.IsInitialized()) {
    _sdk.ActivateApp();
    HL_LOG(Debug, "social: initialisation completed");
  } else {
    HL_LOG(Warning, "social: initialisation failed");
  }
}

void SocialSdkManager::OnGameShown(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace hl
