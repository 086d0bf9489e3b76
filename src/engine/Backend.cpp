/*
 * Opens an SDL window or an off-screen image and stands between it and the frame loop: PollEvents
 * turns what the OS reports into InputEvents, and DrawFrame draws through the hook. Both go by the
 * one rectangle Viewport works out afresh at each call, so a resized window needs no step of its
 * own. Mouse and fingers compete for a single primary pointer, kept in owner_ with its last place
 * in last_; a press comes out only while nobody holds it, so downs and ups stay paired. Create
 * returns a complete object or null, and the destructor copes with a half-built one.
 */
#include "engine/Backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/ScreenCapture.h"

namespace hl {
namespace {

// Gives the engine's key for an SDL one, or KeyNone, which PollEvents drops. Keypad digits become
// plain ones: keypad 3 is '1' + 2 = '3'.
int MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT: return KeyLeft;
    case SDLK_RIGHT: return KeyRight;
    case SDLK_UP: return KeyUp;
    case SDLK_DOWN: return KeyDown;
    case SDLK_KP_ENTER: return KeyReturn;
    case SDLK_AC_BACK: return KeyEscape;  // a phone's back button
    // Apart from the range below, because SDL numbers keypad 0 after keypad 9, not before keypad
    // 1.
    case SDLK_KP_0: return '0';
    case SDLK_TAB: case SDLK_RETURN: case SDLK_ESCAPE: case SDLK_SPACE: case SDLK_BACKSPACE: return k;
    default: break;
  }
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return '1' + (k - SDLK_KP_1);
  if (k >= 'A' && k <= 'Z') k += 'a' - 'A';
  // Only keys a replay can write down.
  return Input::KeyName(k).empty() ? KeyNone : k;
}

}  // namespace

// A 1920 x 1080 area is too wide: w = 1080 * 9 / 16 = 607, centred at x = (1920 - 607) / 2 = 656.
// A 1080 x 2400 one is too tall: h = 1920 at y = 240.
Rect FitPortrait(int width, int height) {
  // Integer pixels, so the view never smears across a pixel edge.
  int w = width, h = height;
  // Compares width / height with 9 / 16 by cross-multiplying, so nothing is rounded; 64 bits keep
  // the products from overflowing. An exact 9:16 area takes the other branch and keeps its height.
  if (int64_t(width) * 16 > int64_t(height) * 9) w = std::max(1, int(int64_t(height) * 9 / 16));
  else h = std::max(1, int(int64_t(width) * 16 / 9));
  return {float((width - w) / 2), float((height - h) / 2), float(w), float(h)};
}

