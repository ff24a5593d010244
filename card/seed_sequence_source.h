#pragma once

#include <cstdint>

#include "card/random_source.h"
#include "card/xoshiro_source.h"

namespace quorvel {

// The real generator with a counter in place of the clock, for the tests and for pictures of
// the window that must come out the same each time: the n-th reseed (n = 0, 1, ...)
// seeds it with firstSeed + n * step, so every run repeats the same deals. With step 1 each
// deal differs from the last; with step 0 every reseed restarts one sequence, and every deal
// gives the same card.
class SeedSequenceSource final : public RandomSource {
 public:
  explicit SeedSequenceSource(std::uint64_t firstSeed, std::uint64_t step = 1)
      : generator_(firstSeed), nextSeed_(firstSeed), step_(step) {}
  void ReseedFromClock() override {
    generator_.Seed(nextSeed_);
    nextSeed_ += step_;
  }
  double NextUniform() override { return generator_.NextUniform(); }

 private:
  XoshiroSource generator_;
  std::uint64_t nextSeed_;
  std::uint64_t step_;
};

}  // namespace quorvel
