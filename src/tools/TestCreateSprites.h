#pragma once
// A painting bench: the parts of a group's levels as paint meshes under one
// anchor, painted with the mouse. While the primary button is held the parts
// at even places of the list (0, 2, 4, ...) take a stamp under the pointer,
// while the secondary one is held the odd ones do. Tab pulses the picture.
#include <vector>

#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/PaintCanvas.h"
#include "engine/Sequence.h"
#include "engine/SpriteRenderer.h"
#include "paint/BrushVariable.h"
#include "paint/Brushinfo.h"

namespace hl {

class TestCreateSprites : public Component {
 public:
  // Editor values.
  std::vector<SpriteAtlasPtr> _spriteAtlas;  // parts "1", "2", ... of each
  Node* _spritesAnchor = nullptr;            // parent of the part meshes
  SpriteRenderer* _linearSR = nullptr;       // shows the line art
  SpritePtr _linear;                         // the group's line art, when it has one
  const Shader* _paintShader = Shader::Find(Shader::kTextured);
  Brush _brush;
  Color _paintColor{0.85f, 0.25f, 0.2f, 1};
  int _maxSize = 512;
  std::vector<BrushVariable> _brushVariables;  // the game's own to begin with
  float _brushScale = 0.1f;

  // Makes the part meshes and their canvases; call once the values are set.
  void CreateSpriteRenderers();
  // The variant for the texture's shape; Scale is _maxSize over its longer side.
  Brushinfo CalculateBrushInfo(const Texture& texture) const;

  TestCreateSprites();
  ~TestCreateSprites() override;
  bool WantsUpdate() const override { return true; }
  void Update() override;

  const std::vector<PaintCanvas*>& GetInkCanvases() const { return _inkCanvases; }
  // Whether a stamp of this scale at the world point touches the canvas's
  // mesh. A canvas paints the mesh point nearest to any point, so parts away
  // from the pointer would take stamps on their edges without this check.
  static bool Reaches(const PaintCanvas& canvas, Vec3 world, float scale);

 private:
  // Stamps every canvas of one parity whose part lies under the point.
  void PaintAt(Vec3 world, size_t parity);
  void Pulse();

  std::vector<PaintCanvas*> _inkCanvases;
  std::vector<Brushinfo> _brushinfos;
  Sequence _pulse;
};

}  // namespace hl
