/*
 * Converts between view pixels and world units for a view 2 * size_ tall, centred on the node's
 * position; each conversion undoes the other.
 */
#include "engine/Camera.h"

namespace hl {

Camera::Camera() { main_ = this; }

Camera::~Camera() {
  // A newer camera may have taken main_ over; clearing it then would leave the living one
  // unreachable.
  if (main_ == this) main_ = nullptr;
}

float Camera::GetAspect() const {
  return aspect_ > 0 ? aspect_ : float(GetPixelWidth()) / float(GetPixelHeight());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 eye = GetNode().GetWorldPosition();
  const float h = 2 * size_, w = h * GetAspect();
  return {eye.x + (screen.x / GetPixelWidth() - 0.5f) * w, eye.y + (screen.y / GetPixelHeight() - 0.5f) * h,
          eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 eye = GetNode().GetWorldPosition();
  const float h = 2 * size_, w = h * GetAspect();
  return {((world.x - eye.x) / w + 0.5f) * GetPixelWidth(), ((world.y - eye.y) / h + 0.5f) * GetPixelHeight(),
          world.z - eye.z};
}

}  // namespace hl
