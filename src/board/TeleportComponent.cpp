/*
 * Makes the teleport icons from a template and keeps references to them so that Clear can remove
 * them.
 */
#include "board/TeleportComponent.h"

#include "board/CellArt.h"
#include "engine/SpriteRenderer.h"

namespace hl {

TeleportComponent& TeleportComponent::Create(Node& parent, const CellArt& art) {
  Node& node = parent.CreateChild("Teleports");
  SpritePtr icon = art.Teleport;
  return node.AddComponent<TeleportComponent>([icon](Node& p) -> Node& {
    Node& item = p.CreateChild("Teleport");
    item.AddComponent<SpriteRenderer>(icon).SetSortingOrder(-1);  // behind the dots
    return item;
  });
}

// Adds to the icons already there, so Clear has to come first when a set is replaced. Positions
// beyond the end of direct stay unturned.
void TeleportComponent::Init(const std::vector<Vec3>& positions, const std::vector<int>& direct, float scale) {
  for (size_t i = 0; i < positions.size(); ++i) {
    Node& item = _teleportItem(GetNode());
    item.SetWorldPosition(positions[i]);
    item.SetLocalEuler({0, 0, i < direct.size() && direct[i] == -1 ? 180.0f : 0.0f});
    item.SetLocalScale(item.GetLocalScale() * (scale * 1.5f));
    _teleportItems.push_back(item.Ref());
  }
}

void TeleportComponent::Clear() {
  for (NodeRef& item : _teleportItems)
    if (Node* n = item.Get()) n->DestroyImmediate();
  _teleportItems.clear();
}

}  // namespace hl
