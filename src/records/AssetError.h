#pragma once
// What the asset readers, writers and the level checks throw: a message that
// names the file and, for a level, the level and the field.
#include <stdexcept>

namespace hl {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hl
