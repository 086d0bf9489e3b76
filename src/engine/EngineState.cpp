/*
 * Calls each subsystem's own reset in turn, so a static added to one of them is covered only if
 * that reset handles it.
 */
#include "engine/EngineState.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/ScreenCapture.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace hl {

void ResetEngineState() {
  Time::Reset();
  Input::Reset();
  Engine::Reset();
  Random::Reset();
  Screen::Reset();
  ScreenCapture::Reset();
  Tweens::KillAll(false);
  Audio::Reset();
}

}  // namespace hl
