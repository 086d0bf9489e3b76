#include "board/PointsCalculator.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/CellArt.h"
#include "board/EndTrail.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/LevelView.h"
#include "ui/MoveInfoPanel.h"
#include "ui/WinView.h"

namespace hl {

PointsCalculator::PointsCalculator(Board& board, ui::Text& pointsText, MoveInfoPanel& moves, WinView& winView, NodeTemplate endTrail)
    : _board(&board), pointsValueText(&pointsText), moveInfoPanel(&moves), _winView(&winView), _endTrail(std::move(endTrail)) {
  Instance = this;
}

PointsCalculator::~PointsCalculator() {
  if (Instance == this) Instance = nullptr;
}

PointsCalculator& PointsCalculator::Create(Node& parent, Board& board, const CellArt& art, LevelView& levelView, WinView& winView) {
  SpritePtr spark = art.Halo;
  NodeTemplate trail = [spark](Node& p) -> Node& {
    Node& t = p.CreateChild("EndTrail");
    t.SetLocalScale({0.45f, 0.45f, 0.45f});
    t.AddComponent<SpriteRenderer>(spark).SetColor({1, 0.92156863f, 0.015686275f, 1});
    t.AddComponent<EndTrail>();
    return t;
  };
  return parent.CreateChild("Points").AddComponent<PointsCalculator>(board, levelView.GetPointsText(), levelView.GetMoveInfoPanel(),
                                                                     winView, std::move(trail));
}

void PointsCalculator::Clear() {
  _routines.StopAll();
  _pointValue = 0;
  UpdateText();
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
  Tweens::Kill(text);
  text.SetLocalScale({1, 1, 1});
  Tweens::ShakeScale(text, 0.1f, {0.4f, 0.4f, 0.4f}, 10, 90, false, true);
}

void PointsCalculator::EndLevelPointCalculating(int remainingMoves, std::function<void()> endLevel) {
  _routines.Start(EndLevelAnimation(remainingMoves, std::move(endLevel)));
}

Routine PointsCalculator::EndLevelAnimation(int remainingMoves, std::function<void()> endLevel) {
  if (_pointValue < 450) {
    const int r = Random::Range(-10, 11);
    _pointValue += std::clamp(450 - _pointValue + r, 0, 450);
    UpdateText();
  }
  co_await WaitForSeconds{0.2f};
  const int first = remainingMoves > 5 ? remainingMoves - 5 : 0;
  const int second = remainingMoves > 5 ? 5 : std::max(remainingMoves, 0);
  for (int i = 1; i <= first; ++i) {
    moveInfoPanel->ChangeMoveValue(remainingMoves - i);
    AddPoints(100);
    co_await WaitForSeconds{0.1f};
  }
  _endDotsDone = false;
  _board->EndLevelDotsRelease(second, [this] { _endDotsDone = true; });
  co_await WaitForSeconds{0.3f};
  for (int i = 1; i <= second; ++i) {
    moveInfoPanel->ChangeMoveValue(remainingMoves - first - i);
    AddPoints(100);
    co_await WaitForSeconds{0.1f};
  }
  co_await WaitUntil{[this] { return _endDotsDone; }};
  CalculateAndSetStarsInfo();
  if (endLevel) endLevel();
}

void PointsCalculator::CalculateAndSetStarsInfo() {
  _winView->SetPoints(_pointValue);
  _winView->SetStarsCount(_pointValue >= 1500 ? 3 : 1500 - _pointValue < 150 ? 2 : 1);
}

}  // namespace hl
