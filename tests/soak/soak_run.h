#pragma once

// The soak's run, whatever front end delivers its input: random clicks all over the window
// and RESETs by mouse, Space and Return, each followed by a comparison of the card window with
// the plain model. The first difference stops the run.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/soak/card_model.h"
#include "tests/soak/click_plan.h"
#include "midend/form1.h"

namespace quorvel::soak {

inline std::ostream& operator<<(std::ostream& os, Colour c) {
  return os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

inline std::ostream& operator<<(std::ostream& os, const Look& look) {
  return os << "back " << look.back << " border " << look.border << " fore " << look.fore;
}

// How many clicks a soak runs: `standard`, unless QUORVEL_SOAK_CLICKS asks for another number
// (the memory checks run short ones); RESETs come one per hundred clicks.
inline int SoakClicks(int standard) {
  const char* asked = std::getenv("QUORVEL_SOAK_CLICKS");
  return asked != nullptr ? std::atoi(asked) : standard;
}

// How the front end under test delivers the soak's input.
struct SoakInput {
  std::function<void(int x, int y)> click;  // a left click at a point of the window
  std::function<void()> space;              // Space, with the focus on RESET
  std::function<void()> enter;              // Return, with the focus on RESET
  std::function<void()> settle;             // what the event loop does between two events
};

struct SoakResult {
  std::string failure;  // empty when every event matched the model
  int events = 0;
  int cellClicks = 0;
  int deadClicks = 0;
  std::array<int, 3> verdicts{};  // fresh, reach, bingo headings seen after a click
};

class SoakComparison {
 public:
  explicit SoakComparison(Form1& form) : form_(form) { SnapshotCaptions(); }

  void SnapshotCaptions() {
    for (int cell = 1; cell <= 25; ++cell) captions_[Slot(cell)] = form_.Cells()[cell].Caption();
  }

  // Every difference between the window and the model, one per line; empty when none.
  std::string Differences(const CardModel& model) const {
    std::ostringstream out;
    for (int cell = 1; cell <= 25; ++cell) {
      const Label& label = form_.Cells()[cell];
      const Look seen{Of(label.BackColor()), label.BorderStyle(), Of(label.ForeColor())};
      if (seen != model.CellLook(cell)) out << "cell " << cell << ": " << seen << ", model " << model.CellLook(cell) << "\n";
      if (label.Caption() != captions_[Slot(cell)]) out << "cell " << cell << ": number changed without a deal\n";
    }
    const Label& heading = form_.Heading();
    const Heading& expected = model.ShownHeading();
    if (heading.Caption() != expected.caption || Of(heading.BackColor()) != expected.back) {
      out << "heading: \"" << heading.Caption() << "\" on " << Of(heading.BackColor()) << ", model \""
          << expected.caption << "\" on " << expected.back << "\n";
    }
    std::string columns;
    std::string rows;
    std::string modelColumns;
    std::string modelRows;
    for (int i = 1; i <= 5; ++i) {
      columns += std::to_string(form_.WindowColumnCounts()[i]) + " ";
      rows += std::to_string(form_.WindowRowCounts()[i]) + " ";
      modelColumns += std::to_string(model.ColumnCounts()[Slot(i)]) + " ";
      modelRows += std::to_string(model.RowCounts()[Slot(i)]) + " ";
    }
    if (columns != modelColumns) out << "column counts: " << columns << "model " << modelColumns << "\n";
    if (rows != modelRows) out << "row counts: " << rows << "model " << modelRows << "\n";
    return out.str();
  }

 private:
  static Colour Of(Rgb c) { return {c.red, c.green, c.blue}; }
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i - 1); }

  Form1& form_;
  std::array<std::string, 25> captions_;
};

// `clicks` clicks and one RESET per hundred of them, at random among the clicks.
inline SoakResult RunSoak(Form1& form, std::uint64_t seed, int clicks, const SoakInput& input) {
  SoakResult result;
  CardModel model;
  SoakComparison comparison(form);
  if (std::string d = comparison.Differences(model); !d.empty()) {
    result.failure = "after the first deal: " + d;
    return result;
  }
  ClickPlanner planner(seed);
  int clicksLeft = clicks;
  int resetsLeft = clicks / 100;
  result.events = clicksLeft + resetsLeft;
  for (int event = 1; event <= result.events; ++event) {
    std::ostringstream what;
    if (planner.Uniform(1, clicksLeft + resetsLeft) <= resetsLeft) {
      --resetsLeft;
      switch (planner.Uniform(0, 2)) {
        case 0: {
          const ClickPoint p = planner.OnReset();
          input.click(p.x, p.y);
          what << "RESET clicked at (" << p.x << ", " << p.y << ")";
          break;
        }
        case 1:
          input.space();
          what << "Space on RESET";
          break;
        default:
          input.enter();
          what << "Return on RESET";
          break;
      }
      model.Deal();
      comparison.SnapshotCaptions();
    } else {
      --clicksLeft;
      const ClickPoint p = planner.Next();
      input.click(p.x, p.y);
      what << "click at (" << p.x << ", " << p.y << ") on " << ZoneName(p.zone);
      const Hit hit = HitAt(p.x, p.y);
      if (hit.target == Target::Cell) {
        model.Click(hit.cell);
        ++result.cellClicks;
        what << " " << hit.cell;
      } else {
        ++result.deadClicks;
      }
      const std::string_view shown = model.ShownHeading().caption;
      ++result.verdicts[shown == "BINGO!" ? 2 : shown == "REACH!" ? 1 : 0];
    }
    if (input.settle) input.settle();
    if (std::string d = comparison.Differences(model); !d.empty()) {
      result.failure = "event " + std::to_string(event) + " of " + std::to_string(result.events) + ": " + what.str() +
                       "\n" + d;
      return result;
    }
  }
  return result;
}

// What the run met, for the test's log.
inline void PrintSummary(const SoakResult& result) {
  std::printf("soak: %d events: %d cell clicks, %d dead-zone clicks, %d RESETs; headings after "
              "a click: %d fresh, %d reach, %d bingo\n",
              result.events, result.cellClicks, result.deadClicks, result.events - result.cellClicks - result.deadClicks,
              result.verdicts[0], result.verdicts[1], result.verdicts[2]);
}

}  // namespace quorvel::soak
