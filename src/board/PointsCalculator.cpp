#include "board/PointsCalculator.h"

#include <algorithm>
#include <string>

#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/CellArt.h"
#include "board/EndTrail.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/Tweens.h"

namespace hl {

PointsCalculator::PointsCalculator(Board& board, TextRenderer& pointsText, TextRenderer& movesText, NodeTemplate endTrail)
    : _board(&board), pointsValueText(&pointsText), moveInfoPanel(&movesText), _endTrail(std::move(endTrail)) {
  Instance = this;
}

PointsCalculator::~PointsCalculator() {
  if (Instance == this) Instance = nullptr;
}

PointsCalculator& PointsCalculator::Create(Node& parent, Board& board, const CellArt& art, const AdaptiveBoardScaler& area) {
  Node& node = parent.CreateChild("Points");
  const float top = area.GetPictureCenter().y + area.GetPictureH() / 2;
  const float half = area.GetPictureW() / 2;
  auto label = [&](const char* name, float x, float y, float size, const char* text) -> TextRenderer& {
    Node& n = node.CreateChild(name);
    n.SetLocalPosition({x, y, -0.5f});
    auto& t = n.AddComponent<TextRenderer>(text);
    t.SetFontSize(size);
    t.SetColor({0.29f, 0.25f, 0.33f, 1});
    return t;
  };
  TextRenderer& moves = label("Moves", -half + 0.9f, top + 1.15f, 110, "0");
  label("MovesCaption", -half + 0.9f, top + 0.45f, 38, "moves");
  TextRenderer& points = label("PointsValue", half - 0.9f, top + 1.15f, 110, "0");
  label("PointsCaption", half - 0.9f, top + 0.45f, 38, "points");
  SpritePtr spark = art.Halo;
  NodeTemplate trail = [spark](Node& p) -> Node& {
    Node& t = p.CreateChild("EndTrail");
    t.SetLocalScale({0.45f, 0.45f, 0.45f});
    t.AddComponent<SpriteRenderer>(spark).SetColor({1, 0.92156863f, 0.015686275f, 1});
    t.AddComponent<EndTrail>();
    return t;
  };
  return node.AddComponent<PointsCalculator>(board, points, moves, std::move(trail));
}

Vec3 PointsCalculator::GetMoveCounterPosition() const { return moveInfoPanel->GetNode().GetWorldPosition(); }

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

void PointsCalculator::UpdateText() {
  pointsValueText->SetText(std::to_string(_pointValue));
  Node& text = pointsValueText->GetNode();
  Tweens::Kill(text);
  text.SetLocalScale({1, 1, 1});
  Tweens::ShakeScale(text, 0.1f, {0.4f, 0.4f, 0.4f}, 10, 90, false, true);
}

void PointsCalculator::ChangeMoveValue(int value) { moveInfoPanel->SetText(std::to_string(value)); }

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
    ChangeMoveValue(remainingMoves - i);
    AddPoints(100);
    co_await WaitForSeconds{0.1f};
  }
  _endDotsDone = false;
  _board->EndLevelDotsRelease(second, [this] { _endDotsDone = true; });
  co_await WaitForSeconds{0.3f};
  for (int i = 1; i <= second; ++i) {
    ChangeMoveValue(remainingMoves - first - i);
    AddPoints(100);
    co_await WaitForSeconds{0.1f};
  }
  const WaitUntil endDotsDone{[this] { return _endDotsDone; }};
  co_await endDotsDone;
  CalculateAndSetStarsInfo();
  if (endLevel) endLevel();
}

int PointsCalculator::StarsFor(int points) {
  if (points >= 1500) return 3;
  return 1500 - points < 150 ? 2 : 1;
}

void PointsCalculator::CalculateAndSetStarsInfo() { _winInfo = {_pointValue, StarsFor(_pointValue)}; }

}  // namespace hl
