#include "ui/BaseView.h"

namespace hl {

void BaseView::Open() {
  if (IsOpen()) return;
  GetNode().SetActive(true);
  Opened();
  if (OnViewOpen) OnViewOpen();
}

void BaseView::Close() {
  if (!IsOpen()) return;
  GetNode().SetActive(false);
  Closed();
  if (OnViewClose) OnViewClose();
}

}  // namespace hl
