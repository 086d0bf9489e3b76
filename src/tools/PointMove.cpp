/*
 * Queues for each existing point a flight out, a flight home and a count step, so the number moves
 * on only after the marker is back.
 */
#include "tools/PointMove.h"

#include "engine/Tweens.h"

namespace hl {

PointMove::PointMove(const PictureGridCreator& creator, Node& painter)
    : _painter(painter.Ref()), _points(creator.GetPoints()) {
  _sequence = Tweens::NewSequence();
  _sequence.SetTarget(painter);
  for (const PictureGridCreator::Point& p : _points) {
    if (!p) continue;  // removed near the outline
    _sequence.Append(Tweens::Move(painter, *p, kLegDuration));
    _sequence.Append(Tweens::Move(painter, _defaultPos, kLegDuration));
    _sequence.AppendCallback([this] { ++_pointNum; });
  }
}

// The queued callbacks hold this, so they must not outlive it.
PointMove::~PointMove() { _sequence.Kill(); }

}  // namespace hl
