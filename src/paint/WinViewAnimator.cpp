#include "paint/WinViewAnimator.h"

#include "engine/ParticleBurst.h"
#include "engine/Shapes.h"

namespace hl {

NodeTemplate WinViewAnimator::Confetti() {
  return [](Node& parent) -> Node& {
    Node& node = parent.CreateChild("Confetti");
    ParticleSettings s;
    s.count = 70;
    s.lifetime = 1.8f;
    s.speedMin = 5;
    s.speedMax = 11;
    s.sizeMin = 0.1f;
    s.sizeMax = 0.22f;
    s.spread = 70;
    s.gravity = 9;
    s.spin = 540;
    s.destroyWhenDone = true;
    s.palette = {{0.96f, 0.36f, 0.42f, 1}, {1.0f, 0.78f, 0.25f, 1}, {0.36f, 0.8f, 0.55f, 1},
                 {0.33f, 0.62f, 0.95f, 1}, {0.7f, 0.45f, 0.9f, 1},  {1, 1, 1, 1}};
    node.AddComponent<ParticleBurst>(s, Shapes::White());
    return node;
  };
}

void WinViewAnimator::ShowWinAnimations(const std::vector<Vec3>& particlePositions) {
  GetNode().SetActive(true);  // hidden while no level is played
  for (const Vec3& p : particlePositions) {
    Node& burst = _confetti(GetNode());
    burst.SetWorldPosition(p);
    burst.SetLocalEuler({0, 0, 0});
  }
}

}  // namespace hl
