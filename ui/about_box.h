#pragma once

#include <QDialog>

class QPushButton;

namespace sorbalem::ui {

// The About box: what the program is called and what it is for. Built once,
// hidden; each showing is modal and looks the same.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // Shows the box and returns when OK, Enter or the close box has closed it.
  void showModal();

 private:
  void placeOnScreen();

  QPushButton* ok_ = nullptr;
};

}  // namespace sorbalem::ui
