#include "ui/shell.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>

#include "ui/help_viewer.h"
#include "ui/look.h"
#include "ui/message_boxes.h"
#include "ui/shell_texts.h"

namespace sorbalem::ui {

Shell::Shell(const QString& programPath)
    : title_(applicationTitle(programPath)),
      fileName_(ui::programFileName(programPath)),
      mathErrors_([this](const std::string& text) {
        showMathErrorBox(fileName_, QString::fromStdString(text));
      }) {
  substituteDesignFont();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sorbalem.svg")));
  readFormatSettings();
  qApp->installEventFilter(this);
}

Shell::~Shell() { qApp->removeEventFilter(this); }

HelpViewer& Shell::helpViewer() {
  // Made on the first F1: a text browser costs a good part of start-up.
  if (!helpViewer_) helpViewer_ = std::make_unique<HelpViewer>();
  return *helpViewer_;
}

void Shell::showMessage(const std::string& text) {
  showMissingInputBox(title_, QString::fromStdString(text));
}

void Shell::showError(const QString& message) {
  // The unit is reset after an error, so a trap still pending from the failed
  // handler cannot surface in the next one.
  fpu::reset();
  showErrorBox(title_, message);
}

void Shell::readFormatSettings() { format_.decimalSeparator = decimalSeparator(QLocale::system()); }

void Shell::requestHelp(const QWidget* focus) {
  if (const int context = helpContextFor(focus); context != 0)
    helpViewer().showContext(helpFile_, context);
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange && watched == qApp) {
    readFormatSettings();
  } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    // A key goes first to the focused control; taking F1 there means it is
    // answered once, from that control, however far the event would travel.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      requestHelp(static_cast<QWidget*>(watched));
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sorbalem::ui
