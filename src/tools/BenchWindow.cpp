/*
 * Checks the options, builds the scene with its camera, then creates the backend and runs the
 * frame loop over it. Failures are thrown as runtime errors with a reason. The screenshot is saved
 * only after the loop has ended, from the last frame it captured.
 */
#include "tools/BenchWindow.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/Png.h"
#include "engine/Scene.h"
#include "engine/SceneLoop.h"
#include "engine/Script.h"

namespace hl {
namespace {
constexpr float kMargin = 1.05f;
constexpr float kCameraZ = -10;
constexpr float kDefaultStep = 1.0f / 60.0f;
}  // namespace

void BenchWindow::AddOptions(CLI::App& verb, Options& o) {
  verb.add_flag("--headless", o.headless, "no window: draw into an image (needs --frames or --script)");
  verb.add_option("--frames", o.frames, "stop after this many frames")->check(CLI::PositiveNumber);
  verb.add_option("--dt", o.dt, "the fixed step of a headless run, in seconds")->check(CLI::PositiveNumber);
  verb.add_option("--script", o.script, "timed pointer and key input (down2/up2: the secondary button)")->check(CLI::ExistingFile);
  verb.add_option("--screenshot", o.screenshot, "write the last frame as PNG");
}

void BenchWindow::Run(const Options& o, Rect area, const std::function<void(Node& root)>& build) {
  std::optional<Script> script;
  std::string error;
  if (!o.script.empty() && !(script = Script::Load(o.script, error))) throw std::runtime_error(error);
  if (o.headless && o.frames == 0 && !script) throw std::runtime_error("a headless run needs --frames N or --script FILE");

  Scene scene;
  Node& eye = scene.Root().CreateChild("Main Camera");
  eye.SetLocalPosition({area.x + area.w / 2, area.y + area.h / 2, kCameraZ});
  Camera& camera = eye.AddComponent<Camera>();
  // The view is always a portrait letterbox; fit the area's wider side.
  const float aspect = 9.0f / 16.0f;
  // The size is half the visible height. For an area 9 wide and 8 high, half the width over 9/16
  // is 8, more than the half height of 4, so the size is 8 * 1.05 = 8.4.
  camera.SetOrthographicSize(kMargin * std::max(area.h / 2, area.w / 2 / aspect));
  build(scene.Root());

  BackendSettings settings;
  settings.headless = o.headless;
  settings.title = "hueloop-author";
  if (o.headless) {
    settings.width = Backend::kHeadlessWidth;
    settings.height = Backend::kHeadlessHeight;
  }
  auto backend = Backend::Create(settings, error);
  if (!backend) throw std::runtime_error(error);
  FrameLoop loop(*backend, scene);
  SceneLoop::Wire(loop, scene);
  // The last argument is true only for a headless run without --frames, where the script alone
  // sets the length.
  if (script) SceneLoop::AddScript(loop, *script, o.headless && o.frames == 0);

  RunSettings run;
  run.frames = o.frames;
  run.captureLastFrame = !o.screenshot.empty();
  const float step = o.dt ? *o.dt : script && script->GetStep() ? *script->GetStep() : kDefaultStep;
  // Only a headless run gets the fixed step; in a window --dt and the script's step are not
  // applied here.
  if (o.headless) run.step = [step](uint64_t) { return step; };
  loop.Run(run);
  if (!o.screenshot.empty()) {
    const TexturePtr& frame = loop.GetLastFrame();
    if (!frame) throw std::runtime_error(o.screenshot + ": no frame was drawn for it");
    if (!Png::Save(o.screenshot, *frame)) throw std::runtime_error(o.screenshot + ": cannot be written");
  }
}

}  // namespace hl
