#pragma once
// The board's pictures, drawn once at start-up: dots and their halo, the
// markers of special dots, the connected-block tiles, the other wall elements,
// teleport mouths, the loop backlight and the colour-blind symbols.
// Wall sprites are one world unit across (a wall cell is scaled to fill its
// place); dots and their marks a little more.
#include <memory>
#include <vector>

#include "board/BlockCellSprite.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

struct CellArt {
  SpritePtr Dot;            // white, tinted with the dot colour
  SpritePtr Halo;           // soft white glow behind a dot
  SpritePtr AnchorMark;     // white anchor drawn over the dot
  SpritePtr FireMark;       // a burning dot
  SpritePtr UniversalMark;  // rainbow ring and star: joins any colour
  SpritePtr EndMark;        // the sparkle of the end-of-level count
  SpritePtr Boss;           // a studded dot, tinted
  SpritePtr Block;          // a lone block (also what a block shows before its tile is chosen)
  SpritePtr Destructible;
  SpritePtr DestructibleWithDirect;  // as drawn, it breaks from below
  SpritePtr Border;
  SpritePtr Teleport;       // a mouth at the bottom of the cell
  SpritePtr Backlight;      // soft rounded rectangle behind the board
  // Connected-block tiles: the exact table and the one with open neighbours;
  // together they fit every arrangement of the eight neighbours once.
  std::vector<BlockCellSprite> BlockCellSprites, BlockCellSpritesFree;
  // One shape per ordinary colour number (wrapping), white, tinted per dot.
  std::vector<SpritePtr> Symbols;

  static std::shared_ptr<const CellArt> Make();
  // The tint of a symbol on a dot of that colour (also on a goal's icon):
  // dark on light dots, light on dark ones.
  static Color SymbolTint(Color dot);
};

}  // namespace hl
