/*
 * Runs the water under the dots, from laying out a level's first water to flooding the places a
 * release has freed. Initialization sets up the cells; CalculateNewWaterPosition then builds a
 * work grid, GetMoveBoard numbers the flooded places by distance from the water, MoveWater sorts
 * them into waves, and the MovingWater routine animates them and sends drops to the picture. Grids
 * are indexed row first, (y, x), while GridPos holds x before y. After Clear no water flows until
 * Initialization has run again.
 */
#include "board/WaterBoarder.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "board/Board.h"
#include "board/GlassBoard.h"
#include "board/WaterArt.h"
#include "board/WaterCell.h"
#include "board/WaterFillCell.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "paint/PaintComponent.h"

namespace hl {

namespace {

// Left, up, right, down; the opposite of side k is (k + 2) % 4.
constexpr GridPos kSides[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr int Opposite(int k) { return k + 2 < 4 ? k + 2 : k - 2; }
GridPos Step(GridPos p, int k) { return {p.x + kSides[k].x, p.y + kSides[k].y}; }

// Water lies under the dots, its flowing strips over the still water, the
// drops above everything on their way to the picture.
constexpr float kWaterDepth = 0.3f;
constexpr float kStripDepth = 0.25f;
constexpr float kDropDepth = -0.2f;
// Water that has flowed in but is not full yet.
constexpr Color kAreaColors{0.78f, 0.89f, 0.97f, 1};

std::string Text(const std::vector<GridPos>& places) {
  std::ostringstream s;
  for (GridPos p : places) s << '(' << p.x << ", " << p.y << ')';
  return s.str();
}

}  // namespace

// The templates share ownership of the art, so it lives as long as they do.
WaterBoarder& WaterBoarder::Create(Node& parent, Settings settings) {
  const std::shared_ptr<const WaterArt> art = WaterArt::Make();
  NodeTemplate drop = [art](Node& under) -> Node& {
    Node& node = under.CreateChild("WaterDrop");
    node.AddComponent<SpriteRenderer>(art->Drop);
    return node;
  };
  return parent.CreateChild("Water").AddComponent<WaterBoarder>(WaterCell::MakeTemplate(art, kAreaColors), std::move(drop),
                                                                WaterFillCell::MakeTemplate(art), settings);
}

void WaterBoarder::Initialization(float offset, int boardWidht, int boardHeight, const Grid<Vec3>& waterCellPositions,
                                  const std::vector<GridPos>& startWaterPositons, int countUnusedCells,
                                  const std::vector<ColorModel>& colorModels, Board& board) {
  _board = &board;
  // A level without start water leaves _avaible as it was. On a new or cleared layer that is
  // false, and CalculateNewWaterPosition then goes straight to its callback.
  if (startWaterPositons.empty()) return;
  _waterPool.clear();
  _waterCellPositions = waterCellPositions;
  _offset = offset;
  _filledWithWater = int(startWaterPositons.size());
  // An 8 by 8 board with 4 unused places needs 60 places of water.
  _requareWater = boardWidht * boardHeight - countUnusedCells;
  _boardWidth = boardWidht;
  _boardHeight = boardHeight;
  _avaible = true;
  for (const ColorModel& model : colorModels) {
    if (!model.IsWater) continue;
    // With several water models the last one sets the colour, though each gets its panel.
    _wotarColor = model.Color;
    board.GetViews().AddWaterColorPanel(_wotarColor, _requareWater, _filledWithWater);
  }
  PlaceWaterCells(startWaterPositons);
}

void WaterBoarder::PlaceWaterCells(const std::vector<GridPos>& startWaterPositons) {
  _waterCells = Grid<WaterCell*>(_boardHeight, _boardWidth);
  const float pitch = _offset * 2;
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y) {
      Node& node = _waterCell(GetNode());
      node.SetWorldPosition(_waterCellPositions(y, x) + Vec3{0, 0, kWaterDepth});
      WaterCell& cell = *node.GetComponent<WaterCell>();
      cell.Initialization(x, y, pitch);
      _waterCells(y, x) = &cell;
    }
  // All start water has to be marked before the next loop, which looks at the type of the
  // neighbours.
  for (GridPos p : startWaterPositons)
    if (OnBoard(p)) CellAt(p).SetBusy(_wotarColor);
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y) {
      const GridPos p{x, y};
      if (!CellAt(p).IsWater()) continue;
      for (int k = 0; k < 4; ++k) {
        const GridPos q = Step(p, k);
        if (!OnBoard(q) || CellAt(q).GetWaterCellType() != WaterCellType::Busy) continue;
        // Two touching places meet here twice, once from either side. That does no harm, as
        // straightening only sets flags that are never taken back.
        CellAt(p).StraightenSide(k);
        CellAt(q).StraightenSide(Opposite(k));
      }
    }
}

