/*
 * Keeps a level's move counter and paint targets and decides when the level is won. Initialization
 * places the targets in the picture area, GetPositionForCurrentColor hands them out, and
 * PaintPoints records each dot that lands. Handing out and arriving are counted apart: the first
 * sets levelComplete, the second starts the win count. If there is no PointsCalculator, the win
 * follows at once.
 */
#include "board/PictureStandIn.h"

#include <algorithm>
#include <limits>

#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/PointsCalculator.h"
#include "engine/Random.h"

namespace hl {

void PictureStandIn::Initialization(const LevelDataP& levelDataP, Board& board) {
  _board = &board;
  _entries.clear();
  _moves = levelDataP.GetMoves();
  _sharedCount = _fullCount = 0;
  _arrivals.clear();
  _blockColor = Color::Clear();

  // The targets' frame fitted into the picture area.
  Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0}, hi = lo * -1;
  for (const ColorModel& m : levelDataP.GetColorModel())
    for (const LevelPointData& t : m.Positions)
      for (const Vec3& p : t.ChildPositions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
      }
  const Vec3 mid = (lo + hi) * 0.5f, size = hi - lo;
  // A frame of 10 by 20 in an area of 5 by 5 gives 0.93 x min(0.5, 0.25) = 0.2325, which keeps the
  // proportions. Without points, or when the frame has no width or no height, the scale is 1.
  const float scale = size.x > 0 && size.y > 0 ? 0.93f * std::min(_area->GetPictureW() / size.x, _area->GetPictureH() / size.y) : 1;
  const Vec3 centre = _area->GetPictureCenter();
  auto place = [&](Vec3 p) { return Vec3{(p.x - mid.x) * scale + centre.x, (p.y - mid.y) * scale + centre.y, 0}; };

  for (const ColorModel& m : levelDataP.GetColorModel()) {
    _fullCount += m.ColorCount;
    if (!m.IsOrdinary()) continue;
    Entry e;
    e.color = m.Color;
    e.isAnchor = m.IsAnchor;
    for (size_t i = 0; i < m.Positions.size() && int(i) < m.ColorCount; ++i) {
      const LevelPointData& t = m.Positions[i];
      e.targets.push_back(place(t.AnchorPosition));
      e.paint.emplace_back();
      for (const Vec3& p : t.ChildPositions) e.paint.back().push_back(place(p));
    }
    _entries.push_back(std::move(e));
  }
  if (PointsCalculator::Instance) PointsCalculator::Instance->ChangeMoveValue(_moves);
}

void PictureStandIn::Clear() {
  _entries.clear();
  _board = nullptr;
}

void PictureStandIn::DecremMoves(bool isMovesDecrease) {
  if (!isMovesDecrease) return;
  _moves -= 1;
  if (PointsCalculator::Instance) PointsCalculator::Instance->ChangeMoveValue(_moves);
}

void PictureStandIn::BlockRandomColor() {
  if (_entries.empty()) return;
  _blockColor = _entries[size_t(Random::Range(0, int(_entries.size())))].color;
}

std::vector<Vec3> PictureStandIn::GetPositionForCurrentColor(Color color, int needVAlue, bool& levelComplete,
                                                             std::vector<std::vector<Vec3>>& paintPos, bool) {
  levelComplete = false;
  paintPos.clear();
  std::vector<Vec3> out;
  auto e = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& x) { return x.color.Same(color); });
  if (e == _entries.end()) return out;
  // The entry keeps next between calls, so no target goes out twice: asked for 3 with 2 left, this
  // returns 2, and a later call returns none.
  for (int n = 0; n < needVAlue && e->next < e->targets.size(); ++n, ++e->next) {
    out.push_back(e->targets[e->next]);
    paintPos.push_back(e->paint[e->next]);
  }
  _sharedCount += int(out.size());
  // An empty answer doesn't report completion, even when the whole picture has already been handed
  // out.
  levelComplete = !out.empty() && LevelComplete();
  return out;
}

void PictureStandIn::PaintPoints(const std::vector<Vec3>&, Color color, bool last) {
  _arrivals.push_back({color, last});
  // The win count starts once the last dot of the picture has arrived.
  if (int(_arrivals.size()) < _fullCount || !_board || _board->GameState != Board::GameStates::Gameplay) return;
  // Leaving Gameplay makes the test above turn back later arrivals, so they can't start a second
  // win count.
  _board->GameState = Board::GameStates::PlayFinishAnimation;
  _board->GetBoardInputSystem().ActiveGameInputSystem(false);
  if (PointsCalculator::Instance) PointsCalculator::Instance->EndLevelPointCalculating(_moves, [this] { EndLevel(); });
  else EndLevel();
}

void PictureStandIn::EndLevel() {
  if (!_board) return;
  // Taken before the board is cleared, so that WinGame doesn't depend on _board staying set.
  Board& board = *_board;
  board.Clear();
  board.WinGame();
}

Color PictureStandIn::GetColorsByRemainder(bool& isAnchor, bool) {
  std::vector<const Entry*> pick;
  // Anchor colours and the blocked colour are left out. If that leaves none, the first entry's
  // colour is used even if it is blocked, or white when there are no entries.
  for (const Entry& e : _entries)
    if (!e.isAnchor && !e.color.Same(_blockColor)) pick.push_back(&e);
  isAnchor = false;
  if (pick.empty()) return _entries.empty() ? Color::White() : _entries.front().color;
  return pick[size_t(Random::Range(0, int(pick.size())))]->color;
}

}  // namespace hl
