/*
 * Maps each cell status to the spelling of its enumerator, as a string literal the caller need not
 * free.
 */
#include "board/CellStatus.h"

namespace hl {

const char* CellStatusName(CellStatus status) {
  // There is no default case, so a compiler can warn when a new enumerator is left out here.
  switch (status) {
    case CellStatus::ReadyForUse: return "ReadyForUse";
    case CellStatus::Used: return "Used";
    case CellStatus::Block: return "Block";
    case CellStatus::Fly: return "Fly";
    case CellStatus::Empty: return "Empty";
    case CellStatus::TutorBlock: return "TutorBlock";
    case CellStatus::Anchor: return "Anchor";
    case CellStatus::DestructibleBlock: return "DestructibleBlock";
    case CellStatus::FireDot: return "FireDot";
    case CellStatus::Universal: return "Universal";
    case CellStatus::EndAnchor: return "EndAnchor";
    case CellStatus::EndUsed: return "EndUsed";
    case CellStatus::DestructibleBlockBot: return "DestructibleBlockBot";
    case CellStatus::DestructibleBlockLeft: return "DestructibleBlockLeft";
    case CellStatus::DestructibleBlockTop: return "DestructibleBlockTop";
    case CellStatus::DestructibleBlockRight: return "DestructibleBlockRight";
    case CellStatus::BorderBlock: return "BorderBlock";
    case CellStatus::ColorBoss: return "ColorBoss";
    case CellStatus::ColorBossUsed: return "ColorBossUsed";
  }
  // Reached only by a number outside the enumeration, such as 19 cast to CellStatus, since each
  // enumerator returns above.
  return "Unknown";
}

}  // namespace hl
