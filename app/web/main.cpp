// The web start-up: one random source and the card window on the page. The page's script
// runs this once its fonts have loaded; the window then lives as long as the page, handling
// the input the page delivers. Built with QUORVEL_FIXED_DEAL, every deal gives one fixed card:
// the page the icons are rendered from.
#include "window/form1.h"
#include "window/web/web_front_end.h"

#ifdef QUORVEL_FIXED_DEAL
#include "card/seed_sequence_source.h"
#else
#include "card/xoshiro_source.h"
#endif

int main() {
#ifdef QUORVEL_FIXED_DEAL
  static quorvel::SeedSequenceSource random(QUORVEL_FIXED_DEAL, 0);  // every deal the same card
#else
  static quorvel::XoshiroSource random;
#endif
  static quorvel::WebFrontEnd frontEnd;
  static quorvel::Form1 form(random, frontEnd);
  form.Show();
  return 0;
}
