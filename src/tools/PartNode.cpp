#include "tools/PartNode.h"

namespace hl {
namespace {
// Paint targets follow the visible edge of a part, which antialiasing puts at
// half alpha; large parts need more than a few dozen vertices to keep to it.
constexpr uint8_t kEdgeAlpha = 128;
constexpr int kMaxVertices = 200;
}  // namespace

std::unique_ptr<Node> MakePartNode(const Sprite& sprite) {
  auto node = std::make_unique<Node>(sprite.name);
  node->AddComponent<OutlinePolygon>().SetPaths(OutlinePolygon::Trace(sprite, kEdgeAlpha, kMaxVertices));
  return node;
}

const OutlinePolygon& PartOutline(const Node& part) { return *part.GetComponent<OutlinePolygon>(); }

}  // namespace hl
