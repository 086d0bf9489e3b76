#pragma once
// The level screenshots by level-group number. A group's stored shot is read
// from its file when first asked for and kept while anyone shows it, so the
// cache costs what is on screen however many groups there are. The run's own
// latest shot is kept whole; an older one goes back to its stored file.
#include <functional>
#include <map>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace hl {

class ScreenBuffer : public Component {
 public:
  // Reads a group's stored shot; nullptr when there is none.
  using Reader = std::function<SpritePtr(int id)>;
  void SetReader(Reader reader) { _reader = std::move(reader); }

  // Replaces an entry that is there. A shot that cannot be read back from a
  // file (it was not stored) is kept for the rest of the run.
  void AddSprite(int id, SpritePtr sprite, bool readBack = false);
  // nullptr when there is none.
  SpritePtr GetSprite(int id) const;
  // The shots kept whole: the run's latest and those not stored.
  const std::map<int, SpritePtr>& GetSpritesDictionary() const { return _sprites; }

 private:
  std::map<int, SpritePtr> _sprites;
  int _latest = -1;
  bool _latestReadBack = false;
  mutable std::map<int, std::weak_ptr<const Sprite>> _shown;
  Reader _reader;
};

}  // namespace hl
