#pragma once
// Previews a spaced point layout: a marker flies from its rest position to
// each point in turn and back, once.
#include <vector>

#include "engine/Node.h"
#include "engine/Sequence.h"
#include "tools/PictureGridCreator.h"

namespace hl {

class PointMove : public Component {
 public:
  static constexpr float kLegDuration = 0.5f;

  // Reads the creator's layout now; later layouts need a new preview.
  PointMove(const PictureGridCreator& creator, Node& painter);
  ~PointMove() override;

  // Which point the marker is heading for or at, counted from 0 over the
  // points that exist; the count of them once the preview has ended.
  int GetPointNum() const { return _pointNum; }
  const Sequence& GetSequence() const { return _sequence; }

 private:
  NodeRef _painter;
  std::vector<PictureGridCreator::Point> _points;
  int _pointNum = 0;
  Vec3 _defaultPos{0, 0, -6};
  Sequence _sequence;
};

}  // namespace hl
