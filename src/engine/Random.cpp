/*
 * Holds one static generator state that every draw advances, so repeating a game needs the same
 * calls in the same order as well as the same seed. Seed expands 64 bits into the four state
 * words, and both Range overloads and Value map the output of NextU32.
 */
#include "engine/Random.h"

#include "engine/Log.h"

namespace hl {
namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  seed_ = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  s_[0] = uint32_t(a);
  s_[1] = uint32_t(a >> 32);
  s_[2] = uint32_t(b);
  s_[3] = uint32_t(b >> 32);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
  HL_LOG(Info, "random seed " << seed);
}

void Random::SetState(const State& s) {
  for (size_t i = 0; i < s.size(); ++i) s_[i] = s[i];
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // all zero never leaves zero
}

void Random::Reset() {
  // The fresh state is a fixed constant, not what Seed(0) would produce.
  seed_ = 0;
  SetState(kFresh);
}

uint32_t Random::NextU32() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  // An empty range takes no draw, so the sequence stays where it was.
  if (max <= min) return min;
  // Lemire's multiply-shift with rejection: unbiased over the span.
  uint32_t span = uint32_t(int64_t(max) - min);
  uint64_t m = uint64_t(NextU32()) * span;
  uint32_t low = uint32_t(m);
  if (low < span) {
    // This equals 2^32 modulo span, always below span, so the division is skipped for larger low
    // words. For span 6 it is 4: a draw of 0x80000000 gives exactly 3 x 2^32, its low word 0 is
    // under 4, and it is drawn again.
    uint32_t threshold = uint32_t(-span) % span;
    while (low < threshold) {
      m = uint64_t(NextU32()) * span;
      low = uint32_t(m);
    }
  }
  return int(int64_t(min) + int64_t(m >> 32));
}

float Random::Value() { return float(NextU32() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) {
  // 24 bits over [0, 1] inclusive, so max itself can come up.
  float t = float(NextU32() >> 8) * (1.0f / 16777215.0f);
  return min + (max - min) * t;
}

}  // namespace hl
