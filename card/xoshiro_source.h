#pragma once

#include <array>
#include <cstdint>

#include "card/random_source.h"

namespace quorvel {

// xoshiro256**: fast, 256 bits of state, passes BigCrush; doubles from its top 53 bits.
class XoshiroSource final : public RandomSource {
 public:
  // Starts from the clock, as every deal does anyway.
  XoshiroSource();
  // Starts from a fixed seed, for reproducible runs.
  explicit XoshiroSource(std::uint64_t seed);

  void Seed(std::uint64_t seed);
  void ReseedFromClock() override;
  double NextUniform() override;
  std::uint64_t Next();

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace quorvel
