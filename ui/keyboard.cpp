#include "ui/keyboard.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace sorbalem::ui {

DesktopKeys::DesktopKeys(const FormatSettings& format) : format_(format) { qApp->installEventFilter(this); }

DesktopKeys::~DesktopKeys() { qApp->removeEventFilter(this); }

bool DesktopKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
    return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;

  if (auto* button = qobject_cast<QPushButton*>(watched);
      button != nullptr && modifiers == Qt::NoModifier &&
      (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
    // A dialog presses its focused or default button itself. A held key
    // presses once, as Space does.
    if (qobject_cast<QDialog*>(button->window()) == nullptr && button->isEnabled()) {
      if (!key->isAutoRepeat()) button->click();
      return true;
    }
  }

  if (auto* field = qobject_cast<QLineEdit*>(watched);
      field != nullptr && key->modifiers().testFlag(Qt::KeypadModifier) && modifiers == Qt::NoModifier &&
      (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma)) {
    const QString separator = QString::fromStdString(format_.decimalSeparator);
    if (key->text() != separator) {
      // Typed as a key, so it replaces a selection and can be undone like any other.
      QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), separator, key->isAutoRepeat());
      QCoreApplication::sendEvent(field, &typed);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

namespace {
// Showing a window clears the attribute that lets styles draw focus marks;
// set it again each time, once the window is shown.
class FocusMarks : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent())
      static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

void showFocusFromStart(QWidget* window) { window->installEventFilter(new FocusMarks(window)); }

}  // namespace sorbalem::ui
