#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <stdexcept>

#include "core/control_table.h"
#include "ui/about_box.h"
#include "ui/accessibility.h"
#include "ui/control_builder.h"
#include "ui/desktop.h"
#include "ui/desktop_conventions.h"
#include "ui/help_viewer.h"
#include "ui/keyboard.h"
#include "ui/look.h"

namespace sorbalem::ui {

namespace {

const WindowDesign& kDesign = mainWindowDesign();
const QSize kDesignOuterSize(kDesign.outerWidth, kDesign.outerHeight);  // frame included
const QRect kNotebookPlace(kDesign.notebookLeft, kDesign.notebookTop, kDesign.notebookWidth,
                           kDesign.notebookHeight);
constexpr int kButtonGap = 4;  // between the window's buttons and a page's controls

QString nameOf(Control control) { return qText(controlName(control)); }

class CompactTabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? value * 2 / 3 : value;
  }
};

}  // namespace

MainWindow::MainWindow(Desktop& desktop) : desktop_(desktop), runner_(desktop.boxes()) {
  setObjectName(QStringLiteral("Form1"));
  setFont(designFont(kDesign.fontHeight));

  buildNotebook();
  QList<Focusable> buttons;
  for (const ControlRow& row : windowButtons()) {
    QWidget* button = buildControl(row, nameOf(row.id), this);
    button->raise();  // over the notebook's upper right corner
    widgets_[static_cast<int>(row.id)] = button;
    buttons.append({row.tabOrder, button});
  }
  QWidget* previous = notebook_;
  for (QWidget* button : inTabOrder(buttons)) {
    setTabOrder(previous, button);
    previous = button;
  }

  for (int i = 0; i < static_cast<int>(widgets_.size()); ++i) {
    if (widgets_[i] == nullptr)
      throw std::logic_error("the window has no control " + controlName(static_cast<Control>(i)));
  }
  pages_ = std::make_unique<Pages>(PageContext{*this, desktop_.boxes(), desktop_.format()});
  connectControls();

  setWindowTitle(uiText(kDesign.caption));
  pages_->setStartTexts();
  setHelpContext(this, kDesign.helpContext);

  showFocusFromStart(this);
  setMinimumSize(kDesignOuterSize);  // smaller would hide buttons; fitOuterSize() takes the frame off
  move(kDesign.left, kDesign.top);
  // The frame is not known before the window is on screen; fitOuterSize()
  // takes it off once it is.
  resize(kDesignOuterSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildNotebook() {
  notebook_ = new QTabWidget(this);
  notebook_->setObjectName(nameOf(Control::Notebook));
  widgets_[static_cast<int>(Control::Notebook)] = notebook_;
  notebook_->setGeometry(kNotebookPlace);
  notebook_->setFont(designFont(kDesign.notebookFontHeight));
  QTabBar* tabs = notebook_->tabBar();
  tabs->setFont(designFont(kDesign.tabFontHeight));
  setTextColour(tabs, Colour::Black);
  // All six tabs in one row must end before the exit button, which lies over
  // the notebook's upper right corner: a little less room beside each caption.
  auto* compact = new CompactTabStyle;
  compact->setParent(tabs);
  tabs->setStyle(compact);
  setHelpContext(notebook_, kDesign.helpContext);

  QWidget* previous = notebook_;
  for (const PageRow& row : notebookPages()) {
    // The page's controls sit on a sheet that placePages() may move down a
    // little; their positions on it are the design's page coordinates.
    auto* page = new QWidget;
    setHelpContext(page, row.helpContext);
    auto* sheet = new QWidget(page);
    sheet->resize(kNotebookPlace.size());  // more than a page: the page clips it
    sheets_.append(sheet);
    notebook_->addTab(page, uiText(row.caption));
    QList<Focusable> focusable;
    for (const ControlRow& control : row.controls) {
      QWidget* widget = buildControl(control, nameOf(control.id), sheet);
      widgets_[static_cast<int>(control.id)] = widget;
      if (control.tabOrder != kNoTab) focusable.append({control.tabOrder, widget});
    }
    adoptDesktopConventions(row.controls, sheet);
    for (QWidget* control : inTabOrder(focusable)) {
      setTabOrder(previous, control);
      previous = control;
    }
  }
  notebook_->setCurrentIndex(0);
}

// The design drew the tabs in two rows of three; Qt draws them in one, so the
// pages begin higher than designed, and the controls at a page's upper right
// would slip under the window's own buttons. Move every page's sheet down just
// far enough to clear them by a few pixels, and let the notebook grow by as
// much at the bottom so the lowest controls stay whole. Runs once, when the notebook has first
// been laid out, because how high the tabs are depends on the style.
void MainWindow::placePages() {
  int shift = 0;
  for (const QWidget* sheet : sheets_) {
    for (QWidget* control : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect place(control->mapTo(this, QPoint(0, 0)), control->size());
      for (const ControlRow& row : windowButtons()) {
        const QRect button =
            widget(row.id)->geometry().marginsAdded(QMargins(kButtonGap, 0, kButtonGap, kButtonGap));
        if (place.intersects(button)) shift = std::max(shift, button.bottom() + 1 - place.top());
      }
    }
  }
  notebook_->resize(kNotebookPlace.width(), kNotebookPlace.height() + shift);
  for (QWidget* sheet : sheets_) sheet->move(0, shift);
}

void MainWindow::connectControls() {
  auto connectRow = [this](const ControlRow& row) {
    if (row.handler == Handler::None) return;
    if (isButton(row.id)) {
      connect(static_cast<QPushButton*>(widget(row.id)), &QPushButton::clicked, this,
              [this, h = row.handler] { run(h); });
    } else if (isEdit(row.id)) {
      // Every change of the text counts, typed, deleted, pasted or written.
      connect(static_cast<QLineEdit*>(widget(row.id)), &QLineEdit::textChanged, this,
              [this, h = row.handler] { run(h); });
    }
  };
  for (const PageRow& page : notebookPages())
    for (const ControlRow& row : page.controls) connectRow(row);
  for (const ControlRow& row : windowButtons()) connectRow(row);
}

void MainWindow::run(Handler handler) {
  runner_.run([&] {
    if (pages_->run(handler)) return;
    switch (handler) {
      case Handler::Button2Click:
      case Handler::Button5Click: close(); break;
      case Handler::Button11Click:
        if (about_ != nullptr) about_->showModal();
        break;
      default: break;
    }
  });
}

std::string MainWindow::text(Control control) const {
  const QWidget* widget = widgets_[static_cast<int>(control)];
  if (isEdit(control)) return static_cast<const QLineEdit*>(widget)->text().toStdString();
  return static_cast<const QLabel*>(widget)->text().toStdString();
}

void MainWindow::setText(Control control, const std::string& text) {
  QWidget* widget = widgets_[static_cast<int>(control)];
  const QString value = uiText(control, text);
  if (isEdit(control)) {
    auto* field = static_cast<QLineEdit*>(widget);
    field->setText(value);
    // A written number shows from its first digit, even when it is longer
    // than the field is wide.
    field->setCursorPosition(0);
  } else {
    auto* label = static_cast<QLabel*>(widget);
    label->setText(value);
    label->adjustSize();  // labels take the size of their text
    labelTextChanged(label);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (!pagesPlaced_) {
        pagesPlaced_ = true;
        placePages();
      }
      fitOuterSize();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange: fitOuterSize(); break;
    default: break;
  }
  return QWidget::event(event);
}

// The design gives the window's outer size. Qt sizes the inside, and learns
// the window manager's frame only after the window is shown: once it does,
// take the frame off the inside, once.
void MainWindow::fitOuterSize() {
  if (outerSizeFitted_ || !isVisible() || isMaximized() || isFullScreen()) return;
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  if (frame != fittedFrame_) {
    fittedFrame_ = frame;
    setMinimumSize(kDesignOuterSize.shrunkBy(frame));
    resize(kDesignOuterSize.shrunkBy(frame));
  }
  if (!frame.isNull()) outerSizeFitted_ = true;
}

}  // namespace sorbalem::ui
