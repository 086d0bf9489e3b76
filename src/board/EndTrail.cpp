/*
 * Moves the trail to a cell, holding both by references checked on arrival, as either may vanish
 * mid-flight.
 */
#include "board/EndTrail.h"

#include "board/Cell.h"
#include "engine/Tweens.h"

namespace hl {

void EndTrail::PushTrailToCell(Cell& cell) {
  Tweens::Move(GetNode(), cell.GetNode().GetWorldPosition(), 0.4f).OnComplete([target = CellRef(&cell), self = GetNode().Ref()] {
    if (Cell* c = target.Get()) c->EndDotPointAnim({}, false);
    if (Node* n = self.Get()) n->Destroy();
  });
}

}  // namespace hl
