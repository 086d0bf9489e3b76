// The release of a chain: from the lifted finger (or a boost) to the refill.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/BoardUnionComponent.h"
#include "paint/PaintComponent.h"
#include "board/PointsCalculator.h"
#include "board/WaterBoarder.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"

namespace hl {

namespace {
// The move and the shrinking of a flying dot both wait this long, so they start together.
constexpr float kFlightDelay = 0.07f;
constexpr float kTowardCamera = 0.05f;  // a released dot draws above the board
}  // namespace

// There are three outcomes: a single dot lifted by a finger goes back, a chain that CanRealise
// accepts flies off, and a refused one is put back. Only the accepted chain returns early, leaving
// input off and RefilBoard set until the refill; the other two undo both at the end.
void BoardUnionComponent::ReliseUnionDots(bool reliseOne, bool isMoveDecrease, std::function<void()> callBack) {
  Board& board = *_board;
  if (_unionCells.empty() && !reliseOne) {
    // A press that joined no dot (lifted on the frame it came): no move.
    ResetChain();
    return;
  }
  PaintComponent& paint = board.GetPaintComponent();
  // In a lesson only the chain it asks for is a move: any other lift costs
  // no move and scores nothing.
  const bool lesson = _currentUnionPath.has_value();
  // Outside a lesson the move is spent before the chain is looked at, so a single dot costs one
  // too.
  if (!lesson) paint.DecremMoves(isMoveDecrease);
  // Saved now because _roundFigure is reset below, while CanRealise and the choice of colour to
  // block still need it.
  const bool wasSquare = _roundFigure;
  _backlight->SetEnabled(false);
  // The list is shared because the flight callbacks run after this method has returned and still
  // add to it.
  auto cleared = std::make_shared<std::vector<GridPos>>();
  BoardInputSystem& input = board.GetBoardInputSystem();
  input.ActiveGameInputSystem(false);
  board.RefilBoard = true;

  // A boost passes reliseOne as true, so its single dot skips this branch and is cleared.
  if (_unionCells.size() == 1 && !reliseOne) {
    // A finger's chain clears nothing below two dots; the dot stays as it was.
    board.RefilBoard = false;
    // No refill follows in this branch, so the callback is run at once.
    if (callBack) callBack();
    OnEmptyRelise.Invoke();
    if (Cell* c = _unionCells.front().Get()) {
      if (isMoveDecrease && !lesson) {  // the shake shows a move spent
        c->Nudge();
        paint.ShakeMoveCounter();
      }
      if (c->IsUniversal()) {
        c->SetUniversal();
      } else if (c->GetCellStatus() == CellStatus::ColorBossUsed) {
        c->ChangeCountBoss(0);
        std::erase(_unionBossCells, CellRef(c));
        c->CellReadyForUse();
      } else {
        c->CellReadyForUse();
      }
    }
  } else {
    if (wasSquare) {
      _unionCells.pop_back();  // the closing dot stands in the chain twice
      EndLoopHighlight();
      // A square has five entries and four after the pop; if three more dots of the colour are
      // ready on the board, seven are released.
      AddAllColor();
      _roundFigure = false;
    }
    // This comes before the places are collected, so a boss that stays on the board is neither
    // scored nor refilled.
    _unionCells = RemoveUnrelisableCells(_unionCells);
    for (const CellRef& ref : _unionCells)
      if (const Cell* c = ref.Get()) cleared->push_back(c->GetMapPos());
    _lineRenderer->SetPositionCount(0);
    // The test sees the list after a loop's sweep, so dots added by AddAllColor count against the
    // lesson's path as well.
    if (CanRealise(*cleared, wasSquare)) {
      if (lesson) paint.DecremMoves(isMoveDecrease);
      if (wasSquare)
        paint.BlockColor(_currentColor);
      else
        paint.BlockRandomColor();
      // Points and the event cover the chain's own dots only; places destroyed by hits join the
      // list later, once FlyPainCell has started the flights.
      if (PointsCalculator::Instance) PointsCalculator::Instance->AddPoints(int(cleared->size()));
      if (!reliseOne && !cleared->empty()) board.Events.ChainRelised.Invoke(int(cleared->size()));
      board.StartMove();
      // Chain input stays off: the end of the refill gives the board back.
      FlyPainCell(cleared, false, isMoveDecrease, std::move(callBack));
      // This must follow FlyPainCell, which reads the dots' colours and then empties the chain.
      // Called earlier, it could whiten universal dots before their borrowed colour was matched
      // with the picture.
      ControlCountColor(0);
      ResetChain();
      return;
    }
    board.RefilBoard = false;
    OnEmptyRelise.Invoke();
    // The refused dots go back to being playable, and the lesson's move was not spent.
    for (const CellRef& ref : _unionCells)
      if (Cell* c = ref.Get()) c->CellReadyForUse();
    _unionCells.clear();
  }
  ResetChain();
  input.ActiveGameInputSystem(true);
  // A move spent on nothing still counts: after the last one the level is lost
  // here, as it would be after a refill, instead of granting one more.
  if (isMoveDecrease && !lesson) board.LoseOnSpentMoves();
}

// The list is emptied first, so the colour reset touches no dots; a caller that wants dots back on
// the board must restore them before calling this.
void BoardUnionComponent::ResetChain() {
  _unionCells.clear();
  _unionBossCells.clear();
  ControlCountColor(0);
  _currentColor = Color::Clear();
  _currentColorCells = 0;
  _roundFigure = false;
  SetLineColor(Color::White());
  _lineRenderer->SetPositionCount(0);
  EnebleDLR(false);
}

// Goes round AddDot: the dot need not fit the chain, gets no line point and is not marked as used.
// The release then runs with one dot allowed and no move spent.
void BoardUnionComponent::AddDotWithRemove(Cell& cell, std::function<void()> callBack) {
  _unionCells.push_back(&cell);
  _currentColor = cell.GetColor();
  ReliseUnionDots(true, false, std::move(callBack));
}

void BoardUnionComponent::AddDotsWithRemove(const std::vector<Cell*>& cells, std::function<void()> callBack) {
  for (Cell* c : cells) _unionCells.push_back(c);
  // The first dot gives the chain's colour, but the dots may differ, since FlyPainCell asks each
  // cell for its own.
  if (!cells.empty() && cells.front()) _currentColor = cells.front()->GetColor();
  ReliseUnionDots(true, false, std::move(callBack));
}

// Only dots with the status ColorBossUsed are tested; the others pass through in their old order,
// and refs whose cell is gone are dropped.
std::vector<CellRef> BoardUnionComponent::RemoveUnrelisableCells(const std::vector<CellRef>& cells) {
  std::vector<CellRef> out;
  for (const CellRef& ref : cells) {
    Cell* c = ref.Get();
    if (!c) continue;
    if (c->GetCellStatus() != CellStatus::ColorBossUsed) {
      out.push_back(ref);
      continue;
    }
    c->SetCurrentBossCount();
    if (c->GetRemainingBossCount() == 0) {
      out.push_back(ref);
    } else {
      c->CellReadyForUse();  // stays on the board, with its count lowered
    }
  }
  // Bosses kept on the board have left the chain, so a later chain must not change their figures
  // through this list.
  _unionBossCells.clear();
  return out;
}

bool BoardUnionComponent::CanRealise(const std::vector<GridPos>& cellCordinMap, bool wasSquare) const {
  if (!_currentUnionPath) return true;
  const auto& path = *_currentUnionPath;
  // Counts the cleared places that lie on the path; order plays no part, so a chain drawn
  // backwards matches too.
  const auto count = std::count_if(cellCordinMap.begin(), cellCordinMap.end(),
                                   [&](GridPos p) { return std::find(path.begin(), path.end(), p) != path.end(); });
  // A chain that covers the path and takes more (a longer chain, or a loop that
  // sweeps the whole colour) would empty dots later steps still ask for and
  // leave the player stuck, so only a required loop may take more.
  if (size_t(count) == path.size()) return _square || cellCordinMap.size() == path.size();
  // A loop's path may name its closing dot twice: A, B, C, D, A has size 5, but only four places
  // are cleared, so the equality above fails and four matches are enough.
  return _square && wasSquare && count == 4;
}

// Works in two passes: the first asks the picture for a target for each dot, the second builds the
// tweens. The split is needed because the last flyer is known only once all dots have been asked.
void BoardUnionComponent::FlyPainCell(std::shared_ptr<std::vector<GridPos>> cleared, bool, bool isMoveDecrease,
                                      std::function<void()> callBackRefill) {
  PaintComponent& paint = _board->GetPaintComponent();
  struct Flyer {
    CellRef cell;
    Color color;
    Vec3 target;
    std::vector<Vec3> paint;
  };
  std::vector<Flyer> flyers;
  std::vector<CellRef> extras;
  bool levelComplete = false;
  size_t targets = 0, paintLists = 0;
  // Targets are raised by the picture node's height in the world before a dot is sent to them.
  const float height = paint.GetNode().GetWorldPosition().y;
  for (const CellRef& ref : _unionCells) {
    Cell* c = ref.Get();
    if (!c) continue;
    bool complete = false;
    std::vector<std::vector<Vec3>> paintPos;
    const std::vector<Vec3> got = paint.GetPositionForCurrentColor(c->GetColor(), 1, complete, paintPos, isMoveDecrease);
    // One dot that reports completion is enough; a later dot must not reset the result.
    levelComplete = levelComplete || complete;
    targets += got.size();
    paintLists += paintPos.size();
    if (got.empty()) {
      extras.push_back(ref);
      continue;
    }
    flyers.push_back({ref, c->GetColor(), got.front() + Vec3{0, height, 0}, paintPos.empty() ? std::vector<Vec3>{} : paintPos.front()});
  }
  // From here on the flyers and extras hold their own refs, so the chain can be reset while the
  // dots are still in the air.
  _unionCells.clear();
  HL_LOG(Debug, targets << " " << paintLists << "PPCOUNT");

  Sequence group = Tweens::NewSequence();
  for (size_t i = 0; i < flyers.size(); ++i) {
    Flyer& f = flyers[i];
    // The grid place is noted before the flight, because the hit callback runs later and must
    // strike around the spot the dot left.
    const GridPos at = f.cell->GetMapPos();
    const bool last = i + 1 == flyers.size();
    FlyTo(group, *f.cell.Get(), f.target, [this, at, cleared] { HitStep(at, *cleared); },
          [this, f, last] {
            _board->GetPaintComponent().PaintPoints(f.paint, f.color, last);
            if (Cell* c = f.cell.Get()) c->Relise();
          });
  }
  for (const CellRef& ref : extras) {
    const GridPos at = ref->GetMapPos();
    ShrinkAway(group, *ref.Get(), [this, at, cleared] { HitStep(at, *cleared); });
  }
  // Runs after the whole group, when the list also holds the places opened by hits, so water and
  // refill see them all.
  group.OnComplete([this, cleared, levelComplete, callBackRefill] {
    MoveWater(*cleared, [this, cleared, callBackRefill](bool complete) {
      // A board cleared meanwhile has nothing left to refill.
      if (_board->GameState == Board::GameStates::FinishLevel) return;
      _board->FillEmptyCells(*cleared, true, -1, callBackRefill);
      OnReliseCells.Invoke();
      // Comes after the refill was started, so a completed level keeps chain input off.
      if (complete) _board->GetBoardInputSystem().ActiveGameInputSystem(false);
    }, levelComplete);
  });
}

// Flight and shrinking are both inserted at 0 and so run side by side; with the default settings
// they end at 0.07 + 0.45 = 0.52.
void BoardUnionComponent::FlyTo(Sequence& group, Cell& cell, Vec3 target, std::function<void()> onStart,
                                std::function<void()> onArrive) {
  Node& node = cell.GetNode();
  cell.Fly();
  node.SetWorldPosition(node.GetWorldPosition() - Vec3{0, 0, kTowardCamera});
  target.z = node.GetWorldPosition().z;  // stays above the board all the way
  Tween move = Tweens::Move(node, target, _flyReliseCellSpeed).SetDelay(kFlightDelay);
  if (onStart) move.OnStart(std::move(onStart));
  move.OnComplete(std::move(onArrive));
  group.Insert(0, move).Insert(0, Tweens::Scale(node, 0.1f, _flyReliseCellSpeed).SetDelay(kFlightDelay));
}

// For dots without a target: they do not travel or paint, and they start without the flight delay.
// The end callback holds a ref, as the cell may be gone by then.
void BoardUnionComponent::ShrinkAway(Sequence& group, Cell& cell, std::function<void()> onStart) {
  Node& node = cell.GetNode();
  cell.Fly();
  node.SetWorldPosition(node.GetWorldPosition() - Vec3{0, 0, kTowardCamera});
  Tween shrink = Tweens::Scale(node, 0, _removeExtraCellSpeed);
  if (onStart) shrink.OnStart(std::move(onStart));
  shrink.OnComplete([ref = CellRef(&cell)] {
    if (Cell* c = ref.Get()) c->Relise();
  });
  group.Insert(0, shrink);
}

// Strikes around one leaving dot: glass first, then destructible blocks, then fires. Places that
// open up are appended to the list, so the refill covers them too; once the level is finished
// nothing more is hit.
void BoardUnionComponent::HitStep(GridPos position, std::vector<GridPos>& cleared) {
  Board& board = *_board;
  if (board.GameState == Board::GameStates::FinishLevel) return;
  board.TryHitGlassCells({position});
  for (GridPos p : board.TryHitDestructibleBlock({position})) cleared.push_back(p);
  const std::vector<GridPos> fires = board.ThyHitFireDots({position});
  // The first fire stands for the batch: if two leaving dots strike the same fire, the second
  // finds its place already listed and adds nothing.
  if (!fires.empty() && std::find(cleared.begin(), cleared.end(), fires.front()) == cleared.end()) {
    board.TryHitGlassCells({fires.front()});
    cleared.insert(cleared.end(), fires.begin(), fires.end());
  }
}

// With water present, the flag that reaches the continuation is the one the water code passes on,
// not necessarily levelComplete itself.
void BoardUnionComponent::MoveWater(const std::vector<GridPos>& cleared, std::function<void(bool)> continuation, bool levelComplete) {
  WaterBoarder& water = _board->GetWaterBoard();
  if (water.Avaible()) water.CalculateNewWaterPosition(cleared, std::move(continuation), levelComplete);
  else continuation(levelComplete);
}

void BoardUnionComponent::RealiseAnchorCells(const std::vector<CellRef>& anchors, std::function<void()> callBackRefill) {
  PaintComponent& paint = _board->GetPaintComponent();
  _anchorCells.clear();
  std::vector<GridPos> cleared;
  for (const CellRef& ref : anchors) {
    const Cell* c = ref.Get();
    if (!c) continue;
    cleared.push_back(c->GetMapPos());
    const Color color = c->GetColor();
    // Colours are compared exactly here: anchors red, blue, red make a red group of two and a blue
    // group of one.
    auto group = std::find_if(_anchorCells.begin(), _anchorCells.end(), [&](const auto& g) { return g.first == color; });
    // Inserting may move the vector's storage, so the iterator is replaced by the one insert
    // returns.
    if (group == _anchorCells.end()) group = _anchorCells.insert(_anchorCells.end(), {color, {}});
    group->second.push_back(ref);
  }
  bool levelComplete = false;
  std::vector<AnchorFlyData> flyData;
  for (const auto& [color, group] : _anchorCells) {
    bool complete = false;
    std::vector<std::vector<Vec3>> paintPos;
    // One request covers the whole colour group; it may bring back fewer positions than there are
    // anchors.
    std::vector<Vec3> got = paint.GetPositionForCurrentColor(color, int(group.size()), complete, paintPos, false);
    levelComplete = levelComplete || complete;
    flyData.emplace_back(color, group, std::move(got), std::move(paintPos));
  }
  _anchorCells.clear();
  FlyAnchorCell(cleared, std::move(flyData), levelComplete, std::move(callBackRefill));
}

void BoardUnionComponent::FlyAnchorCell(const std::vector<GridPos>& _clearCellsIndexes, std::vector<AnchorFlyData> flyData,
                                        bool levelComplete, std::function<void()> callBackRefill) {
  const float height = _board->GetPaintComponent().GetNode().GetWorldPosition().y;
  Sequence group = Tweens::NewSequence();
  for (size_t g = 0; g < flyData.size(); ++g) {
    const AnchorFlyData& data = flyData[g];
    for (size_t a = 0; a < data.Anchors.size(); ++a) {
      Cell* c = data.Anchors[a].Get();
      if (!c) continue;
      // Anchors and positions pair up by index: with three anchors and two positions, 0 and 1 fly,
      // 2 shrinks away, and in the last group 1 is marked as last.
      if (a >= data.FlyPositions.size()) {
        ShrinkAway(group, *c, nullptr);
        continue;
      }
      const bool last = g + 1 == flyData.size() && a + 1 == data.FlyPositions.size();
      // An anchor without paint points still flies; it just lands with an empty list.
      const std::vector<Vec3> points = a < data.PaintPositions.size() ? data.PaintPositions[a] : std::vector<Vec3>{};
      FlyTo(group, *c, data.FlyPositions[a] + Vec3{0, height, 0}, nullptr,
            [this, ref = data.Anchors[a], points, color = data.Color, last] {
              _board->GetPaintComponent().PaintPoints(points, color, last);
              if (Cell* cell = ref.Get()) cell->Relise();
            });
    }
  }
  // Unlike a chain's release, anchors hit no neighbours, move no water and do not raise
  // OnReliseCells; the refill follows directly.
  group.OnComplete([this, cleared = _clearCellsIndexes, levelComplete, callBackRefill] {
    if (_board->GameState == Board::GameStates::FinishLevel) return;
    _board->FillEmptyCells(cleared, true, -1, callBackRefill);
    if (levelComplete) _board->GetBoardInputSystem().ActiveGameInputSystem(false);
  });
}

}  // namespace hl
