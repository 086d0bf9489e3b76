#pragma once
// An off-screen image drawn by the software renderer: a scene through a
// camera, or a texture. Its pixels can be read back. Tests, benchmarks and
// the headless tools draw through it exactly as the window does.
#include <memory>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace hl {

class RenderTarget {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsValid() const;

  void Clear(Color color);
  // The whole drawing pass, as a frame of the game (the screen size is taken
  // to be this target's while it draws).
  void DrawScene(Scene& scene, const Camera* camera);
  // A texture stretched over the whole target.
  void DrawTexture(const Texture& texture);
  // Pixels, row 0 at the top; x, y from the top-left.
  TexturePtr ReadPixels(int x, int y, int w, int h) const;
  TexturePtr ReadPixels() const { return ReadPixels(0, 0, width_, height_); }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_, height_;
};

}  // namespace hl
