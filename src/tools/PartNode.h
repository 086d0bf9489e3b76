#pragma once
// A picture part as an object of the authoring scene: at the origin, scale 1,
// carrying the outline polygon of its opaque pixels.
#include <memory>

#include "engine/Node.h"
#include "engine/OutlinePolygon.h"
#include "engine/Texture.h"

namespace hl {

std::unique_ptr<Node> MakePartNode(const Sprite& sprite);
const OutlinePolygon& PartOutline(const Node& part);

}  // namespace hl