// Each failing return drops b, and the destructor then frees what was made up to that point, so no
// branch cleans up by hand.
std::unique_ptr<Backend> Backend::Create(const BackendSettings& settings, std::string& error) {
  std::unique_ptr<Backend> b(new Backend);
  if (settings.width <= 0 || settings.height <= 0) {
    error = "the screen size must be positive";
    return nullptr;
  }
  if (settings.headless) {
    // No video subsystem: a software renderer into a plain surface needs no display.
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The renderer draws straight into surface_, which must therefore outlive it. The check below
    // covers a failure of either call.
    if (b->surface_) b->renderer_ = RenderSystem::CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
      error = std::string("headless renderer: ") + SDL_GetError();
      return nullptr;
    }
    return b;
  }

  // Fingers are handled as fingers, not as the mouse SDL would make of them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window (is there a display? --headless runs without one): ") + SDL_GetError();
    return nullptr;
  }
  // Set at once, so that a failure further down still shuts the subsystem.
  b->videoStarted_ = true;
  int w = settings.width, h = settings.height;
  SDL_Rect usable;
  // 540 x 960 with 1366 x 770 usable: the height is the tighter side, s = 770 / 960 * 0.95 =
  // 0.762, giving 411 x 731. The 5% leaves room for the title bar and borders, which SDL does not
  // count in a window's size.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
      (w > usable.w || h > usable.h)) {
    // A phone-shaped window that fits the desk: same shape, smaller.
    double s = std::min(double(usable.w) / w, double(usable.h) / h) * 0.95;
    w = std::max(1, int(w * s));
    h = std::max(1, int(h * s));
  }
  b->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!b->renderer_) {
    HL_LOG(Info, "no accelerated renderer (" << SDL_GetError() << "), drawing in software");
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!b->renderer_) {
    error = std::string("cannot make a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(b->renderer_, &info) == 0) HL_LOG(Info, "renderer " << info.name);
  return b;
}

// The order matters: the renderer goes before the surface or window it draws to, and the video
// subsystem last. RenderSystem is told while the renderer still exists.
Backend::~Backend() {
  if (renderer_) {
    RenderSystem::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Without a window the whole image is the view, whatever its shape; only a window is letterboxed.
Rect Backend::Viewport() const {
  if (!window_) return {0, 0, float(surface_->w), float(surface_->h)};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return FitPortrait(w, h);
}

Vec2 Backend::GetViewSize() const {
  Rect v = Viewport();
  return {v.w, v.h};
}

// Needs a window. With 540 x 960 points over 1080 x 1920 pixels, the point (100, 200) becomes
// pixel (200, 400) and then (200, 1920 - 400) = (200, 1520) in the view. Nothing is clamped: a
// point on a bar gives a coordinate outside the view.
Vec2 Backend::ToView(float windowX, float windowY) const {
  // Window points to output pixels (they differ on high-DPI screens), then
  // into the view with y up.
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  Rect v = Viewport();
  float px = windowX * float(ow) / float(std::max(ww, 1));
  float py = windowY * float(oh) / float(std::max(wh, 1));
  return {px - v.x, v.h - (py - v.y)};
}

// Ends the primary press at last_, so a caller that knows the place of the lift stores it there
// first. Does nothing when nobody holds the pointer.
void Backend::Release(std::vector<InputEvent>& out) {
  if (owner_ == Owner::Nobody) return;
  out.push_back({InputEvent::Type::PointerUp, last_});
  owner_ = Owner::Nobody;
}

// The first finger takes the pointer. One that lands while it is held waits its turn with
// multi-touch on, and is ignored otherwise.
void Backend::FingerDown(int64_t id, Vec2 at, std::vector<InputEvent>& out) {
  if (owner_ == Owner::Nobody) {
    owner_ = Owner::Finger;
    ownerFinger_ = id;
    last_ = at;
    out.push_back({InputEvent::Type::PointerDown, at});
  } else if (Input::IsMultiTouchEnabled()) {
    waiting_.push_back({id, at});
  }
}

// When the holder lifts, the oldest waiting finger takes over at its latest place. A down, B down,
// A up thus reads as down A, up A, down B.
void Backend::FingerUp(int64_t id, Vec2 at, std::vector<InputEvent>& out) {
  std::erase_if(waiting_, [&](const Finger& f) { return f.id == id; });
  if (owner_ != Owner::Finger || ownerFinger_ != id) return;
  last_ = at;
  Release(out);
  if (!waiting_.empty()) {
    // Copied out, because the erase would leave a reference into waiting_ pointing at something
    // else.
    Finger next = waiting_.front();
    waiting_.erase(waiting_.begin());
    FingerDown(next.id, next.at, out);
  }
}

// Empties SDL's queue and appends to out without clearing it. Events queued behind a close are
// still handled; only the return value tells of it.
bool Backend::PollEvents(std::vector<InputEvent>& out) {
  if (!window_) return true;
  bool open = true;
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // SDL gives finger places as fractions of the window, 0 to 1; times the window's size they are
  // the points ToView expects.
  auto fingerAt = [&](const SDL_TouchFingerEvent& f) { return ToView(f.x * float(ww), f.y * float(wh)); };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        // A press must not stay stuck down while the player is in another window.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Release hands the pointer to no waiting finger, and those are forgotten next, so their
          // later lifts send nothing.
          Release(out);
          waiting_.clear();
          if (secondary_) out.push_back({InputEvent::Type::SecondaryUp, last_});
          secondary_ = false;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The secondary press is tracked apart from owner_, so both buttons can be down together.
        // They share last_, and a move while either is held goes out as PointerMove.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT && !secondary_) {
          secondary_ = true;
          last_ = ToView(float(e.button.x), float(e.button.y));
          out.push_back({InputEvent::Type::SecondaryDown, last_});
        }
        // A left press while a finger holds the pointer is ignored, and so is its release, since
        // the owner is then not the mouse.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || owner_ != Owner::Nobody) break;
        owner_ = Owner::Mouse;
        last_ = ToView(float(e.button.x), float(e.button.y));
        out.push_back({InputEvent::Type::PointerDown, last_});
        break;
      case SDL_MOUSEMOTION:
        // Only drags: a finger has no hover, and replays stay small.
        if (e.motion.which == SDL_TOUCH_MOUSEID || (owner_ != Owner::Mouse && !secondary_)) break;
        last_ = ToView(float(e.motion.x), float(e.motion.y));
        out.push_back({InputEvent::Type::PointerMove, last_});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT && secondary_) {
          secondary_ = false;
          last_ = ToView(float(e.button.x), float(e.button.y));
          out.push_back({InputEvent::Type::SecondaryUp, last_});
        }
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || owner_ != Owner::Mouse) break;
        last_ = ToView(float(e.button.x), float(e.button.y));
        Release(out);
        break;
      case SDL_MOUSEWHEEL: {
        // SDL marks a wheel with reversed ("natural") scrolling as flipped; the sign turns its
        // values back. The event's position carries the scroll amounts here, not a place.
        float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        out.push_back({InputEvent::Type::Scroll, {e.wheel.preciseX * sign, e.wheel.preciseY * sign}});
        break;
      }
      case SDL_FINGERDOWN: FingerDown(int64_t(e.tfinger.fingerId), fingerAt(e.tfinger), out); break;
      case SDL_FINGERMOTION: {
        Vec2 at = fingerAt(e.tfinger);
        // A waiting finger sends no moves, but its place is kept current so that its press starts
        // where it is by then.
        for (auto& f : waiting_)
          if (f.id == int64_t(e.tfinger.fingerId)) f.at = at;
        if (owner_ == Owner::Finger && ownerFinger_ == int64_t(e.tfinger.fingerId)) {
          last_ = at;
          out.push_back({InputEvent::Type::PointerMove, at});
        }
        break;
      }
      case SDL_FINGERUP: FingerUp(int64_t(e.tfinger.fingerId), fingerAt(e.tfinger), out); break;
      case SDL_KEYDOWN:
        // A held key counts once: the OS's auto-repeat is dropped.
        if (e.key.repeat) break;
        if (int key = MapKey(e.key.keysym.sym); key != KeyNone) out.push_back({InputEvent::Type::Key, {}, key});
        break;
      default: break;
    }
  }
  return open;
}

