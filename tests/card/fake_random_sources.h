#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "card/random_source.h"

namespace quorvel::fakes {

// Returns the same value on every draw; reseeding changes nothing.
class ConstantSource final : public RandomSource {
 public:
  explicit ConstantSource(double value) : value_(value) {}
  void ReseedFromClock() override {}
  double NextUniform() override { return value_; }

 private:
  double value_;
};

// Returns `values` in order, over and over; reseeding starts them again from the first.
class CyclingSource final : public RandomSource {
 public:
  explicit CyclingSource(std::vector<double> values) : values_(std::move(values)) {}
  void ReseedFromClock() override { next_ = 0; }
  double NextUniform() override {
    const double value = values_[next_];
    next_ = (next_ + 1) % values_.size();
    return value;
  }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

// Returns `script` once, in order, then `rest` for ever.
class ScriptedSource final : public RandomSource {
 public:
  ScriptedSource(std::vector<double> script, double rest) : script_(std::move(script)), rest_(rest) {}
  void ReseedFromClock() override {}
  double NextUniform() override { return next_ < script_.size() ? script_[next_++] : rest_; }

 private:
  std::vector<double> script_;
  double rest_;
  std::size_t next_ = 0;
};

// The calls a deal makes, as runs: {'R', 1} is one ReseedFromClock, {'U', n} n NextUniform calls.
using CallRuns = std::vector<std::pair<char, int>>;

// Records the order of calls as runs; draws 0.5 every time.
class RecordingSource final : public RandomSource {
 public:
  void ReseedFromClock() override { Record('R'); }
  double NextUniform() override {
    Record('U');
    return 0.5;
  }
  const CallRuns& calls() const { return calls_; }

 private:
  void Record(char call) {
    if (calls_.empty() || calls_.back().first != call) calls_.emplace_back(call, 0);
    ++calls_.back().second;
  }
  CallRuns calls_;
};

}  // namespace quorvel::fakes
