#include "card/xoshiro_source.h"

#include <bit>
#include <chrono>
#include <random>

namespace quorvel {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

XoshiroSource::XoshiroSource() { ReseedFromClock(); }

XoshiroSource::XoshiroSource(std::uint64_t seed) { Seed(seed); }

void XoshiroSource::Seed(std::uint64_t seed) {
  // SplitMix64 spreads any seed, zero included, over a state that is never all zero.
  for (auto& word : state_) word = SplitMix64(seed);
}

void XoshiroSource::ReseedFromClock() {
  // The clock alone repeats for two deals in one tick or two programs started together;
  // the system's entropy source breaks those ties.
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  thread_local std::random_device entropy;
  const std::uint64_t noise = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
  Seed(ticks ^ std::rotl(noise, 17));
}

}  // namespace quorvel
