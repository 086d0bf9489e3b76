/*
 * Hooks the static passes, the drawing and a script into a frame loop.
 */
#include "engine/SceneLoop.h"

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/RenderSystem.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Script.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace hl {

void SceneLoop::Wire(FrameLoop& loop, Scene& scene) {
  loop.On(FramePhase::Update, Routines::Update);
  loop.On(FramePhase::Tweens, Tweens::Update);
  loop.On(FramePhase::EndOfFrame, Routines::EndOfFrame);
  // The scene is held by reference and must outlive the loop's drawing; the main camera is looked
  // up at each draw.
  loop.SetDrawHook([&scene](SDL_Renderer* r, int w, int h) { RenderSystem::Draw(r, scene, Camera::Main(), w, h); });
}

void SceneLoop::AddScript(FrameLoop& loop, Script& script, bool untilDone) {
  loop.AddInputSource([&script, untilDone](std::vector<InputEvent>& out) {
    const bool go = script.Feed(Time::FrameCount(), Time::UnscaledTimeSinceStart(),
                                Vec2{float(Screen::Width()), float(Screen::Height())}, out);
    // Feed comes first, so the script's last events are in out before the run ends.
    return go && !(untilDone && script.Done());
  });
}

}  // namespace hl
