#pragma once
// The scene's drawing pass: world renderers through the camera, then the UI
// canvases on top (the backend serves this frame's screen reads after it).
// Engine-only: the backend installs Draw as its frame hook; the game never sees SDL.
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace hl {

class RenderSystem {
 public:
  // Clears to the camera's background (black without a camera) and draws.
  static void Draw(SDL_Renderer* renderer, Scene& scene, const Camera* camera, int width, int height);
  // The triangles of one frame in drawing order, without SDL (Draw uses it;
  // tests and benchmarks look at it directly).
  static void Collect(Node& root, const Camera* camera, int width, int height, DrawList& out);
  // Plays a draw list back on a renderer, uploading textures that changed.
  static void Play(SDL_Renderer* renderer, const DrawList& list);
  // A software renderer drawing into the surface; Play blends its upright
  // quads straight into the surface's pixels, faster than SDL's blitters.
  static SDL_Renderer* CreateSoftwareRenderer(SDL_Surface* surface);
  // Call before destroying a renderer: its texture uploads are dropped
  // without touching it again.
  static void ForgetRenderer(SDL_Renderer* renderer);
  // How the camera maps world units to pixels of a width x height target.
  static ViewTransform WorldView(const Camera& camera, int width, int height);
};

}  // namespace hl
