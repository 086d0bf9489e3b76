/*
 * Owns a surface in memory and the software renderer that draws into it, and sends scenes and
 * textures through RenderSystem. If either cannot be made, the renderer stays null and the drawing
 * and reading calls do nothing or return null. DrawScene changes the global screen size while it
 * runs and puts it back afterwards.
 */
#include "engine/RenderTarget.h"

#include <SDL.h>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Screen.h"

namespace hl {

struct RenderTarget::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Impl() {
    if (renderer) {
      // Must come before the destroy: SDL frees the renderer's textures with it, and this marks
      // their uploads as gone so that they are not freed twice. The surface goes last, as the
      // renderer draws into it.
      RenderSystem::ForgetRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
};

RenderTarget::RenderTarget(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(std::max(width, 1)), height_(std::max(height, 1)) {
  // The format the software compositor draws.
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl_->surface) impl_->renderer = RenderSystem::CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) HL_LOG(Error, "render target " << width_ << "x" << height_ << ": " << SDL_GetError());
}

// Defined here because unique_ptr needs the complete Impl to delete it.
RenderTarget::~RenderTarget() = default;

bool RenderTarget::IsValid() const { return impl_->renderer != nullptr; }

void RenderTarget::Clear(Color color) {
  if (!IsValid()) return;
  const Rgba8 c = Rgba8::From(color);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
}

void RenderTarget::DrawScene(Scene& scene, const Camera* camera) {
  if (!IsValid()) return;
  // UI and cameras measure the screen: for this draw the screen is the target.
  const int oldW = Screen::Width(), oldH = Screen::Height();
  const Rect oldSafe = Screen::SafeArea();
  const bool safeWasFull = oldSafe == Rect{0, 0, float(oldW), float(oldH)};
  RenderSystem::Draw(impl_->renderer, scene, camera, width_, height_);
  // Draw sets the screen size only when it differs from the target's, so only then is there
  // something to restore. A safe area smaller than the old screen is set again after the size.
  if (oldW != width_ || oldH != height_) {
    Screen::SetSize(oldW, oldH);
    if (!safeWasFull) Screen::SetSafeArea(oldSafe);
  }
}

void RenderTarget::DrawTexture(const Texture& texture) {
  if (!IsValid()) return;
  DrawList list;
  // Corners run bottom left, bottom right, top right, top left; v grows downward with y, so the
  // texture's row 0 lands at the top.
  const Vec2 px[4] = {{0, float(height_)}, {float(width_), float(height_)}, {float(width_), 0}, {0, 0}};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  list.AddQuad(&texture, px, uvs, {255, 255, 255, 255});
  RenderSystem::Play(impl_->renderer, list);
}

TexturePtr RenderTarget::ReadPixels(int x, int y, int w, int h) const {
  if (!IsValid() || w <= 0 || h <= 0) return nullptr;
  auto tex = std::make_shared<Texture>(w, h, "target");
  SDL_Rect r{x, y, w, h};
  // SDL converts the ARGB surface to RGBA bytes, four per pixel, hence the row length of w * 4.
  if (SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_RGBA32, tex->Pixels(), w * 4) != 0) return nullptr;
  tex->MarkDirty();
  return tex;
}

}  // namespace hl
