#include "board/WaterFillCell.h"

#include "board/WaterArt.h"
#include "engine/SpriteRenderer.h"

namespace hl {

NodeTemplate WaterFillCell::MakeTemplate(std::shared_ptr<const WaterArt> art) {
  return [art](Node& parent) -> Node& {
    Node& node = parent.CreateChild("WaterFill");
    // The front of flowing water is the shape whose left side is curved.
    auto& sprite = node.AddComponent<SpriteRenderer>(art->TwoRound);
    node.AddComponent<WaterFillCell>(sprite);
    return node;
  };
}

void WaterFillCell::SetColor(Color color) { _waterFillSR->SetColor(color); }

}  // namespace hl
