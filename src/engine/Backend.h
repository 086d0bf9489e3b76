#pragma once
// The platform under the frame loop: an SDL2 window, or a headless image drawn
// by SDL's software renderer with no display at all. Both draw every frame
// through the same hook, so a headless screenshot shows what a player sees.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace hl {

// Draws the game's view: (0, 0) is its top-left pixel, width x height its size.
// Leaves the renderer drawing to the screen (no render target set); the
// backend serves the frame's ScreenCapture requests after it.
using DrawHook = std::function<void(SDL_Renderer*, int width, int height)>;

struct BackendSettings {
  bool headless = false;
  // Window: its size in screen points (shrunk to fit the display). Headless:
  // the image in pixels.
  int width = 540;
  int height = 960;
  std::string title = "Hueloop";
};

// The largest 9:16 rectangle centred in a width x height area: the letterbox.
Rect FitPortrait(int width, int height);

class Backend {
 public:
  static constexpr int kHeadlessWidth = 1080, kHeadlessHeight = 1920;

  // Null, with the reason in error, when the window or the renderer cannot be made.
  static std::unique_ptr<Backend> Create(const BackendSettings& settings, std::string& error);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  bool IsHeadless() const { return window_ == nullptr; }
  // Pixels of the game's view: the letterboxed area of the window, or the image.
  Vec2 GetViewSize() const;
  // The OS events since the last call, as pointer and key input in view pixels.
  // False once the player closed the window.
  bool PollEvents(std::vector<InputEvent>& out);
  // Draws one frame through the hook, serves the screen reads asked for,
  // and shows it.
  void DrawFrame(const DrawHook& hook);
  SDL_Renderer* GetRenderer() const { return renderer_; }

 private:
  Backend() = default;
  Rect Viewport() const;  // in output pixels
  Vec2 ToView(float windowX, float windowY) const;
  void Release(std::vector<InputEvent>& out);
  void FingerDown(int64_t id, Vec2 at, std::vector<InputEvent>& out);
  void FingerUp(int64_t id, Vec2 at, std::vector<InputEvent>& out);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoStarted_ = false;
  // Who holds the primary pointer, and where it was last.
  enum class Owner { Nobody, Mouse, Finger };
  Owner owner_ = Owner::Nobody;
  bool secondary_ = false;  // the right mouse button is down
  int64_t ownerFinger_ = 0;
  Vec2 last_;
  struct Finger {
    int64_t id;
    Vec2 at;
  };
  std::vector<Finger> waiting_;  // other fingers down (multi-touch on), oldest first
};

}  // namespace hl
