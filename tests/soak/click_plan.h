#pragma once

// Random click points for the soaks, from a fixed seed: a number cell most of the time,
// otherwise somewhere that has no handler, edges and corners included.

#include <algorithm>
#include <cstdint>
#include <random>

#include "tests/soak/card_model.h"

namespace quorvel::soak {

enum class Zone { Cell, FreeSquare, Stripe, Heading, CreditLine, HiddenCentre, Background, Anywhere };

struct ClickPoint {
  int x;
  int y;
  Zone zone;
};

class ClickPlanner {
 public:
  explicit ClickPlanner(std::uint64_t seed) : engine_(seed) {}

  // A point anywhere on the window but on RESET.
  ClickPoint Next() {
    const int roll = Uniform(0, 99);
    if (roll < 80) {
      int cell = Uniform(1, 24);
      if (cell >= 13) ++cell;
      return At(CellBox(cell), Zone::Cell);
    }
    if (roll < 83) return At(kFreeSquare, Zone::FreeSquare);
    if (roll < 88) {
      for (;;) {  // a stripe where no cell covers it
        const ClickPoint p = At(StripeBox(Uniform(0, 4)), Zone::Stripe);
        if (HitAt(p.x, p.y).target == Target::Nothing) return p;
      }
    }
    if (roll < 91) return At(kHeadingBox, Zone::Heading);
    if (roll < 93) return At(kCreditLine, Zone::CreditLine);
    if (roll < 95) return At(kHiddenCentreBox, Zone::HiddenCentre);
    const Box window{0, 0, kWindowWidth, kWindowHeight};
    const Zone zone = roll < 97 ? Zone::Background : Zone::Anywhere;
    for (;;) {
      const ClickPoint p = At(window, zone);
      if (HitAt(p.x, p.y).target == Target::Reset) continue;
      if (zone == Zone::Background && !OnBackground(p.x, p.y)) continue;
      return p;
    }
  }

  // A point on RESET.
  ClickPoint OnReset() { return At(kResetButton, Zone::Anywhere); }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  // A point of the box, every pixel alike, within the window.
  ClickPoint At(const Box& box, Zone zone) {
    const int right = std::min(box.left + box.width, kWindowWidth) - 1;
    const int bottom = std::min(box.top + box.height, kWindowHeight) - 1;
    return {Uniform(box.left, right), Uniform(box.top, bottom), zone};
  }

  std::mt19937_64 engine_;
};

inline const char* ZoneName(Zone zone) {
  switch (zone) {
    case Zone::Cell: return "cell";
    case Zone::FreeSquare: return "free square";
    case Zone::Stripe: return "stripe";
    case Zone::Heading: return "heading";
    case Zone::CreditLine: return "credit line";
    case Zone::HiddenCentre: return "hidden centre element";
    case Zone::Background: return "background";
    case Zone::Anywhere: return "anywhere";
  }
  return "?";
}

}  // namespace quorvel::soak
