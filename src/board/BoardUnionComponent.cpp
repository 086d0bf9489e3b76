/*
 * Grows and shrinks the chain of dots under the player's finger and keeps its lines, colour and
 * glow in step with it. Initialization must run first, because it stores the board and the two
 * line materials. AddDot extends the chain; RemoveLastDot takes a dot back or, when the touched
 * dot is not the previous one, hands over to RoudingDots, which may close a loop. The chain list,
 * the line's points, the current colour and the number of coloured dots are shared state that has
 * to change together, and the release code of the same class reads and empties it.
 */
#include "board/BoardUnionComponent.h"

#include <cstdlib>

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/CellArt.h"
#include "board/PointsCalculator.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"

namespace hl {

namespace {

// The steps across and down must add up to exactly 1: (2,3) and (2,4) pass with 0 + 1, the
// diagonal (2,3) and (3,4) fails with 2, and a cell is not its own neighbour.
bool IsNeighbour(const Cell& a, const Cell& b) {
  return std::abs(a.GetXMapPos() - b.GetXMapPos()) + std::abs(a.GetYMapPos() - b.GetYMapPos()) == 1;
}

// Both ends of the rubber band get the same fixed depth, so the depth of the finger's or the dot's
// position cannot tilt it.
Vec3 OnLinePlane(Vec3 p) { return {p.x, p.y, -0.1f}; }

}  // namespace

// The component keeps plain pointers to the lines and the backlight, so their child nodes must
// stay for as long as it does.
BoardUnionComponent& BoardUnionComponent::Create(Node& parent, const CellArt& art, Settings settings) {
  Node& node = parent.CreateChild("Union");
  Node& backNode = node.CreateChild("Backlight");
  auto& backlight = backNode.AddComponent<SpriteRenderer>(art.Backlight);
  backlight.SetSortingOrder(-2);  // behind the halos and the dots
  backlight.SetEnabled(false);
  // The lines run behind the dots, like a string through beads.
  Node& lineNode = node.CreateChild("ChainLine");
  Node& bandNode = node.CreateChild("RubberBand");
  lineNode.SetLocalPosition({0, 0, 0.001f});
  bandNode.SetLocalPosition({0, 0, 0.001f});
  auto& line = lineNode.AddComponent<LineRenderer>();
  auto& band = bandNode.AddComponent<LineRenderer>();
  return node.AddComponent<BoardUnionComponent>(line, band, backlight, settings);
}

// The board must already have its offset and its cell positions, because the line widths and the
// backlight are worked out from them here.
void BoardUnionComponent::Initialization(Board& board) {
  _unionCells.clear();
  _unionBossCells.clear();
  _board = &board;
  _roundFigure = false;
  EnebleDLR(false);
  _lineRenderer->SetPositionCount(0);
  _lineMaterial = _lineRenderer->GetSharedMaterial();
  _dynamicLineMAterial = _dynamicLR->GetSharedMaterial();
  SetLineColor(Color::White());
  if (PointsCalculator::Instance) PointsCalculator::Instance->Clear();  // every level starts at 0 points

  // The look follows the board's pitch.
  const float pitch = board.GetOffset() * 2;
  _lineRenderer->SetWidth(pitch * _lineWidth);
  _dynamicLR->SetWidth(pitch * _lineWidth);
  const auto& map = board.GetCellsPositonsMap();
  if (map.Rows() > 0 && map.Columns() > 0) {
    const Vec3 first = map(0, 0), last = map(map.Rows() - 1, map.Columns() - 1);
    Node& back = _backlight->GetNode();
    // The midpoint of two opposite corner cells is the board's centre, for odd and even sizes
    // alike.
    back.SetWorldPosition({(first.x + last.x) / 2, (first.y + last.y) / 2, first.z + 0.5f});
    // With 6 columns, a pitch of 1 and a margin of 0.4 the horizontal scale is 6.4.
    back.SetLocalScale({float(map.Columns()) * pitch + pitch * _backlightMargin,
                        float(map.Rows()) * pitch + pitch * _backlightMargin, 1});
  }
}

void BoardUnionComponent::Clear() {
  _backlight->SetEnabled(false);
  _unionCells.clear();
  _cellForSelectionEffect.clear();
  _roundFigure = false;
  EnebleDLR(false);
  _lineRenderer->SetPositionCount(0);
  Tweens::KillAll(true);
  // The chain is already empty here, so this call finds no universal dots to turn white.
  ControlCountColor(0);
  // ControlCountColor(0) returns early when no coloured dot was counted, so the colour is cleared
  // separately.
  _currentColor = Color::Clear();
  _unionBossCells.clear();
  if (PointsCalculator::Instance) PointsCalculator::Instance->Clear();
}

void BoardUnionComponent::SetLineColor(Color color) {
  if (_lineMaterial) _lineMaterial->SetColor(color);
  if (_dynamicLineMAterial) _dynamicLineMAterial->SetColor(color);
}

// Only the last dot is compared, so a chain grows from its end and never from its middle.
bool BoardUnionComponent::AccesForUnionCell(const Cell& cell) const {
  if (_unionCells.empty()) return true;
  if (_currentColor.IsClear()) return true;  // only universal dots so far: anything, anywhere
  const Cell* last = _unionCells.back().Get();
  if (!last || !IsNeighbour(*last, cell)) return false;
  return cell.GetColor().Same(_currentColor) || cell.GetCellStatus() == CellStatus::Universal;
}

// A dot that may not join is ignored without a signal, and a closed loop takes no more dots.
void BoardUnionComponent::AddDot(Vec3 position, Cell& cell) {
  if (!AccesForUnionCell(cell) || _roundFigure) return;
  // A universal dot borrows the chain's colour if there is one, but never sets it or adds to the
  // coloured count.
  if (cell.IsUniversal()) {
    if (!_currentColor.IsClear()) cell.SetColor(_currentColor);
  } else {
    // The colour has to be set before ControlCountColor: on the first coloured dot that call
    // paints the universal dots already in the chain with it.
    _currentColor = cell.GetColor();
    SetLineColor(_currentColor);
    ControlCountColor(_currentColorCells + 1);
  }
  const int n = _lineRenderer->GetPositionCount();
  _lineRenderer->SetPositionCount(n + 1);
  _lineRenderer->SetPosition(n, position);
  UpdateStartDLR(position);
  _unionCells.push_back(&cell);
  // The status is read before UseCell, since a boss within the chain is later recognised as
  // ColorBossUsed.
  if (cell.GetCellStatus() == CellStatus::ColorBoss) _unionBossCells.push_back(&cell);
  cell.UseCell(int(_unionCells.size()));
  // This follows the push, so the bosses see the new length: when a third dot joins, each boss in
  // the chain is given 3.
  ShowBossCounts();
  _board->Events.DotJoined.Invoke(int(_unionCells.size()));
}

// Only the steps to and from zero recolour anything: 0 to 1 paints the waiting universal dots, 1
// to 0 whitens them, and 1 to 2 just stores the number.
void BoardUnionComponent::ControlCountColor(int curentColorVAlue) {
  if (curentColorVAlue == 0 && _currentColorCells <= 0) {
    _currentColorCells = 0;
    return;
  }
  if (curentColorVAlue == 0) {
    // The last coloured dot has left: universal dots look universal again.
    _currentColor = Color::Clear();
    SetLineColor(Color::White());
    for (const CellRef& ref : _unionCells)
      if (Cell* c = ref.Get(); c && c->IsUniversal()) c->SetColor(Color::White());
  } else if (_currentColorCells == 0) {
    for (const CellRef& ref : _unionCells)
      if (Cell* c = ref.Get(); c && c->IsUniversal()) c->SetColor(_currentColor);
  }
  _currentColorCells = curentColorVAlue;
}

// The cell passed in is the one the finger went back to, not the one that leaves: in a chain A, B,
// C, touching B removes C.
void BoardUnionComponent::RemoveLastDot(Cell& cell, Vec3 position) {
  const size_t n = _unionCells.size();
  if (n < 2 || _unionCells[n - 2].Get() != &cell) {
    RoudingDots(cell, position);
    return;
  }
  _lineRenderer->SetPositionCount(_lineRenderer->GetPositionCount() - 1);
  if (!_roundFigure) {
    if (Cell* last = _unionCells.back().Get()) {
      if (last->IsUniversal()) {
        last->SetUniversal();
      } else if (last->GetCellStatus() == CellStatus::ColorBossUsed) {
        last->ChangeCountBoss(0);
        // The boss leaves this list before ShowBossCounts runs below, otherwise its count would be
        // set again from the shortened chain.
        std::erase(_unionBossCells, CellRef(last));
        last->CellReadyForUse();
        ControlCountColor(_currentColorCells - 1);
      } else {
        last->CellReadyForUse();
        ControlCountColor(_currentColorCells - 1);
      }
    }
  } else {
    // The last entry of a closed loop is a dot that also stands earlier in the chain, so its state
    // and the coloured count stay as they are.
    _backlight->SetEnabled(false);
    EndLoopHighlight();
  }
  // The line has already lost its last point, so the band starts at the dot that is now last.
  // After a loop the band was empty and is rebuilt here.
  EnebleDLR(true);
  _unionCells.pop_back();
  ShowBossCounts();
  if (const int points = _lineRenderer->GetPositionCount(); points > 0) UpdateStartDLR(_lineRenderer->GetPosition(points - 1));
  _roundFigure = false;
  _board->Events.DotTakenBack.Invoke(int(_unionCells.size()));
}

// The smallest loop is a 2 by 2 square: four dots, with the first one touched again as the fifth
// entry. Whether the cell belongs to the chain is not tested here, so that rests with the caller.
void BoardUnionComponent::RoudingDots(Cell& cell, Vec3 position) {
  if (_unionCells.size() < 4 || _roundFigure) return;
  const Cell* last = _unionCells.back().Get();
  if (!last || last == &cell || !IsNeighbour(*last, cell)) return;
  const int n = _lineRenderer->GetPositionCount();
  _lineRenderer->SetPositionCount(n + 1);
  _lineRenderer->SetPosition(n, position);
  EnebleDLR(false);
  cell.StartSelectEffect();
  _unionCells.push_back(&cell);
  _roundFigure = true;
  // A loop of universal dots only has no colour: its glow is white.
  _backlight->SetColor((_currentColor.IsClear() ? Color::White() : _currentColor).WithAlpha(0.2f));
  _backlight->SetEnabled(true);
  _cellForSelectionEffect.clear();
  for (int x = 0; x < _board->GetBoardWidth(); ++x)
    for (int y = 0; y < _board->GetBoardHeight(); ++y) {
      Cell* c = _board->GetCell(x, y);
      if (!c || !c->GetColor().Same(_currentColor)) continue;
      const CellStatus s = c->GetCellStatus();
      // Only these three statuses glow; a boss of the same colour, for example, is left out.
      if (s != CellStatus::ReadyForUse && s != CellStatus::Used && s != CellStatus::TutorBlock) continue;
      _cellForSelectionEffect.push_back(c);
      c->StartSelectEffect();
    }
  _board->Events.LoopClosed.Invoke();
}

// Works from the list saved when the loop closed, so it ends the effect on those dots even if
// their status has changed since.
void BoardUnionComponent::EndLoopHighlight() {
  for (const CellRef& ref : _cellForSelectionEffect)
    if (Cell* c = ref.Get()) c->EndSelectEffect();
  _cellForSelectionEffect.clear();
}

// Bosses count the whole chain, universal dots included. RoudingDots does not call this, so a
// loop's repeated dot adds nothing to their figure.
void BoardUnionComponent::ShowBossCounts() {
  for (const CellRef& ref : _unionBossCells)
    if (Cell* boss = ref.Get()) boss->ChangeCountBoss(int(_unionCells.size()));
}

// The number of points doubles as the on/off state: at 0 the band is hidden, and the two update
// methods leave it alone.
void BoardUnionComponent::EnebleDLR(bool value) {
  if (!value) {
    _dynamicLR->SetPositionCount(0);
    return;
  }
  // Both ends start where they belong, never at the world's origin.
  const int points = _lineRenderer->GetPositionCount();
  const Vec3 start = points > 0 ? _lineRenderer->GetPosition(points - 1) : _fingerPos;
  _dynamicLR->SetPositions({OnLinePlane(start), OnLinePlane(_fingerPos)});
}

void BoardUnionComponent::UpdateStartDLR(Vec3 pos) {
  if (_dynamicLR->GetPositionCount() > 0) _dynamicLR->SetPosition(0, OnLinePlane(pos));
}

void BoardUnionComponent::UpdateEndDLR(Vec3 pos) {
  // The position is kept even while the band is hidden, because EnebleDLR needs it to place the
  // free end when the band returns.
  _fingerPos = pos;
  if (_dynamicLR->GetPositionCount() > 1) _dynamicLR->SetPosition(1, OnLinePlane(pos));
}

// Once a path is set, even an empty one, ReliseUnionDots treats each lift as part of a lesson
// until RemoveCurrentUnionPath is called.
void BoardUnionComponent::SetCurrentUnionPath(std::vector<GridPos> unionPath, bool square) {
  _currentUnionPath = std::move(unionPath);
  _square = square;
}

void BoardUnionComponent::RemoveCurrentUnionPath() {
  _currentUnionPath.reset();
  _square = false;
}

void BoardUnionComponent::AddAllColor() {
  for (int x = 0; x < _board->GetBoardWidth(); ++x)
    for (int y = 0; y < _board->GetBoardHeight(); ++y) {
      Cell* c = _board->GetCell(x, y);
      // The status test keeps dots already joined to the chain from entering a second time.
      if (c && c->GetCellStatus() == CellStatus::ReadyForUse && c->GetColor().Same(_currentColor)) _unionCells.push_back(c);
    }
}

}  // namespace hl
