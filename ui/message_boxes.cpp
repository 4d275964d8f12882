#include "ui/message_boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/box_title.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/shell_texts.h"

namespace sorbalem::ui {

namespace {

// Ctrl+C copies the text alone, as in the missing-input box: Qt's message box
// copies only on Windows, and with the caption and the buttons around it.
class StopBox : public QMessageBox {
 public:
  StopBox(const QString& caption, const QString& text)
      : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::NoButton) {
    titleWidth_ = setTitleWithin(this, caption, screenForBoxes()->availableGeometry().width());
  }

 protected:
  // Qt fixes the box's size as it is shown and at each new layout; wider if
  // the title needs it.
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if ((event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) && width() < titleWidth_)
      setFixedWidth(titleWidth_);
    return handled;
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(text());
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  int titleWidth_ = 0;
};

// A stop box with one "OK", modal for the whole application, so it blocks
// every window of the program until it is closed.
void showStopBox(const QString& objectName, const QString& caption, const QString& text) {
  StopBox box(caption, text);
  box.setObjectName(objectName);
  // QMessageBox::setWindowModality() resets the window flags: first the
  // modality, then the frame.
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlags(kDialogFrame);
  // Field texts end up in these messages: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  keepInFrontOfOwner(&box);
  box.exec();
}

}  // namespace

QWidget* boxOwner() {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && !active->isModal()) return active;
  // No window of the program is active (the user may be elsewhere): the main
  // window, the one whose closing ends the program.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowType() == Qt::Window &&
        window->testAttribute(Qt::WA_QuitOnClose))
      return window;
  return active;
}

void keepInFrontOfOwner(QWidget* box) {
  QWidget* owner = boxOwner();
  if (owner == nullptr || owner == box) return;
  // A transient parent, not a parent widget: a child would take the owner's
  // font and palette. A box that does not place itself opens over its owner.
  box->winId();
  owner->winId();
  box->windowHandle()->setTransientParent(owner->windowHandle());
}

void showErrorBox(const QString& title, const QString& text) {
  showStopBox(QStringLiteral("ErrorBox"), title, text);
}

void showMathErrorBox(const QString& caption, const QString& text) {
  showStopBox(QStringLiteral("MathErrorBox"), caption, text);
}

MissingInputBox::MissingInputBox(const QString& title, const QString& text)
    : QDialog(nullptr, kDialogFrame), label_(new QLabel(this)) {
  setObjectName(QStringLiteral("MissingInputBox"));
  const int titleWidth = setTitleWithin(this, title, screenForBoxes()->availableGeometry().width());
  setModal(true);

  label_->setTextFormat(Qt::PlainText);
  label_->setText(text);
  label_->setWordWrap(true);
  // As wide as the text needs, but no wider than half the screen; longer texts wrap.
  const int widest = screenForBoxes()->geometry().width() / 2;
  const QRect needed =
      label_->fontMetrics().boundingRect(QRect(0, 0, widest, 0x10000), Qt::TextWordWrap, text);
  label_->setFixedWidth(std::min(needed.width() + 1, widest));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // As wide as the title needs, when the text is narrower.
  const QMargins margins = layout->contentsMargins();
  layout->addStrut(titleWidth - margins.left() - margins.right());
}

QString MissingInputBox::text() const { return label_->text(); }

void MissingInputBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(label_->text());
    return;
  }
  // Esc rejects, Enter presses the default button: either closes the box.
  QDialog::keyPressEvent(event);
}

void showMissingInputBox(const QString& title, const QString& text) {
  MissingInputBox box(title, text);
  keepInFrontOfOwner(&box);
  box.adjustSize();
  const QRect screen = screenForBoxes()->geometry();
  box.move(screen.center() - QPoint(box.width() / 2, box.height() / 2));
  box.exec();
}

MessageBoxes::MessageBoxes(const QString& programPath)
    : title_(applicationTitle(programPath)), fileName_(programFileName(programPath)) {}

void MessageBoxes::showMessage(const std::string& text) { showMissingInputBox(title_, uiText(text)); }

void MessageBoxes::showError(const std::string& text) { showErrorBox(title_, QString::fromStdString(text)); }

void MessageBoxes::showMathError(const std::string& text) {
  showMathErrorBox(fileName_, QString::fromStdString(text));
}

}  // namespace sorbalem::ui
