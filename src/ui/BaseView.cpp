/*
 * Opens and closes a view through its node's active flag, the only open state kept.
 */
#include "ui/BaseView.h"

namespace hl {

void BaseView::Open() {
  if (IsOpen()) return;
  GetNode().SetActive(true);
  Opened();
  OnViewOpen.Invoke();
}

void BaseView::Close() {
  if (!IsOpen()) return;
  GetNode().SetActive(false);
  Closed();
  OnViewClose.Invoke();
}

}  // namespace hl
