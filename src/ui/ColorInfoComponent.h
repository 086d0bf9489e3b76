#pragma once
// One goal slot of the level screen: the goal's icon in its colour and
// "delivered/total". Meeting the goal plays "Complete"; a met slot that comes
// back into view jumps to its finished look with "SetComplete".
#include <cstdint>

#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"
#include "ui/ColorType.h"

namespace hl {

class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui

class ColorInfoComponent : public Component {
 public:
  // Any slot's goal was met in play (not one shown met from the start).
  static inline Event<> OnGoalMet;

  ColorInfoComponent(ui::Image& colorValue, ui::Text& colorCount, Animator& animator);
  // A slot with its icon, count and completion animations, under parent.
  static ColorInfoComponent& Create(Node& parent);

  void Initialization(Color color, int colorCount, ColorType colorType, SpritePtr icon);
  void InitializationWater(Color color, int colorCount, int used, SpritePtr icon);
  void InitializationGlass(Color color, int colorCount, int used, SpritePtr icon);
  // The symbol of the goal's dots over its icon (nullptr: none).
  void SetSymbol(SpritePtr symbol);
  // colorCount: dots still to deliver.
  void ChangeParamers(Color color, int colorCount);
  void CheckComplete();

  Color GetColor() const { return _color; }
  ColorType GetColorType() const { return _colorType; }
  const ui::Text& GetCountText() const { return *_colorCount; }
  const ui::Image& GetIcon() const { return *_colorValue; }
  int GetMaxCount() const { return _maxCount; }
  int GetLeftCount() const { return _colorCountValue; }  // still to deliver
  Animator& GetAnimator() const { return *_animator; }

  bool WantsUpdate() const override { return true; }
  void Update() override;

 private:
  void InitializationObstacle(Color color, int colorCount, int used, ColorType type, SpritePtr icon);

  ui::Image* _colorValue;
  ui::Text* _colorCount;
  Animator* _animator;
  Color _color;
  int _maxCount = 0;
  int _colorCountValue = 0;
  ColorType _colorType = ColorType::Simple;
  // The last frame the slot was on screen: a gap means it has just come back.
  uint64_t _lastShownFrame = 0;
};

}  // namespace hl
