#pragma once
// The one random generator of the game (xoshiro128**, our own range mapping),
// so the same seed gives the same game with any standard library.
#include <array>
#include <cstdint>

namespace hl {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t GetSeed() { return seed_; }
  // [min, max); returns min when the range is empty.
  static int Range(int min, int max);
  // [min, max].
  static float Range(float min, float max);
  // [0, 1).
  static float Value();
  static uint32_t NextU32();
  // The generator's whole state, so a stored game draws on where it stood.
  using State = std::array<uint32_t, 4>;
  static State GetState() { return {s_[0], s_[1], s_[2], s_[3]}; }
  static void SetState(const State& s);
  // As a fresh process has it.
  static void Reset();

 private:
  static inline uint64_t seed_ = 0;
  static constexpr State kFresh = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x3C6EF372u};
  static inline uint32_t s_[4] = {kFresh[0], kFresh[1], kFresh[2], kFresh[3]};
};

}  // namespace hl
