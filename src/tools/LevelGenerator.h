#pragma once
// Turns part sprites into meshes ready for painting of another kind: each
// paintable part gets its own material and a square paintable texture that
// paints itself where the pointer holds it, and the outline part a plain mesh.
// An authoring bench: the game does not use what it makes.
#include <vector>

#include "engine/Node.h"
#include "engine/PaintCanvas.h"
#include "engine/SpriteRenderer.h"

namespace hl {

class LevelGenerator {
 public:
  // Not one of our shaders: the parts draw with the plain textured one.
  static constexpr const char* SHADER_FOR_PARTS = "QZ/RimAlpha";
  static constexpr int kPaintableSize = 1024;

  std::vector<SpriteRenderer*> paintableSprite;
  SpriteRenderer* unpaintableSprite = nullptr;
  // The paintable parts' round stamp: its diameter in world units, its colour.
  float brushSize = 0.3f;
  Color brushColor{0.85f, 0.25f, 0.2f, 1};

  // Every paintable part, then the outline part, which stays unpaintable.
  void GenerateLevel();
  void CreateAndSetupOutlinePart();

  // The renderer's node with the sprite as a mesh; the sprite renderer is gone.
  static Node& CreateAndSafeMesh(SpriteRenderer& rendererToMesh);
  void MakePaintable(Node& part) const;
};

// What MakePaintable adds: while the primary pointer is held over the part it
// stamps there. Its canvas texture's version counts the changes.
class Paintable : public Component {
 public:
  Paintable(PaintCanvas& canvas, Brush brush) : canvas_(&canvas), brush_(std::move(brush)) {}
  const PaintCanvas& GetCanvas() const { return *canvas_; }

  bool WantsUpdate() const override { return true; }
  void Update() override;

 private:
  PaintCanvas* canvas_;
  Brush brush_;
};

}  // namespace hl
