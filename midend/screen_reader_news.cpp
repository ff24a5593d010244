/*
 * Composes news and remembers the last heading told; AfterDeal must precede the first click, or an
 * unchanged heading is told as new.
 */
#include "midend/screen_reader_news.h"

#include "midend/accessibility.h"

namespace quorvel {

std::string ScreenReaderNews::AfterDeal(const Label& heading) {
  toldHeading_ = heading.Caption();
  return toldHeading_;
}

std::string ScreenReaderNews::AfterClick(const Label& cell, const Label& heading, bool focused) {
  std::string news = focused ? "" : AccessibleName(cell) + (Checked(cell) ? " checked" : " not checked");
  if (heading.Caption() != toldHeading_) {
    toldHeading_ = heading.Caption();
    // The separator is needed only after a cell's own news.
    news += (news.empty() ? "" : ". ") + toldHeading_;
  }
  return news;
}

}  // namespace quorvel
