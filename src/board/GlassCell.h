#pragma once
// One pane of glass over a board place. Each hit shows the next crack stage;
// the hit that reaches its last stage breaks it into a burst of shards.
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

class GlassBoard;
class SpriteRenderer;
struct GlassArt;

class GlassCell : public Component {
 public:
  GlassCell(SpriteRenderer& glass, std::vector<SpritePtr> glassElements, NodeTemplate destroyEffect)
      : _glassSpriteRenderer(&glass), _glassElements(std::move(glassElements)), _destroyEffect(std::move(destroyEffect)) {}
  static NodeTemplate MakeTemplate(std::shared_ptr<const GlassArt> art);

  void InitializeCell(int x, int y, Color color, GlassBoard& glassBoard);
  void HitGlassCell();
  void CheckForFullBrake();

  int XPos() const { return _boardPos.x; }
  int YPos() const { return _boardPos.y; }
  int GetDestroyCount() const { return _destroyCount; }
  const SpriteRenderer& GetGlassSpriteRenderer() const { return *_glassSpriteRenderer; }
  const std::vector<SpritePtr>& GetGlassElements() const { return _glassElements; }

 private:
  SpriteRenderer* _glassSpriteRenderer;
  std::vector<SpritePtr> _glassElements;
  NodeTemplate _destroyEffect;
  int _destroyCount = 0;
  GridPos _boardPos;
  GlassBoard* _glassBoard = nullptr;
};

}  // namespace hl
