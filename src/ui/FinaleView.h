#pragma once
// The game's last moment: once the last picture is finished for the first
// time, every finished picture pops into one wall, one after another, under
// a closing caption; a tap shows them all at once, and the button goes on to
// the gallery.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/RoutineRunner.h"
#include "engine/Texture.h"
#include "ui/BaseView.h"

namespace hl {

namespace ui {
class Button;
}  // namespace ui

class FinaleView : public BaseView {
 public:
  static constexpr float kPopGap = 0.08f, kPopTime = 0.25f;

  std::function<void()> OnGalleryClick;

  // The screen, hidden, filling parent.
  static FinaleView& Create(Node& parent);

  // The pictures of the next opening, in the order of the map.
  void SetPictures(std::vector<SpritePtr> pictures) { _pictures = std::move(pictures); }
  int GetPictureCount() const { return int(_tiles.size()); }
  int GetShownCount() const { return _shown; }
  // Every picture at once, the wall's animation cut short.
  void ShowAll();

  ui::Button& GetGalleryButton() const { return *_galleryButton; }
  ui::Button& GetWall() const { return *_wall; }

 protected:
  void Opened() override;
  void Closed() override;

 private:
  void BuildWall();
  void Reveal(int index, bool animate);
  Routine PopIn();

  std::vector<SpritePtr> _pictures;
  std::vector<Node*> _tiles;
  ui::Button* _wall = nullptr;
  ui::Button* _galleryButton = nullptr;
  int _shown = 0;
  RoutineRunner _routines;
};

}  // namespace hl
