/*
 * Each sprite renderer is swapped for a mesh renderer on the same node, and the paintable nodes
 * then get a canvas and a component that stamps on it. The mesh has to come first, because
 * MakePaintable looks for the mesh renderer and leaves the node as it is without one. Paintable
 * keeps only a pointer to the canvas, so the canvas must live as long as it does.
 */
#include "tools/LevelGenerator.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/MeshRenderer.h"
#include "engine/Shapes.h"
#include "paint/PaintComponent.h"
#include "tools/TestCreateSprites.h"

namespace hl {
namespace {
constexpr int kBrushPixels = 64;
}  // namespace

void LevelGenerator::GenerateLevel() {
  for (SpriteRenderer* renderer : paintableSprite)
    if (renderer) MakePaintable(CreateAndSafeMesh(*renderer));
  CreateAndSetupOutlinePart();
}

void LevelGenerator::CreateAndSetupOutlinePart() {
  if (unpaintableSprite) CreateAndSafeMesh(*unpaintableSprite);
  unpaintableSprite = nullptr;  // its renderer is gone
}

Node& LevelGenerator::CreateAndSafeMesh(SpriteRenderer& rendererToMesh) {
  Node& node = rendererToMesh.GetNode();
  SpritePtr sprite = rendererToMesh.GetSprite();
  const int order = rendererToMesh.GetSortingOrder();
  // Node, sprite and order are fetched above because the renderer must not be used after this.
  node.RemoveComponent(&rendererToMesh);
  if (!sprite || !sprite->texture) return node;
  MeshPtr mesh = PaintComponent::SpriteToMesh(*sprite);
  auto material = std::make_shared<Material>(Shader::Find(SHADER_FOR_PARTS));
  material->SetMainTexture(sprite->texture);
  node.AddComponent<MeshRenderer>(mesh, material).SetSortingOrder(order);
  return node;
}

void LevelGenerator::MakePaintable(Node& part) const {
  auto* renderer = part.GetComponent<MeshRenderer>();
  if (!renderer || !renderer->GetSharedMaterial()) return;
  Material& own = renderer->GetMaterial();  // a clone: the painted texture stays on this part
  own.SetMainTexture(ResizeTexture(*own.GetMainTexture(), kPaintableSize, kPaintableSize));
  auto& canvas = part.AddComponent<PaintCanvas>();
  if (!canvas.InitOnMainTexture()) return;
  // A stamp covers the same share of the part's width as of its height: a
  // disc squashed by the part's shape lands round, brushSize across.
  const Rect box = renderer->GetMesh()->Bounds();
  // The floor keeps the division below finite for a flat box.
  const float shorter = std::max(std::min(box.w, box.h), 1e-4f);
  Brush brush;
  // A box 2 wide and 1 high gives a disc 0.5 by 1, and a brushSize of 0.3 gives scale 0.3.
  brush.texture = Shapes::DiscBrush(kBrushPixels, std::min(1.0f, box.h / box.w), std::min(1.0f, box.w / box.h));
  brush.scale = brushSize / shorter;
  brush.color = brushColor;
  part.AddComponent<Paintable>(canvas, brush);
}

void Paintable::Update() {
  const Camera* camera = Camera::Main();
  if (!Input::GetPointer() || !camera) return;
  const Vec2 p = Input::GetPointerPosition();
  // The negated camera z is the distance to the plane z = 0: a camera at -10 gives 10.
  const Vec3 world = camera->ScreenToWorldPoint({p.x, p.y, -camera->GetNode().GetWorldPosition().z});
  if (TestCreateSprites::Reaches(*canvas_, world, brush_.scale)) canvas_->Paint(brush_, world);
}

}  // namespace hl
