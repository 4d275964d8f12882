#include "ui/about_box.h"

#include <QPushButton>
#include <QScreen>

#include "core/control_table.h"
#include "ui/accessibility.h"
#include "ui/box_title.h"
#include "ui/control_builder.h"
#include "ui/look.h"
#include "ui/message_boxes.h"
#include "ui/window_placement.h"

namespace sorbalem::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, kDialogFrame) {
  const AboutDesign& design = aboutDesign();
  setObjectName(QStringLiteral("Form2"));
  // The box keeps its designed size; a title too long for it is shortened.
  setTitleWithin(this, uiText(design.caption), design.clientWidth);
  setFont(designFont(design.fontHeight));
  setModal(true);
  for (const AboutRow& row : aboutControls()) {
    QWidget* widget = buildControl(row, rowName(row.id), this);
    if (windowAction(row.handler) == WindowAction::CloseAbout) {
      ok_ = static_cast<QPushButton*>(widget);
      ok_->setDefault(true);  // Enter anywhere in the box presses it
      connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    }
  }
  describeControls(aboutControls(), this);
  setFixedSize(design.clientWidth, design.clientHeight);
  move(design.left, design.top);
}

void AboutBox::showModal() {
  if (ok_ != nullptr) ok_->setFocus();
  keepInFrontOfOwner(this);
  placeOnScreen();
  exec();
}

// Where it was designed when it lies whole on the screen there; else moved
// onto it, as the main window is. Its frame is known once it has been shown;
// before, the main window's, drawn by the same window manager, stands in.
void AboutBox::placeOnScreen() {
  QMargins frame = frameMargins(this);
  if (const QWidget* owner = boxOwner(); frame.isNull() && owner != nullptr && owner != this)
    frame = frameMargins(owner);
  const AboutDesign& design = aboutDesign();
  const QRect designed(QPoint(design.left, design.top),
                       QSize(design.clientWidth, design.clientHeight).grownBy(frame));
  move(openingPlace(designed, screenAt(designed)->availableGeometry()));
}

}  // namespace sorbalem::ui
