#pragma once
// Level screenshots: the picture area of the screen is shot at the end of a
// frame, stored in the data folder as a half-size PNG with four preference
// keys (its left and bottom edge on the screen, the stored width and height)
// and kept in the run's cache by level-group number. The shots stored by
// earlier runs fill the cache when the component is made.
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/RoutineRunner.h"
#include "engine/Texture.h"
#include "paint/ScreenBuffer.h"

namespace hl {

namespace ui {
class Image;
}

class ScreenComponent : public Component {
 public:
  static inline ScreenComponent* Instance = nullptr;

  // The one instance: the one there is, or a new one under parent whose
  // cache reads the stored "LevelScreen" shots of the groups when asked.
  static ScreenComponent& Create(Node& parent);
  ~ScreenComponent() override;

  ScreenBuffer& GetScreenBuffer() const { return *_screenBuffer; }

  // Shoots the screen between the two markers once this frame is drawn and
  // stores it under name; caches it under id unless id is -1. hideUI has no
  // effect.
  void SetScreen(const std::string& name, const Node& leftBot, const Node& rightTop, int id, bool hideUI);
  // Shoots the same way for this run only: nothing is stored or cached.
  void Shoot(const Node& leftBot, const Node& rightTop);
  // The last shot taken, at full size: the picture just finished.
  const SpritePtr& GetLastShot() const { return _lastShot; }
  // A stored shot, nullptr when there is none.
  SpritePtr GetSprite(const std::string& name) const;
  // At the end of the frame image shows the stored shot, or saveSprite.
  void GetScreen(const std::string& name, ui::Image* image, SpritePtr saveSprite);
  static TexturePtr Resize(const Texture& texture2D, int targetX, int targetY);

  static std::string FileName(std::string_view name) { return std::string(name) + ".png"; }
  static std::string KeyX(std::string_view name) { return "Xlevel" + std::string(name); }
  static std::string KeyY(std::string_view name) { return "Ylevel" + std::string(name); }
  static std::string KeyW(std::string_view name) { return "Wlevel" + std::string(name); }
  static std::string KeyH(std::string_view name) { return "Hlevel" + std::string(name); }
  // The file is there and its keys were written. (A shot whose left edge is
  // at screen x 0 stores 0 there, so the value itself cannot tell.)
  static bool IsStored(std::string_view name);

 private:
  // An empty name stores nothing.
  void Capture(const std::string& name, const Node& leftBot, const Node& rightTop, int id);
  void Keep(const std::string& name, const TexturePtr& shot, int xLeft, int yBot, int id);
  Routine ShowScreen(std::string bytes, NodeRef image, SpritePtr saveSprite);

  ScreenBuffer* _screenBuffer = nullptr;
  SpritePtr _lastShot;
  RoutineRunner _routines;
};

}  // namespace hl