// Order matters here: clear, hook, screen reads, bars, present.
void Backend::DrawFrame(const DrawHook& hook) {
  Rect v = Viewport();
  SDL_Rect view{int(v.x), int(v.y), int(v.w), int(v.h)};
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderSetViewport(renderer_, &view);
  if (hook) hook(renderer_, view.w, view.h);
  // Read before presenting: after it the back buffer's content is undefined.
  // The viewport is still the view's, so reads are in view pixels.
  ScreenCapture::Serve(view.w, view.h, [this](int x, int y, int w, int h) -> TexturePtr {
    auto tex = std::make_shared<Texture>(w, h, "screen");
    SDL_Rect r{x, y, w, h};
    // RGBA32 means the bytes R, G, B, A in that order on any machine; a row takes w * 4 of them.
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, tex->Pixels(), w * 4) != 0) {
      HL_LOG(Warning, "cannot read the frame back: " << SDL_GetError());
      return nullptr;
    }
    tex->MarkDirty();
    return tex;
  });
  SDL_RenderSetViewport(renderer_, nullptr);
  // A clip left over from the hook would cut the bars.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (window_) {
    // The bars again, over anything drawn past the view's edges.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Top, bottom, left, right. For 1920 x 1080 the view spans x 656 to 1263, so the left bar is
    // 656 wide, the right one 657, and the other two have no height.
    SDL_Rect bars[4] = {{0, 0, ow, view.y},
                        {0, view.y + view.h, ow, oh - view.y - view.h},
                        {0, view.y, view.x, view.h},
                        {view.x + view.w, view.y, ow - view.x - view.w, view.h}};
    // Without blending the black replaces what is there, whatever mode the hook left set.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRects(renderer_, bars, 4);
  }
  if (window_) SDL_RenderPresent(renderer_);
}

}  // namespace hl
