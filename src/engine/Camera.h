#pragma once
// The orthographic camera. It looks along +z from its node's position, so a
// smaller z is nearer. Screen points are pixels of the game's view, origin at
// the bottom-left, y up, and their z is the depth in front of the camera.
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/Types.h"

namespace hl {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // The camera the game draws and picks with: the last one made, until it dies.
  static Camera* Main() { return main_; }

  // Half the view's height in world units.
  float GetOrthographicSize() const { return size_; }
  void SetOrthographicSize(float size) { size_ = size > 0 ? size : 1e-4f; }
  // Width over height; follows the screen unless set.
  float GetAspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }
  float GetNearClipPlane() const { return near_; }
  void SetNearClipPlane(float n) { near_ = n; }
  Color GetBackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  // The screen the camera maps onto; Screen's size unless overridden (render
  // targets of another size).
  void SetPixelSize(int width, int height) { pixelW_ = width; pixelH_ = height; }
  int GetPixelWidth() const { return pixelW_ > 0 ? pixelW_ : Screen::Width(); }
  int GetPixelHeight() const { return pixelH_ > 0 ? pixelH_ : Screen::Height(); }

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // World units per screen pixel.
  float UnitsPerPixel() const { return 2 * size_ / float(GetPixelHeight()); }

 private:
  static inline Camera* main_ = nullptr;
  float size_ = 5;
  float aspect_ = 0;
  float near_ = 0.3f;
  int pixelW_ = 0, pixelH_ = 0;
  Color background_{0.96f, 0.95f, 0.92f, 1};
};

}  // namespace hl
