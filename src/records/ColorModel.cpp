/*
 * Resolves ordinary colour numbers in a list that mixes them with other entries.
 */
#include "records/ColorModel.h"

namespace hl {

int OrdinaryColorEntry(const std::vector<ColorModel>& colors, int n) {
  if (n < 0) return -1;
  int last = -1;
  for (size_t i = 0; i < colors.size(); ++i) {
    if (!colors[i].IsOrdinary()) continue;
    last = int(i);
    // With ordinary entries at 0 and 2, n = 1 stops at 2, while n = 5 runs out and also gives 2.
    if (n-- == 0) break;
  }
  return last;
}

int OrdinaryColorCount(const std::vector<ColorModel>& colors) {
  int count = 0;
  for (const ColorModel& c : colors) count += c.IsOrdinary();
  return count;
}

}  // namespace hl
