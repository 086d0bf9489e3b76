#pragma once
// Painting on a mesh. A canvas sits on a node with a MeshRenderer and paints
// into a copy of one of its material's textures (the main texture, or a
// named property such as "_DisolveGuide"). Paint(brush, point) finds the
// point of the mesh nearest to the world point, follows the mesh's triangles
// to its texture coordinates and stamps the brush there, on the CPU, only
// into pixels where the part itself is opaque. The texture is marked changed
// and uploads once at the next draw, however many stamps it took.
//
// Brush scale: a stamp covers scale x the canvas texture's width by scale x
// its height (a square in texture coordinates), centred on the point, with
// the brush texture stretched over it. Scale 1 covers the whole texture; on
// a 512 x 512 texture a stamp of scale 0.1 is about 51 pixels across. Brush
// textures for long textures are drawn squashed to stay round. A stamp lands
// on whole pixels (its centre on the half-pixel grid, its size rounded to
// match), so stamps of one size share the brush's alpha mask sampled at that
// size.
//
// Paint keeps the strongest stamp each pixel took, not their sum: the
// picture comes out the same however many frames a growing stamp was
// repainted in, and a stored picture can be painted again from its stamps'
// last sizes alone. A stamp in another colour paints over what is there.
#include <utility>
#include <vector>

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace hl {

struct Brush {
  TexturePtr texture;  // its alpha is the stamp's shape; nullptr: a hard disc
  float scale = 0.1f;
  Color color = Color::Black();
};

class PaintCanvas : public Component {
 public:
  // Needs the node's MeshRenderer with a mesh and a material holding a main
  // texture; false otherwise. A property without a texture gets a clear one
  // the main texture's size.
  bool InitOnMainTexture();
  bool Init(const std::string& property);
  bool IsReady() const { return target_ != nullptr; }
  const std::string& GetProperty() const { return property_; }
  const TexturePtr& GetTexture() const { return target_; }

  // False when nothing was stamped (no canvas, empty brush).
  bool Paint(const Brush& brush, Vec3 worldPosition);
  // Texture pixel (x right, y down from the top) of the mesh point nearest to the world point.
  bool WorldToPixel(Vec3 worldPosition, Vec2& pixel) const;
  // The stamp itself, at a texture pixel; public for the tools and benchmarks.
  void StampAt(const Brush& brush, Vec2 pixel);

 private:
  bool Setup(const std::string& property);

  TexturePtr target_;
  std::string property_;
  std::vector<uint8_t> clip_;  // 255 where the part is opaque, else 0
  std::vector<std::pair<int, int>> clipRows_;  // [first, last) of the part on each row
  bool keepAlpha_ = false;                      // painting the part's own pixels keeps their shape
  TexturePtr base_;              // what lies under the paint
  std::vector<uint8_t> cover_;   // the strongest weight each pixel took; made at the first stamp
  Rgba8 colour_{};               // the paint's colour
  bool painted_ = false;
};

}  // namespace hl
