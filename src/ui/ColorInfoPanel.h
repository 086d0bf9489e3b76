#pragma once
// The goals of the running level on the level screen, one slot per goal in
// a row: ordinary and anchor goals first, then glass and water as the board
// adds them. It only shows the counts it is told.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"
#include "ui/ColorType.h"

namespace hl {

class ColorInfoComponent;

class ColorInfoPanel : public Component {
 public:
  struct Icons {
    SpritePtr deffImg, anchorImg, glassImg, waterImg;
  };
  // slot: builds one slot under the panel.
  ColorInfoPanel(std::function<ColorInfoComponent&(Node& parent)> slot, Icons icons);
  // The panel with its row layout and the game's slot and icons, under parent.
  static ColorInfoPanel& Create(Node& parent, Vec2 anchor, Vec2 pos, Vec2 size);

  void Initialization(int countInfoPanels, const std::vector<Color>& colors, const std::vector<int>& counts,
                      const std::vector<ColorType>& colorTypes);
  void AddWaterInfoComponent(Color color, int counts, int used);
  void AddGlassInfoComponent(Color color, int counts);
  // count: dots of that colour still to deliver.
  void ChangeColorInfo(Color color, int count);
  void SetActiveColorInfoComponents(bool value);
  // The same goals as other shows, at their counts now.
  void CopyFrom(const ColorInfoPanel& other);
  // Screen positions of the slots, in order.
  std::vector<Vec3> GetPositionsComponent() const;
  // Size of the first slot (0 when there is none).
  float Wight() const;
  float Height() const;
  void Clear();

  const std::vector<ColorInfoComponent*>& GetColorInfoComponents() const { return _colorInfoComponents; }

 private:
  ColorInfoComponent& NewSlot();
  // An ordinary or anchor goal, with its dots' symbol.
  ColorInfoComponent& AddGoal(Color color, int count, ColorType type);

  std::function<ColorInfoComponent&(Node& parent)> _colorInfoComponent;
  SpritePtr _deffImg, _anchorImg, _glassImg, _waterImg;
  std::vector<ColorInfoComponent*> _colorInfoComponents;
};

}  // namespace hl