// A place outside the grid gives null, as does any place after Clear has emptied it.
const WaterCell* WaterBoarder::GetWaterCell(int x, int y) const {
  return _waterCells.Contains(y, x) ? _waterCells(y, x) : nullptr;
}

bool WaterBoarder::HasGlassAt(GridPos p) const {
  const GlassBoard* glass = _board ? &_board->GetGlassBoard() : nullptr;
  return glass && glass->HasGlassAt(p);
}

void WaterBoarder::CalculateNewWaterPosition(const std::vector<GridPos>& newWaterPos, std::function<void(bool)> callBack,
                                             bool levelComplete) {
  HL_LOG(Debug, "Step1");
  if (!_avaible) {
    if (callBack) callBack(levelComplete);
    return;
  }
  Grid<int> work(_boardHeight, _boardWidth);
  HL_LOG(Debug, "Step2");
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y)
      if (_waterCells(y, x)->IsWater()) work(y, x) = kWater;
  HL_LOG(Debug, "Step3");
  HL_LOG(Debug, "Step3" << Text(newWaterPos));
  for (size_t i = 0; i < newWaterPos.size(); ++i) {
    const GridPos p = newWaterPos[i];
    HL_LOG(Debug, "Step3" << i);
    // A place the hits destroyed lies on the board; anything else is skipped.
    if (OnBoard(p) && work(p.y, p.x) != kWater) {
      HL_LOG(Debug, "Step3" << i);
      if (HasGlassAt(p)) {
        // Glass keeps the water out.
        HL_LOG(Debug, "Step3" << i);
        HL_LOG(Debug, "Step3" << i << "end");
        continue;
      }
      HL_LOG(Debug, "Step3" << i);
      work(p.y, p.x) = kFreed;
      HL_LOG(Debug, "Step3" << i);
    }
    HL_LOG(Debug, "Step3" << i << "end");
  }
  HL_LOG(Debug, "Step4");
  const Grid<int> flooded = GetMoveBoard(work);
  // Wave numbers start at 1, so old water (-1), dry freed places (-2) and the rest (0) are not
  // counted.
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y)
      if (flooded(y, x) >= 1) ++_filledWithWater;
  // The panel gets the number of places still to fill, before any strip moves: with 60 needed and
  // 12 filled, a flood of 5 makes it 43.
  _board->GetViews().ChangeColorInfo(_wotarColor, _requareWater - _filledWithWater);
  MoveWater(flooded, std::move(callBack), levelComplete);
  HL_LOG(Debug, "Step5");
}

// A breadth-first search that starts from all the water at once, so a place gets the number of its
// shortest way to any water. The row -1, -2, -2, 0, -2 becomes -1, 1, 2, 0, -2: the 0 blocks the
// way and the last place stays dry.
Grid<int> WaterBoarder::GetMoveBoard(const Grid<int>& sourceBoard) {
  Grid<int> board = sourceBoard;
  std::deque<GridPos> queue;
  for (int x = 0; x < board.Columns(); ++x)
    for (int y = 0; y < board.Rows(); ++y)
      if (board(y, x) == kWater) queue.push_back({x, y});
  while (!queue.empty()) {
    const GridPos q = queue.front();
    queue.pop_front();
    // Water is stored as -1, so adding one would give 0 instead of the first wave.
    const int wave = board(q.y, q.x) == kWater ? 1 : board(q.y, q.x) + 1;
    for (int k = 0; k < 4; ++k) {
      const GridPos n = Step(q, k);
      if (!board.Contains(n.y, n.x) || board(n.y, n.x) != kFreed) continue;
      // Writing the number before queueing also marks the place as visited: it is no longer kFreed
      // and can't be queued again.
      board(n.y, n.x) = wave;
      queue.push_back(n);
    }
  }
  return board;
}

