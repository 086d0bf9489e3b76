#pragma once
// Small scenes for the drawing tests: a camera, solid sprites, a target to draw into.
#include <memory>

#include "engine/Camera.h"
#include "engine/RenderTarget.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"

namespace hl::test {

inline TexturePtr SolidTexture(int w, int h, Rgba8 c) {
  auto t = std::make_shared<Texture>(w, h, "solid");
  t->Fill(c);
  return t;
}

// A camera at z = -10 showing 2 * size units of height.
struct CameraScene {
  Scene scene;
  Camera* camera;
  explicit CameraScene(float size = 5, Vec3 at = {0, 0, -10}) {
    Node& n = scene.Root().CreateChild("Camera");
    n.SetLocalPosition(at);
    camera = &n.AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(Color::Black());
  }
  SpriteRenderer& AddSprite(const char* name, Vec3 at, int pixels, Rgba8 color) {
    Node& n = scene.Root().CreateChild(name);
    n.SetLocalPosition(at);
    return n.AddComponent<SpriteRenderer>(MakeSprite(SolidTexture(pixels, pixels, color)));
  }
};

}  // namespace hl::test
