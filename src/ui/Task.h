#pragma once
// One goal chip of the goal introduction: the goal's icon in its colour and
// "0/" with the count. It is drawn like a goal slot of the level screen, so
// it lands on its slot seamlessly.
#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace hl {

namespace ui {
class Image;
class Text;
}  // namespace ui

class Task : public Component {
 public:
  Task(ui::Image& colorImg, ui::Text& countColors) : _colorImg(&colorImg), _countColors(&countColors) {}
  // A chip under parent, sized for the introduction's card.
  static Task& Create(Node& parent);

  // symbol: the goal's dots' own, over the icon (nullptr: none).
  void Init(Color color, int countColor, SpritePtr icon, SpritePtr symbol = nullptr);

  const ui::Image& GetColorImg() const { return *_colorImg; }
  const ui::Text& GetCountText() const { return *_countColors; }

  // The count's size follows the chip's while it shrinks into its slot.
  bool WantsUpdate() const override { return true; }
  void Update() override;

 private:
  ui::Image* _colorImg;
  ui::Text* _countColors;
};

}  // namespace hl
