/*
 * Runs the card window on Qt for tests. Setting up builds the form, shows it and waits until it is
 * exposed; clicks and keys then go to the native window, where Qt picks the receiving widget.
 * Results are read from the form's controls or from a grabbed image. The active variant also waits
 * for activation, which keyboard focus depends on.
 */
#pragma once

#include <QImage>
#include <QPoint>
#include <QTest>
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "card/seed_sequence_source.h"
#include "midend/form1.h"
#include "front_ends/qt/platform_front_end.h"
#include "tests/support/qt_widgets.h"
#include "front_ends/qt/label_control.h"
#include "front_ends/qt/button_control.h"

namespace quorvel {

inline void PrintTo(Rgb c, std::ostream* os) {
  *os << "(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ")";
}

}  // namespace quorvel

namespace quorvel::testing {

// Centre of a cell, column 1..5 and row 1..5, in window pixels.
inline QPoint CellCentre(CellIndex index) {
  // Numbers run down the columns, five to each, and both values count from 0 here: cell 14 gives
  // column 2 and row 3, so its centre is (16 + 144 + 28, 112 + 192 + 28) = (188, 332).
  const int column = (index - 1) / 5;
  const int row = (index - 1) % 5;
  return {16 + 72 * column + 28, 112 + 64 * row + 28};
}

// A shown card window, with clicks and keys delivered as the window system would.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<Form1>(source_, frontEnd_);
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&WidgetOf(*form_)));
  }

  Form1& form() { return *form_; }

  void ClickAt(QPoint point) {
    QTest::mouseClick(WidgetOf(*form_).windowHandle(), Qt::LeftButton, {}, point);
  }
  void ClickCell(CellIndex index) { ClickAt(CellCentre(index)); }
  void ClickCells(std::initializer_list<CellIndex> cells) {
    for (CellIndex c : cells) ClickCell(c);
  }
  void PressKey(Qt::Key key) { QTest::keyClick(WidgetOf(*form_).windowHandle(), key); }

  std::string Heading() { return form_->Label1().Caption(); }
  Rgb HeadingColour() { return form_->Label1().BackColor(); }
  int Mark(CellIndex index) { return form_->Label7()[index].BorderStyle(); }

  QImage Grab() { return WidgetOf(*form_).grab().toImage(); }
  static Rgb PixelAt(const QImage& image, QPoint point) {
    const QColor c = image.pixelColor(point);
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
  }

  SeedSequenceSource source_{2026};
  qt::PlatformFrontEnd frontEnd_;
  // Empty until SetUp, so a derived fixture can act before the window exists; declared last, it is
  // destroyed before the source and front end it was built on.
  std::unique_ptr<Form1> form_;
};

// The same window, active, so that keys reach the control with the focus.
class ActiveFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    WidgetOf(form()).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(form())));
  }
};

}  // namespace quorvel::testing
