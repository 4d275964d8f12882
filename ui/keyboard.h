#pragma once

// Keys the desktop's users expect beyond what Qt's widgets do by themselves.

#include <QObject>

#include "core/number_text.h"

class QWidget;

namespace sorbalem::ui {

// Watches the application's key presses:
// - Return and keypad Enter press the focused push button of a window, as
//   Space does (dialogs already do this for their own buttons);
// - the keypad's decimal key types the user's decimal separator into a field,
//   whatever the keyboard layout puts on that key.
class DesktopKeys : public QObject {
  Q_OBJECT

 public:
  // Needs the QApplication. `format` is read at every key press, so a
  // changed locale counts at once.
  explicit DesktopKeys(const FormatSettings& format);
  ~DesktopKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const FormatSettings& format_;
};

// Qt draws focus marks only once the keyboard has moved the focus. A window
// used from the keyboard should show from the start where the keys go.
void showFocusFromStart(QWidget* window);

}  // namespace sorbalem::ui
