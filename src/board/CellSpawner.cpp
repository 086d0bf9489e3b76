/*
 * Builds a cell from the template, which must carry a Cell component, then positions and scales
 * it.
 */
#include "board/CellSpawner.h"

#include "board/Cell.h"

namespace hl {

Cell& CellSpawner::GetCell(Node& cellAnchor, Vec3 position, float scale) const {
  Node& node = _cell(cellAnchor);
  node.SetWorldPosition(position);
  node.SetLocalEuler({});
  node.SetLocalScale(node.GetLocalScale() * scale);
  return *node.GetComponent<Cell>();
}

}  // namespace hl
