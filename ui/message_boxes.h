#pragma once

// The three boxes the user can meet besides the windows.

#include <QDialog>
#include <QString>

class QLabel;

namespace sorbalem::ui {

// An error that left a handler: stop icon, one "OK", captioned with the
// application's title. `message` is the error's own text; the box adds the
// closing full stop (errorBoxText). Modal for the whole application.
void showErrorBox(const QString& title, const QString& message);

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

}  // namespace sorbalem::ui
