#pragma once
// The win's confetti: a copy of the effect at each position it is given.
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

class WinViewAnimator : public Component {
 public:
  // confetti: builds one effect under the animator's node.
  explicit WinViewAnimator(NodeTemplate confetti) : _confetti(std::move(confetti)) {}

  void ShowWinAnimations(const std::vector<Vec3>& particlePositions);

 private:
  NodeTemplate _confetti;
};

}  // namespace hl
