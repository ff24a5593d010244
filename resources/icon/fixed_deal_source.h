#pragma once

#include <cstdint>

#include "card/random_source.h"
#include "card/xoshiro_source.h"

namespace quorvel {

// A random source whose every reseed restarts one fixed sequence, so that every deal
// gives the same card.
class FixedDealSource final : public RandomSource {
 public:
  explicit FixedDealSource(std::uint64_t seed) : seed_(seed), source_(seed) {}
  void ReseedFromClock() override { source_.Seed(seed_); }
  double NextUniform() override { return source_.NextUniform(); }

 private:
  std::uint64_t seed_;
  XoshiroSource source_;
};

}  // namespace quorvel
