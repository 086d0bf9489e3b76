#pragma once
// Starts the social service when the game starts, and pauses the game's timed
// animation while the service's interface covers it.
#include "engine/Node.h"
#include "services/SocialSdk.h"

namespace hl {

class SocialSdkManager : public Component {
 public:
  explicit SocialSdkManager(SocialSdk& sdk = SocialSdk::App());

 private:
  void InitCallback();
  static void OnGameShown(bool isGameShown);

  SocialSdk& _sdk;
};

}  // namespace hl
