/*
 * Builds glass panes and counts their hits until they burst. The template wires sprite, crack
 * stages and burst into a node, InitializeCell ties that pane to a place and a board, and hits
 * then advance the sprite. InitializeCell must run before the breaking hit, which uses the board
 * pointer.
 */
#include "board/GlassCell.h"

#include "board/GlassArt.h"
#include "board/GlassBoard.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteRenderer.h"

namespace hl {

NodeTemplate GlassCell::MakeTemplate(std::shared_ptr<const GlassArt> art) {
  NodeTemplate burst = [art](Node& parent) -> Node& {
    Node& node = parent.CreateChild("GlassBreak");
    ParticleSettings s;
    s.count = 18;
    s.lifetime = 0.7f;
    s.speedMin = 1.2f;
    s.speedMax = 3.5f;
    s.sizeMin = 0.06f;
    s.sizeMax = 0.16f;
    s.gravity = 5;
    s.destroyWhenDone = true;
    node.AddComponent<ParticleBurst>(s, art->Shard);
    return node;
  };
  return [art, burst](Node& parent) -> Node& {
    Node& node = parent.CreateChild("GlassCell");
    auto& sprite = node.AddComponent<SpriteRenderer>(art->Stages.front());
    node.AddComponent<GlassCell>(sprite, art->Stages, burst);
    return node;
  };
}

void GlassCell::InitializeCell(int x, int y, Color color, GlassBoard& glassBoard) {
  _glassBoard = &glassBoard;
  _boardPos = {x, y};
  _destroyCount = 0;
  _glassSpriteRenderer->SetSprite(_glassElements.front());
  _glassSpriteRenderer->SetColor(color);
}

void GlassCell::HitGlassCell() {
  ++_destroyCount;
  CheckForFullBrake();
}

// With three stages, hits 1 and 2 show stages 1 and 2, and hit 3 finds no stage left and breaks
// the pane.
void GlassCell::CheckForFullBrake() {
  if (_destroyCount < int(_glassElements.size())) {
    _glassSpriteRenderer->SetSprite(_glassElements[size_t(_destroyCount)]);
    return;
  }
  const Vec3 at = GetNode().GetWorldPosition();
  _glassBoard->FlyDotFromeBrokenGlass(at);
  _glassBoard->RemoveGlassCell(*this);
  // The burst hangs from the parent, so it outlives the destruction of this node below.
  Node& effect = _destroyEffect(*GetNode().GetParent());
  effect.SetWorldPosition(at);
  effect.GetComponent<ParticleBurst>()->SetStartColor(_glassSpriteRenderer->GetColor());
  GetNode().SetActive(false);
  GetNode().Destroy();
}

}  // namespace hl
