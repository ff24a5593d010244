#pragma once

#include <span>

namespace quorvel {

// The random numbers a deal draws from.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Gives the generator a new starting state taken from the current time.
  virtual void ReseedFromClock() = 0;
  // The next value r of the sequence, 0 <= r < 1, uniformly distributed.
  virtual double NextUniform() = 0;
  // The next values of the sequence, in order: the same as one NextUniform per value.
  // A generator may override it to spare a call per value.
  virtual void NextUniforms(std::span<double> values) {
    for (double& value : values) value = NextUniform();
  }
};

}  // namespace quorvel
