#pragma once
// The level screenshots of this run, by level-group number.
#include <map>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace hl {

class ScreenBuffer : public Component {
 public:
  // Replaces an entry that is there.
  void AddSprite(int id, SpritePtr sprite) { _sprites[id] = std::move(sprite); }
  // nullptr when there is none.
  SpritePtr GetSprite(int id) const {
    auto it = _sprites.find(id);
    return it == _sprites.end() ? nullptr : it->second;
  }
  const std::map<int, SpritePtr>& GetSpritesDictionary() const { return _sprites; }

 private:
  std::map<int, SpritePtr> _sprites;
};

}  // namespace hl
