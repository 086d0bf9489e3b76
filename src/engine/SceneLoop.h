#pragma once
// The frame loop a scene runs in: routines and tweens in their phases, the
// scene drawn through the main camera, and a script's input. The game and the
// authoring windows build their loops here, so both run the same frame.
namespace hl {

class FrameLoop;
class Scene;
class Script;

class SceneLoop {
 public:
  static void Wire(FrameLoop& loop, Scene& scene);
  // Feeds the script, which must outlive the run; with untilDone the run ends
  // once the script has played.
  static void AddScript(FrameLoop& loop, Script& script, bool untilDone);
};

}  // namespace hl
