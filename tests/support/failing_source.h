#pragma once

#include <stdexcept>

#include "card/random_source.h"
#include "card/seed_sequence_source.h"

namespace quorvel::testing {

// The error a failing handler raises in the tests.
[[noreturn]] inline void Fail() { throw std::runtime_error("cell lookup failed"); }

// Deals the first card, then fails inside the next deal's handler, as a failing call of the
// toolkit would.
class FailsAtTheSecondDeal final : public RandomSource {
 public:
  void ReseedFromClock() override {
    if (++reseeds_ > 1) Fail();
    source_.ReseedFromClock();
  }
  double NextUniform() override { return source_.NextUniform(); }

 private:
  SeedSequenceSource source_{1};
  int reseeds_ = 0;
};

}  // namespace quorvel::testing
