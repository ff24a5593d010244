#pragma once

// The random source the start-up deals from: the clock's; or, built with QUORVEL_FIXED_DEAL=SEED
// (the icon's page, and the fixed-deal programs that tools/pictures photographs), one that gives
// the same card at every deal.
#ifdef QUORVEL_FIXED_DEAL
#include "card/seed_sequence_source.h"
#else
#include "card/xoshiro_source.h"
#endif

namespace quorvel {

// The one source of the program, living until it exits.
inline RandomSource& DealSource() {
#ifdef QUORVEL_FIXED_DEAL
  static SeedSequenceSource source(QUORVEL_FIXED_DEAL, 0);
#else
  static XoshiroSource source;
#endif
  return source;
}

}  // namespace quorvel
