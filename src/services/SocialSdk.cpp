/*
 * Keeps the overlay callback for later and calls the completion callback straight from Init.
 */
#include "services/SocialSdk.h"

#include "engine/Log.h"

namespace hl {

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
  _onHide = std::move(onHide);
  // Set before the callback runs, because SocialSdkManager's callback asks IsInitialized.
  _initialized = true;
  HL_LOG(Debug, "social: initialise");
  if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() {
  ++_activations;
  HL_LOG(Debug, "social: app activated");
}

SocialSdk& SocialSdk::App() {
  static SocialSdk sdk;
  return sdk;
}

void SocialSdk::SetGameShown(bool isGameShown) {
  if (_onHide) _onHide(isGameShown);
}

}  // namespace hl
