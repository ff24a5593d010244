/*
 * Sets up a shown card window without a toolkit. The constructor builds a form on a seeded source
 * and a null front end and shows it, so a test body can click at once. Clicks go to the form's own
 * controls, and the readers ask those same controls for their state.
 */
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

#include "tests/support/null_front_end.h"
#include "card/seed_sequence_source.h"
#include "midend/form1.h"

namespace quorvel {

inline void PrintTo(Rgb c, std::ostream* os) {
  *os << "(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ")";
}

}  // namespace quorvel

namespace quorvel::testing {

// The card window on the null front end, shown, with input as the mouse and keys give it.
class ShownCard : public ::testing::Test {
 protected:
  explicit ShownCard(std::uint64_t seed = 2026) : source_(seed), form_(source_, frontEnd_) { form_.Show(); }

  Form1& form() { return form_; }
  NullFrontEnd& frontEnd() { return frontEnd_; }
  NullFormWindow& window() { return frontEnd_.Window(); }

  void ClickCell(CellIndex index) { ClickLabel(form_.Cells()[index]); }
  void ClickCells(std::initializer_list<CellIndex> cells) {
    for (CellIndex c : cells) ClickCell(c);
  }
  void ClickReset() { ClickButton(form_.Reset()); }

  std::string Heading() { return form_.Heading().Caption(); }
  Rgb HeadingColour() { return form_.Heading().BackColor(); }
  int Mark(CellIndex index) { return form_.Cells()[index].BorderStyle(); }
  // The 25 captions, cell 1 first.
  std::string Numbers() {
    std::string numbers;
    for (CellIndex i = 1; i <= kCells; ++i) numbers += form_.Cells()[i].Caption() + " ";
    return numbers;
  }

  // The form is built from the source and the front end, so both stay declared above it: members
  // are constructed in this order and destroyed in reverse.
  SeedSequenceSource source_;
  NullFrontEnd frontEnd_;
  Form1 form_;
};

}  // namespace quorvel::testing
