#pragma once
// The strip of water that flows from one place into the next: it slides
// from the source to the flooded place and stays there.
#include <memory>

#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

class SpriteRenderer;
struct WaterArt;

class WaterFillCell : public Component {
 public:
  explicit WaterFillCell(SpriteRenderer& waterFillSR) : _waterFillSR(&waterFillSR) {}
  // Unturned, the strip's rounded front points left.
  static NodeTemplate MakeTemplate(std::shared_ptr<const WaterArt> art);

  void SetColor(Color color);
  const SpriteRenderer& GetSpriteRenderer() const { return *_waterFillSR; }

 private:
  SpriteRenderer* _waterFillSR;
};

}  // namespace hl
