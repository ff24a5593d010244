// The web start-up: one random source and the card window on the page. The page's script
// runs this once its fonts have loaded; the window then lives as long as the page, handling
// the input the page delivers. Built with QUORVEL_FIXED_DEAL, every deal gives one fixed card:
// the page the icons are rendered from.
#include "app/deal_source.h"
#include "midend/form1.h"
#include "front_ends/web/platform_front_end.h"

int main() {
  static quorvel::web::PlatformFrontEnd frontEnd;
  static quorvel::Form1 form(quorvel::DealSource(), frontEnd);
  form.Show();
  return 0;
}
