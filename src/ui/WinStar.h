#pragma once
// One star of the win view: hidden at scale zero until it pops in.
#include "engine/Node.h"
#include "engine/Tween.h"

namespace hl {

class WinStar : public Component {
 public:
  static constexpr float kShowTime = 0.6f;

  void ResetStar();
  void ShowStar();

 private:
  Tween _pop;
};

}  // namespace hl
