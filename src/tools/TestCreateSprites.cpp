/*
 * Turns the numbered part sprites of the given atlases into textured meshes, each with a paint
 * canvas of its own, and stamps paint on them while a button is held. CreateSpriteRenderers fills
 * two lists, canvases and brush infos, that PaintAt reads by the same index, so an entry goes into
 * both or neither. Update maps the pointer to a world point, and PaintAt skips the canvases that
 * Reaches rules out.
 */
#include "tools/TestCreateSprites.h"

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Tweens.h"
#include "paint/PaintComponent.h"

namespace hl {
namespace {
constexpr int kPulses = 7;
}  // namespace

TestCreateSprites::TestCreateSprites() : _brushVariables(PaintComponent::Settings::Defaults().brushVariables) {}

// The variant is matched by whole-number ratios of the longer side to each side. With _maxSize
// 512, a 1024 x 256 texture looks for W 1 and H 4 and gets Scale 0.5.
Brushinfo TestCreateSprites::CalculateBrushInfo(const Texture& texture) const {
  Brushinfo info;
  const int w = texture.Width(), h = texture.Height(), m = std::max(w, h);
  if (w <= 0 || h <= 0) return info;
  info.Scale = float(_maxSize) / float(m);
  for (const BrushVariable& v : _brushVariables)
    if (v.H == m / h && v.W == m / w) {
      info.BrushTexture = v.BrushTexture;
      return info;
    }
  Log::Warning("No brush for a part of " + std::to_string(w) + " x " + std::to_string(h) + ": it is painted with hard discs");
  return info;
}

void TestCreateSprites::CreateSpriteRenderers() {
  _inkCanvases.clear();
  _brushinfos.clear();
  if (_linearSR && _linear) _linearSR->SetSprite(_linear);
  if (!_spritesAnchor) return;
  int order = 0;
  for (const SpriteAtlasPtr& atlas : _spriteAtlas) {
    if (!atlas) continue;
    // The first missing number ends the atlas: with 1, 2 and 4, part 4 is not made.
    for (int k = 1;; ++k) {
      SpritePtr part = atlas->GetSprite(std::to_string(k));
      if (!part || !part->texture) break;
      HL_LOG(Debug, "Text w = " << part->texture->Width() << " Text h = " << part->texture->Height());
      Node& holder = _spritesAnchor->CreateChild(std::to_string(k));
      auto material = std::make_shared<Material>(_paintShader);
      // The count runs on across atlases: three parts take the default queue, then 1 and 2 below
      // it, and the next atlas starts 3 below.
      material->SetRenderQueue(Renderer::kDefaultQueue - order++);  // the first made is drawn on top
      material->SetMainTexture(part->texture);
      holder.AddComponent<MeshRenderer>(PaintComponent::SpriteToMesh(*part), material);
      auto& canvas = holder.AddComponent<PaintCanvas>();
      // A part without a canvas stays visible but gets no place in the lists, so the parts after
      // it move up one.
      if (!canvas.InitOnMainTexture()) {
        Log::Warning("Part " + part->name + " cannot be painted");
        continue;
      }
      _inkCanvases.push_back(&canvas);
      _brushinfos.push_back(CalculateBrushInfo(*part->texture));
    }
  }
}

void TestCreateSprites::PaintAt(Vec3 world, size_t parity) {
  for (size_t i = parity; i < _inkCanvases.size(); i += 2) {
    PaintCanvas& canvas = *_inkCanvases[i];
    const float scale = _brushScale * _brushinfos[i].Scale;
    if (!Reaches(canvas, world, scale)) continue;
    _brush.texture = _brushinfos[i].BrushTexture;
    _brush.scale = scale;
    _brush.color = _paintColor;
    canvas.Paint(_brush, world);
  }
}

bool TestCreateSprites::Reaches(const PaintCanvas& canvas, Vec3 world, float scale) {
  const auto* renderer = canvas.GetNode().GetComponent<MeshRenderer>();
  if (!renderer || !renderer->GetMesh()) return false;
  // The mesh spans its texture, and a stamp covers scale x the texture.
  const Rect box = renderer->GetMesh()->Bounds();
  const Vec3 local = canvas.GetNode().GetWorldMatrix().Inverse().MultiplyPoint(world);
  // Grown by half a stamp on each side: at scale 0.1 a box 2 wide from -1 reaches from -1.1 to
  // 1.1.
  const Rect reach{box.x - box.w * scale / 2, box.y - box.h * scale / 2, box.w * (1 + scale), box.h * (1 + scale)};
  return reach.Contains(local.XY());
}

void TestCreateSprites::Pulse() {
  _pulse.Kill();
  // A pulse cut short leaves the node part-way scaled, so the new one starts from full size.
  GetNode().SetLocalScale({1, 1, 1});
  _pulse = Tweens::NewSequence();
  _pulse.Append(Tweens::Scale(GetNode(), 0.8f, 0.5f)).Append(Tweens::Scale(GetNode(), 1.0f, 1.0f));
  _pulse.SetLoops(kPulses);
}

void TestCreateSprites::Update() {
  if (Input::GetKeyDown(KeyTab)) Pulse();
  const bool primary = Input::GetPointer(), secondary = Input::GetSecondaryPointer();
  if (!primary && !secondary) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec2 p = Input::GetPointerPosition();
  const Vec3 world = camera->ScreenToWorldPoint({p.x, p.y, -camera->GetNode().GetWorldPosition().z});
  if (primary) PaintAt(world, 0);
  if (secondary) PaintAt(world, 1);
}

TestCreateSprites::~TestCreateSprites() { _pulse.Kill(); }

}  // namespace hl
