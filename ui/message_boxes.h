#pragma once

// The three boxes the user can meet besides the windows.

#include <QDialog>
#include <QString>
#include <string>

#include "core/controls.h"

class QLabel;

namespace sorbalem::ui {

// The window the boxes belong to: the active window, else the main window
// (the visible window whose closing ends the program); null when there is none.
QWidget* boxOwner();

// Makes `box` (a dialog not yet shown) a transient window of boxOwner(): the
// window manager keeps it in front of its owner and offers no minimise box.
void keepInFrontOfOwner(QWidget* box);

// An error that left a handler: stop icon, one "OK", captioned with the
// application's title, modal for the whole application. `text` is final,
// the closing full stop included (errorBoxText).
void showErrorBox(const QString& title, const QString& text);

// What pow and sqrt report ("sqrt: DOMAIN error"): stop icon, one "OK",
// captioned with the program file's name, modal for the whole application.
void showMathErrorBox(const QString& caption, const QString& text);

// The pages' message about a missing input: no icon, the text wrapped at half
// the screen's width at most, one "OK" that Enter, Esc and a click all press,
// a frame that cannot be resized, centred on the screen. Ctrl+C copies the text.
class MissingInputBox : public QDialog {
  Q_OBJECT

 public:
  MissingInputBox(const QString& title, const QString& text);

  QString text() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* label_;
};

void showMissingInputBox(const QString& title, const QString& text);

// The three boxes as the pages and the event runner ask for them: the error
// and missing-input boxes captioned with the application's title, the math
// box with the program file's name (both derived from the program's path).
class MessageBoxes : public Dialogs {
 public:
  explicit MessageBoxes(const QString& programPath);

  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;
  void showMathError(const std::string& text) override;

 private:
  QString title_;
  QString fileName_;
};

}  // namespace sorbalem::ui
