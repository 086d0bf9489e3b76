/*
 * Picks a block's picture by scanning both tables in order; the returned pointer points into them.
 */
#include "board/CellSprites.h"

namespace hl {

const BlockCellSprite* CellSprites::GetBlockCellSprite(const BlockSides& blockSides) const {
  for (const auto* table : {&_blockCellSprites, &_blockCellSpritesFree})
    for (const BlockCellSprite& entry : *table)
      if (entry.Matches(blockSides)) return &entry;
  return nullptr;
}

}  // namespace hl
