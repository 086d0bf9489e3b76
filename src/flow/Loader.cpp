/*
 * Publishes the newest loader as Instance and withdraws it on destruction.
 */
#include "flow/Loader.h"

namespace hl {

Loader::Loader(std::filesystem::path assetsRoot) : service_(std::move(assetsRoot)) { Instance = this; }

Loader::~Loader() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace hl
