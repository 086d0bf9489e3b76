#pragma once
// One connected-block picture and the neighbours it is drawn for.
#include <array>

#include "engine/Texture.h"

namespace hl {

// Neighbour order: left, up, right, down, up-left, up-right, down-right, down-left.
using BlockSides = std::array<int, 8>;

struct BlockCellSprite {
  static constexpr int kBlock = 0;   // a block is there
  static constexpr int kFree = 1;    // no block there
  static constexpr int kEither = 2;  // does not matter for this picture

  SpritePtr Sprite;
  ::hl::BlockSides BlockSides{};

  bool Matches(const ::hl::BlockSides& sides) const {
    for (size_t i = 0; i < sides.size(); ++i)
      if (BlockSides[i] != kEither && BlockSides[i] != sides[i]) return false;
    return true;
  }
};

}  // namespace hl
