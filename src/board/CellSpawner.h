#pragma once
// Makes cells from the cell template.
#include "engine/Node.h"

namespace hl {

class Cell;

class CellSpawner : public Component {
 public:
  explicit CellSpawner(NodeTemplate cell) : _cell(std::move(cell)) {}

  // A new cell at a world position, unrotated, under cellAnchor, its scale
  // multiplied by `scale`.
  Cell& GetCell(Node& cellAnchor, Vec3 position, float scale) const;

 private:
  NodeTemplate _cell;
};

}  // namespace hl
