#include "app/PlainScene.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Shapes.h"
#include "engine/SpriteRenderer.h"

namespace hl {
namespace {

// Rectangles are laid out in pixels of the 1080 x 1920 reference screen from
// its top-left, as a designer measures them; 100 pixels make a world unit.
Node& Box(Node& parent, const char* name, float x, float y, float w, float h, Color color) {
  Node& n = parent.CreateChild(name);
  n.SetLocalPosition({(x + w / 2 - 540) / 100, (960 - (y + h / 2)) / 100, 0});
  const Vec2 unit = Shapes::White()->SizeInUnits();
  n.SetLocalScale({w / 100 / unit.x, h / 100 / unit.y, 1});
  n.AddComponent<SpriteRenderer>(Shapes::White()).SetColor(color);
  return n;
}

Color Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

struct FingerMark : Component {
  bool WantsUpdate() const override { return true; }
  void Update() override {
    auto* renderer = GetNode().GetComponent<SpriteRenderer>();
    renderer->SetEnabled(Input::GetPointer());
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vec2 p = Input::GetPointerPosition();
    Vec3 world = camera->ScreenToWorldPoint({p.x, p.y, 0});
    GetNode().SetWorldPosition({world.x, world.y, -1});
  }
};

}  // namespace

void PlainScene::Build(Node& root) {
  Node& eye = root.CreateChild("Main Camera");
  eye.SetLocalPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetOrthographicSize(9.6f);  // the reference screen's height, 19.2 units
  camera.SetBackgroundColor(Bytes(250, 246, 238));

  Box(root, "Picture", 90, 160, 900, 700, Color::White());
  const Color dots[] = {Bytes(232, 93, 93), Bytes(82, 150, 230), Bytes(250, 196, 72), Bytes(96, 190, 120)};
  Node& board = root.CreateChild("Board");
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) Box(board, "Dot", 135 + x * 120, 1000 + y * 120, 90, 90, dots[(x * 3 + y * 5 + x * y) % 4]);
  Box(root, "Finger", 0, 0, 40, 40, Bytes(60, 60, 60)).AddComponent<FingerMark>();
}

}  // namespace hl
