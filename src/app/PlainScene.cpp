#include "app/PlainScene.h"

#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/CellArt.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Shapes.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "flow/AssetIO.h"
#include "paint/PaintComponent.h"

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

// Until the level flow plays groups, the picture sees the group and step asked for.
struct GroupStandIn : Component, PictureFlow {
  HeadLevelDataPPtr group;
  int step = 0;
  HeadLevelDataPPtr GetCurrentHeadLevelData() const override { return group; }
  int GetCurrentStepId() const override { return step; }
};

}  // namespace

void PlainScene::Build(Node& root, const std::filesystem::path& assets, int level) {
  Node& eye = root.CreateChild("Main Camera");
  eye.SetLocalPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetOrthographicSize(9.6f);  // the reference screen's height, 19.2 units
  camera.SetBackgroundColor(Bytes(250, 246, 238));

  Node& canvas = root.CreateChild("Canvas");
  canvas.AddComponent<ui::Canvas>();
  AdaptiveBoardScaler& scaler = AdaptiveBoardScaler::Create(canvas);
  Board& board = Board::Create(root, CellArt::Make(), scaler);
  GroupStandIn& flow = root.AddComponent<GroupStandIn>();
  board.GetPaintComponent().SetFlow(&flow);
  // Until the level flow chooses, the level asked for is played straight from the assets.
  try {
    const AssetIO::LevelLink link = AssetIO::ReadLevelLink(assets, AssetIO::LevelDataId(level));
    const auto group = AssetIO::ReadHeadLevelData(assets, AssetIO::HeadLevelDataId(link.group));
    flow.group = group;
    flow.step = link.step;
    if (link.step >= 0 && link.step < group->GetCountLevels()) board.Initialization(nullptr, group->GetLevelDataPs()[size_t(link.step)]);
  } catch (const AssetError& e) {
    Log::Warning(e.what());
  }
  Box(root, "Finger", 0, 0, 40, 40, Bytes(60, 60, 60)).AddComponent<FingerMark>();
}

}  // namespace hl
