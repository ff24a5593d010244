#pragma once

#include <cstdint>

#include "card/random_source.h"
#include "card/xoshiro_source.h"

namespace quorvel::testing {

// The real generator, with a fixed seed that advances at each reseed in place of the clock:
// every deal differs from the last, every run repeats the same deals.
class SeededSource final : public RandomSource {
 public:
  explicit SeededSource(std::uint64_t firstSeed) : next_(firstSeed) {}
  void ReseedFromClock() override { generator_.Seed(next_++); }
  double NextUniform() override { return generator_.NextUniform(); }

 private:
  XoshiroSource generator_{0};
  std::uint64_t next_;
};

}  // namespace quorvel::testing
