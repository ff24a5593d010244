#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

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
  double NextUniform() override { return ToUniform(Next()); }
  void NextUniforms(std::span<double> values) override {
    for (double& value : values) value = ToUniform(Next());
  }

  // The next 64 random bits.
  std::uint64_t Next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
  }

 private:
  // The top 53 bits, as a double in [0, 1).
  static double ToUniform(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace quorvel
