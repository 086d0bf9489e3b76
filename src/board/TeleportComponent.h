#pragma once
// The teleport mouths on the board: an entrance where dots dive in, an exit
// (the same icon turned over) where they come out.
#include <vector>

#include "engine/Node.h"

namespace hl {

struct CellArt;

class TeleportComponent : public Component {
 public:
  explicit TeleportComponent(NodeTemplate teleportItem) : _teleportItem(std::move(teleportItem)) {}
  static TeleportComponent& Create(Node& parent, const CellArt& art);

  // One icon per position, scaled by scale x 1.5; direction -1 turns it over.
  void Init(const std::vector<Vec3>& positions, const std::vector<int>& direct, float scale);
  void Clear();
  size_t GetItemCount() const { return _teleportItems.size(); }

 private:
  NodeTemplate _teleportItem;
  std::vector<NodeRef> _teleportItems;
};

}  // namespace hl
