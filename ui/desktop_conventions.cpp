#include "ui/desktop_conventions.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <algorithm>

#include "ui/accessibility.h"
#include "ui/copyable_label.h"
#include "ui/number_selection.h"

namespace sorbalem::ui {

namespace {

// Styles centre a caption's whole line, ascent and descent, in the button's
// inside; in a button only a little higher than the line the descenders then
// reach the frame.
class LowButtonStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || button == nullptr || widget == nullptr) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    QStyleOptionButton raised = *button;
    const QFontMetrics& metrics = button->fontMetrics;
    const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
    const int baseline =
        button->rect.top() + (button->rect.height() - metrics.height()) / 2 + metrics.ascent();
    // Rows below the baseline the letters may take, and how high the capitals stand.
    const int overBottom = baseline + metrics.descent() - (widget->height() - frame - 1);
    const int roomAtTop = baseline - metrics.capHeight() - frame - 1;
    const int up = std::min(overBottom, roomAtTop);
    if (up > 0) raised.rect.translate(0, -up);
    QProxyStyle::drawControl(element, &raised, painter, widget);
  }
};

}  // namespace

void fitCaption(QPushButton* button) {
  const QFontMetrics metrics(button->font());
  if (button->height() >= metrics.height() + 6) return;
  auto* style = new LowButtonStyle;
  style->setParent(button);
  button->setStyle(style);
}

void adoptDesktopConventions(std::span<const ControlRow> rows, QWidget* parent) {
  for (const ControlRow& row : rows) {
    QWidget* widget = parent->findChild<QWidget*>(rowName(row.id), Qt::FindDirectChildrenOnly);
    if (widget == nullptr) continue;
    if (row.kind == RowKind::Label) makeCopyable(static_cast<QLabel*>(widget));
    if (row.kind == RowKind::Button) fitCaption(static_cast<QPushButton*>(widget));
    if (row.kind == RowKind::Edit) selectNumbersOnDoubleClick(static_cast<QLineEdit*>(widget));
  }
  describeControls(rows, parent);
}

}  // namespace sorbalem::ui
