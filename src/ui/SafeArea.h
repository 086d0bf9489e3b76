#pragma once
// A screen rectangle kept inside the part of the display that no notch or
// rounded corner covers: the engine's fitter does the work.
#include "engine/ui/SafeAreaFitter.h"

namespace hl {

using SafeArea = ui::SafeAreaFitter;

}  // namespace hl
