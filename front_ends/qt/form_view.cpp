#include "front_ends/qt/form_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <utility>

#include "front_ends/qt/atspi_bridge_front.h"
#include "front_ends/qt/atspi_late_start.h"
#include "front_ends/qt/form_accessible.h"
#include "front_ends/qt/key_delivery.h"
#include "front_ends/qt/label_font.h"
#include "front_ends/qt/label_accessible.h"
#include "front_ends/qt/label_control.h"
#include "front_ends/qt/button_control.h"
#include "front_ends/qt/qt_values.h"
#include "front_ends/qt/news_announcer.h"
#include "midend/display_scale.h"
#include "midend/twips.h"

namespace quorvel::qt {
namespace {

QString ObjectName(const ControlDesign& design) {
  const QString name = ToQString(design.name);
  return design.index == 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(design.index);
}

QRect ToQRect(const PixelRect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

// Later siblings stack in front of earlier ones: a new child lies in front of the others. Qt
// lays out in 96-dpi pixels and scales them by the screen's device pixel ratio.
void Place(QWidget& control, const ResolvedControl& resolved) {
  control.setObjectName(ObjectName(*resolved.design));
  control.setGeometry(ToQRect(resolved.rect));
  control.setFont(ControlFont(*resolved.design));
  control.setVisible(resolved.visible);
}

// The window's left presses and releases, as points of its client area: the labels pass
// theirs to it (a QWidget ignores the mouse), and Qt keeps the pointer for the widget a press
// began on until its release. A double click's second press is a press.
class PointerDelivery final : public QObject {
 public:
  PointerDelivery(QWidget& window, PointerInput& pointer) : QObject(&window), window_(window), pointer_(pointer) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease) {
      return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPoint at = mouse->position().toPoint();
    if (type == QEvent::MouseButtonRelease) {
      pointer_.Release({at.x(), at.y()}, kUsualDpi);
    } else {
      pointer_.Press({at.x(), at.y()}, kUsualDpi);
    }
    return true;
  }

 private:
  QWidget& window_;
  PointerInput& pointer_;
};

// Runs a handler when the application's palette changes: the desktop's colours (desktop.cpp)
// are read from it, and a new desktop theme reaches the application as a new palette.
class PaletteWatch final : public QObject {
 public:
  PaletteWatch(QWidget& window, std::function<void()> handler) : QObject(&window), handler_(std::move(handler)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) handler_();
    return false;
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

FormView::FormView(const FormDesign& design) : design_(design), widget_(std::make_unique<QWidget>()) {
  InstallLabelAccessibility();
  InstallFormAccessibility();
  StandInFrontOfAtspiBridge();
  ServeLateScreenReaders();
  // What a screen reader hears of the window's changes; it also makes the window a frame to it.
  news_ = new NewsAnnouncer(widget_.get());
  widget_->setObjectName(ToQString(design.name));
  widget_->setWindowTitle(ToQString(design.title));
  ApplyPalette();
  widget_->setAutoFillBackground(true);
  widget_->resize(TwipsToPixels(design.clientWidth), TwipsToPixels(design.clientHeight));
}

LabelView& FormView::AddLabel(ControlSource& label) {
  auto* widget = new LabelControl(widget_.get(), label);
  Place(*widget, widget->Resolved());
  return *widget;
}

void FormView::ApplyPalette() {
  // What Qt gives a widget of this class, and it the window's background and text on top.
  QPalette palette = QApplication::palette(widget_.get());
  palette.setColor(QPalette::Window, ToQColor(design_.back));
  palette.setColor(QPalette::WindowText, ToQColor(design_.fore));
  widget_->setPalette(palette);
}

void FormView::SetDesktopColoursHandler(std::function<void()> handler) {
  // The window's own palette (its background) hides the application's from the controls, the
  // edges' and RESET's colours among them: it is made anew from the new one.
  new PaletteWatch(*widget_, [this, handler = std::move(handler)] {
    ApplyPalette();
    handler();
  });
}

ButtonView& FormView::AddButton(ControlSource& button) {
  auto* widget = new ButtonControl(widget_.get(), button);
  const ResolvedControl resolved = widget->Resolved();
  widget->setText(ToQString(resolved.caption));
  Place(*widget, resolved);
  reset_ = widget;
  return *widget;
}

void FormView::SetKeyboard(KeyboardInput& keyboard) { new KeyDelivery(*widget_, *reset_, keyboard); }

void FormView::SetPointer(PointerInput& pointer) { new PointerDelivery(*widget_, pointer); }

void FormView::Announce(std::string_view news) { news_->Announce(ToQString(news)); }

}  // namespace quorvel::qt
