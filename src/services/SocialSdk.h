#pragma once
// The social service as this platform has it: it initialises at once and has
// no interface of its own, but SetGameShown plays its overlay covering and
// uncovering the game, so the game's reaction can be driven and checked.
#include <functional>

namespace hl {

class SocialSdk {
 public:
  bool IsInitialized() const { return _initialized; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHide);
  void ActivateApp();
  int GetActivationCount() const { return _activations; }

  void SetGameShown(bool isGameShown);

  // The service of this run: it outlives every scene that starts it.
  static SocialSdk& App();

 private:
  bool _initialized = false;
  int _activations = 0;
  std::function<void(bool)> _onHide;
};

}  // namespace hl
