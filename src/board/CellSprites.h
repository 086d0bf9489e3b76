#pragma once
// The connected-block pictures: an exact table looked at first, then a table
// whose entries leave some neighbours open.
#include <vector>

#include "board/BlockCellSprite.h"
#include "engine/Node.h"

namespace hl {

class CellSprites : public Component {
 public:
  CellSprites(std::vector<BlockCellSprite> blockCellSprites, std::vector<BlockCellSprite> blockCellSpritesFree)
      : _blockCellSprites(std::move(blockCellSprites)), _blockCellSpritesFree(std::move(blockCellSpritesFree)) {}

  // The first entry of the exact table, else of the free table, that fits;
  // nullptr when none does.
  const BlockCellSprite* GetBlockCellSprite(const BlockSides& blockSides) const;

 private:
  std::vector<BlockCellSprite> _blockCellSprites;
  std::vector<BlockCellSprite> _blockCellSpritesFree;
};

}  // namespace hl
