#include "ui/about_box.h"

#include <QPushButton>

#include "ui/control_table.h"
#include "ui/look.h"

namespace sorbalem::ui {

namespace {
constexpr QPoint kDesignPosition(240, 127);
constexpr QSize kDesignClientSize(465, 269);
}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, kDialogFrame) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("AboutForm"));
  setFont(designFont(11));
  setModal(true);
  buildControls(aboutControls(), this);

  auto* ok = findChild<QPushButton*>(QStringLiteral("Button1"));
  ok->setDefault(true);  // Enter anywhere in the box presses it
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  setFixedSize(kDesignClientSize);
  move(kDesignPosition);
}

void AboutBox::showModal() {
  findChild<QPushButton*>(QStringLiteral("Button1"))->setFocus();
  exec();
}

}  // namespace sorbalem::ui
