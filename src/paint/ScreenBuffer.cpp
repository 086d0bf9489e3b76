#include "paint/ScreenBuffer.h"

namespace hl {

void ScreenBuffer::AddSprite(int id, SpritePtr sprite, bool readBack) {
  // The latest before this one gives way, if its file can stand in for it.
  if (_latest != id && _latestReadBack) _sprites.erase(_latest);
  _shown.erase(id);
  _sprites[id] = std::move(sprite);
  _latest = id;
  _latestReadBack = readBack;
}

SpritePtr ScreenBuffer::GetSprite(int id) const {
  if (auto it = _sprites.find(id); it != _sprites.end()) return it->second;
  if (auto it = _shown.find(id); it != _shown.end())
    if (SpritePtr shown = it->second.lock()) return shown;
  SpritePtr read = _reader ? _reader(id) : nullptr;
  if (read) _shown[id] = read;
  else _shown.erase(id);
  return read;
}

}  // namespace hl
