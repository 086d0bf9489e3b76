#pragma once
// The bottom of the level map: the shore where the journey starts, with the
// sea below and a sailboat rocking on it. Its rectangle (origin at its
// bottom-left corner) is where the pen stands before the first journey.
#include "engine/Node.h"

namespace hl {

class BoatGalleryItem : public Component {
 public:
  // Fills parent (a map item).
  static BoatGalleryItem& Create(Node& parent);
};

}  // namespace hl