void WaterBoarder::MoveWater(const Grid<int>& sourceBoard, std::function<void(bool)> callBack, bool levelComplete) {
  std::vector<std::vector<GridPos>> waves;
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y) {
      const int k = sourceBoard(y, x);
      if (k < 1) continue;
      // The scan goes by column, so a high wave may turn up before a low one and the list grows as
      // needed. No wave ends up empty, because a place of wave k was reached from one of wave k -
      // 1.
      if (waves.size() < size_t(k)) waves.resize(size_t(k));
      waves[size_t(k - 1)].push_back({x, y});
    }
  if (!waves.empty() && _board) _board->Events.WaterFlowed.Invoke();
  // The routine starts even with no waves, so the callback still comes, after the first short
  // wait.
  _routines.Start(MovingWater(std::move(waves), sourceBoard, std::move(callBack), levelComplete));
}

// The parameters are taken by value because the routine runs on long after MoveWater has returned;
// references to its locals would dangle. When Clear stops the routine, callBack is not called.
// Three waves at speed 1 take about 0.1 + 3 * 0.1 + 3 * 1 = 3.4 seconds.
Routine WaterBoarder::MovingWater(std::vector<std::vector<GridPos>> waves, Grid<int> board,
                                  std::function<void(bool)> callBack, bool levelComplete) {
  auto value = [&board](GridPos p) { return board(p.y, p.x); };
  co_await WaitForSeconds{0.1f};

  // Marking: the new water joins the water, its wave and the wave before.
  for (size_t w = 0; w < waves.size(); ++w) {
    const int k = int(w) + 1;
    for (GridPos p : waves[w]) {
      CellAt(p).SetPreFill();
      for (int d = 0; d < 4; ++d) {
        const GridPos q = Step(p, d);
        if (!OnBoard(q)) continue;
        const int v = value(q);
        // For the first wave k - 1 is 0, the value of places that take no part, hence the test for
        // k >= 2. Sides toward a later wave are left alone until that wave is marked and
        // straightens both.
        if (v != kWater && v != k && !(k >= 2 && v == k - 1)) continue;
        CellAt(p).StraightenSide(d);
        CellAt(q).StraightenSide(Opposite(d));
      }
    }
    co_await WaitForSeconds{0.1f};
  }

  // Flowing: each wave streams in from the places it touches.
  PaintComponent& picture = _board->GetPaintComponent();
  const float pitch = _offset * 2;
  for (size_t w = 0; w < waves.size(); ++w) {
    const int k = int(w) + 1;
    // The strip is held as a NodeRef and looked up again after each wait, since its node may be
    // gone by then.
    struct Flow {
      GridPos source, place;
      NodeRef strip;
      Vec3 from, to;
    };
    std::vector<Flow> flows;
    for (GridPos p : waves[w]) {
      for (int d = 0; d < 4; ++d) {
        const GridPos s = Step(p, d);
        if (!OnBoard(s) || !(value(s) == kWater || (k >= 2 && value(s) == k - 1))) continue;
        Node& strip = _waterFillCell(GetNode());
        strip.SetLocalScale({pitch, pitch, pitch});
        strip.GetComponent<WaterFillCell>()->SetColor(_wotarColor);
        // Unturned it points left; d is the side of the source as seen from the place.
        float turn = 0;
        // Turning left by -270 degrees is a quarter turn counter-clockwise and gives down, the way
        // this strip moves. With the source on the right (d == 2) the strip already points the
        // right way.
        if (d == 1) turn = -270;       // the place lies below its source
        else if (d == 3) turn = -90;   // above
        else if (d == 0) turn = -180;  // right of it
        strip.SetLocalEuler({0, 0, turn});
        const Vec3 depth{0, 0, kStripDepth};
        Flow f{s, p, strip.Ref(), _waterCellPositions(s.y, s.x) + depth, _waterCellPositions(p.y, p.x) + depth};
        strip.SetWorldPosition(f.from);
        _waterPool.push_back(f.strip);
        flows.push_back(f);
        // One strip per place is enough: the first source in the order left, up, right, down wins.
        break;
      }
    }
    for (const Flow& f : flows) {
      // The source takes its full colour as the strip leaves it, so the strip seems to come out of
      // solid water.
      CellAt(f.source).SetMaskColor(_wotarColor);
      CellAt(f.source).FillMask();
    }
    for (float t = 0; t < 1;) {
      co_await NextFrame{};
      t += Time::DeltaTime() * _speedWater;
      // The last frame usually carries t past 1, so it is capped to stop the strip at its place.
      for (const Flow& f : flows)
        if (Node* strip = f.strip.Get()) strip->SetWorldPosition(Vec3::Lerp(f.from, f.to, std::min(t, 1.0f)));
    }
    for (const Flow& f : flows) {
      // The place may touch more old water than the source of its strip; those neighbours are
      // filled now as well.
      for (int d = 0; d < 4; ++d) {
        const GridPos n = Step(f.place, d);
        if (!OnBoard(n) || value(n) != kWater) continue;
        CellAt(n).SetMaskColor(_wotarColor);
        CellAt(n).FillMask();
      }
      if (Node* strip = f.strip.Get()) strip->SetWorldPosition(f.to);
      CellAt(f.place).SetMaskColor(_wotarColor);
      CellAt(f.place).FillMask();
    }

    bool complete = false;
    std::vector<std::vector<Vec3>> paintPos;
    const std::vector<Vec3> targets = picture.GetPositionForWater(_wotarColor, int(waves[w].size()), complete, paintPos);
    // Once a wave has completed the level the flag stays set, whatever later waves report.
    levelComplete = levelComplete || complete;
    if (!targets.empty()) {
      Sequence drops = Tweens::NewSequence();
      std::vector<NodeRef> flying;
      const float height = picture.GetNode().GetWorldPosition().y;
      // The shorter list decides: five flooded places and three targets make three drops.
      for (size_t j = 0; j < targets.size() && j < waves[w].size(); ++j) {
        const GridPos p = waves[w][j];
        Node& drop = _flyWaterObject(GetNode());
        drop.SetWorldPosition(_waterCellPositions(p.y, p.x) + Vec3{0, 0, kDropDepth});
        drop.GetComponent<SpriteRenderer>()->SetColor(_wotarColor);
        // Targets are shifted up by the height of the picture's node, and the drop keeps its own
        // depth so that it stays in front throughout the flight.
        Vec3 to = targets[j] + Vec3{0, height, 0};
        to.z = drop.GetWorldPosition().z;
        // Both tweens start at 0 and last equally long, so a drop has shrunk to nothing just as it
        // arrives.
        drops.Insert(0, Tweens::Move(drop, to, _speedWaterFly)).Insert(0, Tweens::Scale(drop, 0, _speedWaterFly));
        flying.push_back(drop.Ref());
      }
      drops.SetTarget(GetNode());
      // Both lists move into the callback because it runs after this pass of the loop has ended
      // and its locals are gone.
      drops.OnComplete([&picture, paintPos = std::move(paintPos), flying = std::move(flying)] {
        // The last list of each wave may finish the water part: the picture
        // fills a part only once it has handed out all of its targets.
        for (size_t i = 0; i < paintPos.size(); ++i) picture.PaintWaterPoints(paintPos[i], i + 1 == paintPos.size());
        for (const NodeRef& d : flying)
          if (Node* node = d.Get()) node->Destroy();
      });
    }
    // The next wave starts at once, while these drops are still flying.
  }
  // The callback waits for the last strips but not for the last drops, which may still be in the
  // air.
  if (callBack) callBack(levelComplete);
}

void WaterBoarder::Clear() {
  // The routine has to stop first, because it goes back to the cells after each wait and they are
  // about to go.
  _routines.StopAll();
  _avaible = false;
  // Hidden now, gone at the end of the frame, like the board's cells.
  for (const auto& child : GetNode().GetChildren()) {
    child->SetActive(false);
    child->Destroy();
  }
  _waterCells = {};
  _waterPool.clear();
}

}  // namespace hl
