#pragma once
// FNV-1a, 64 bits: a fixed hash, the same on every platform for the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hl {

struct Fnv {
  uint64_t h = 0xcbf29ce484222325ull;
  void Bytes(const void* data, size_t size) {
    for (auto* p = static_cast<const unsigned char*>(data); size--; ++p) h = (h ^ *p) * 0x100000001b3ull;
  }
  void Text(std::string_view text) { Bytes(text.data(), text.size()); }
  void operator()(uint64_t v) { Bytes(&v, sizeof v); }
};

}  // namespace hl
