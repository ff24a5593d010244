#pragma once

#include <string>

#include "midend/label.h"

namespace quorvel {

// What a screen reader is told, unasked, after each event: the mark a click set or took off
// ("B 7 checked"), with the heading when it changed ("N 44 checked. REACH!"); after a deal, the
// fresh heading ("BINGO CARD"), and nothing of the marks it cleared. Screen readers drop news
// of objects without the focus, so the window tells a mouse's marks on its own.
class ScreenReaderNews {
 public:
  // The news of a deal. Also the start: what the heading said before the first click.
  std::string AfterDeal(const Label& heading);
  // The news of a click on `cell`. A screen reader speaks the new state of the cell that has
  // the keyboard focus (`focused`) itself: then only a new heading is news, if any.
  std::string AfterClick(const Label& cell, const Label& heading, bool focused = false);

 private:
  std::string toldHeading_;  // the heading as of the last news: a heading that stands is no news
};

}  // namespace quorvel
