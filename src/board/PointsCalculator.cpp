/*
 * Keeps and shows the level's points and runs the win count. EndLevelPointCalculating fixes the
 * final total first, a routine then plays the count, and Finish sets that total, sends the stars
 * and calls the callback. A skip only cuts the show short, so it doesn't change the total. A set
 * _endLevel is what marks a running count.
 */
#include "board/PointsCalculator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/CellArt.h"
#include "board/EndTrail.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"

namespace hl {

PointsCalculator::PointsCalculator(Board& board, ui::Text& pointsText, NodeTemplate endTrail)
    : _board(&board), pointsValueText(&pointsText), _endTrail(std::move(endTrail)) {
  Instance = this;
}

PointsCalculator::~PointsCalculator() {
  if (Instance == this) Instance = nullptr;
}

PointsCalculator& PointsCalculator::Create(Node& parent, Board& board, const CellArt& art, ui::Text& pointsText) {
  SpritePtr spark = art.Halo;
  NodeTemplate trail = [spark](Node& p) -> Node& {
    Node& t = p.CreateChild("EndTrail");
    t.SetLocalScale({0.45f, 0.45f, 0.45f});
    t.AddComponent<SpriteRenderer>(spark).SetColor({1, 0.92156863f, 0.015686275f, 1});
    t.AddComponent<EndTrail>();
    return t;
  };
  return parent.CreateChild("Points").AddComponent<PointsCalculator>(board, pointsText, std::move(trail));
}

void PointsCalculator::Clear() {
  _routines.StopAll();
  _skipAsked = false;
  _endLevel = {};
  _pointValue = 0;
  UpdateText();
  // UpdateText has just started a shake; it is ended here so the text rests at full size.
  Tweens::Kill(pointsValueText->GetNode());
  pointsValueText->GetNode().SetLocalScale({1, 1, 1});
}

void PointsCalculator::AddPoints(int points) {
  _pointValue += points;
  UpdateText();
}

void PointsCalculator::SetPoints(int points) {
  _pointValue = points;
  UpdateText();
}

void PointsCalculator::UpdateText() {
  pointsValueText->SetText(std::to_string(_pointValue));
  Node& text = pointsValueText->GetNode();
  // Without this, quick score changes would start a shake from a scale the last one had distorted.
  Tweens::Kill(text);
  text.SetLocalScale({1, 1, 1});
  Tweens::ShakeScale(text, 0.1f, {0.4f, 0.4f, 0.4f}, 10, 90, false, true);
}

void PointsCalculator::EndLevelPointCalculating(int remainingMoves, std::function<void()> endLevel) {
  remainingMoves = std::max(remainingMoves, 0);
  // Low scores are lifted to about 450: 300 with r = 7 gains 157 and becomes 457, while 445 with r
  // = -10 gains 0, as the clamp forbids a loss.
  if (_pointValue < 450) {
    const int r = Random::Range(-10, 11);
    _pointValue += std::clamp(450 - _pointValue + r, 0, 450);
    UpdateText();
  }
  std::vector<Board::EndDot> endDots = _board->PickEndDots(std::min(remainingMoves, kEndDots));
  _finalPoints = _pointValue + 100 * remainingMoves;
  for (const Board::EndDot& e : endDots) _finalPoints += e.Points();
  _endLevel = std::move(endLevel);
  if (_skipAsked) Finish();
  else _routines.Start(EndLevelAnimation(remainingMoves, std::move(endDots)));
}

void PointsCalculator::SkipEndLevel() {
  if (!IsCounting()) {
    _skipAsked = true;
    return;
  }
  // Stopped first so that the routine can't reach its own Finish after this one.
  _routines.StopAll();
  Finish();
}

Routine PointsCalculator::EndLevelAnimation(int remainingMoves, std::vector<Board::EndDot> endDots) {
  co_await WaitForSeconds{0.2f};
  const int second = std::min(remainingMoves, kEndDots);
  int shown = remainingMoves;
  auto count = [&](int moves) {
    shown -= moves;
    _board->GetViews().ChangeMOveInfo(shown);
    AddPoints(100 * moves);
  };
  // With 12 moves, second is 5 and rest is 2: one step takes 2, five steps take 1 each, and the
  // last 5 are counted after the end dots are released.
  if (const int rest = shown - second - kCountedSteps; rest > 0) {
    count(rest);
    co_await WaitForSeconds{kCountStep};
  }
  while (shown > second) {
    count(1);
    co_await WaitForSeconds{kCountStep};
  }
  _endDotsDone = false;
  _board->EndLevelDotsRelease(std::move(endDots), [this] { _endDotsDone = true; });
  co_await WaitForSeconds{0.3f};
  while (shown > 0) {
    count(1);
    co_await WaitForSeconds{0.1f};
  }
  co_await WaitUntil{[this] { return _endDotsDone; }};
  Finish();
}

void PointsCalculator::Finish() {
  // What still flies of the show would score again once the board goes.
  _board->Clear();
  _pointValue = _finalPoints;
  UpdateText();
  CalculateAndSetStarsInfo();
  // Emptied before the call, so IsCounting is already false when the callback starts.
  if (std::function<void()> endLevel = std::exchange(_endLevel, {})) endLevel();
}

void PointsCalculator::CalculateAndSetStarsInfo() {
  // 1500 or more gives 3 stars, 1351 to 1499 gives 2, and 1350 or less gives 1.
  _board->GetViews().SetWinPoints(_pointValue, _pointValue >= 1500 ? 3 : 1500 - _pointValue < 150 ? 2 : 1);
}

}  // namespace hl
