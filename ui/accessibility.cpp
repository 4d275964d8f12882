#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include "ui/control_builder.h"
#include "ui/interface_language.h"

namespace sorbalem::ui {

namespace {

// Qt gives a plain widget the role of a client area; a drawing is a graphic.
QAccessibleInterface* pictureInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("sorbalem::ui::SvgPicture") && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  return nullptr;
}

void installPictureInterface() {
  static const bool installed = [] {
    QAccessible::installFactory(pictureInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace

QString pictureDescription(std::string_view drawing) { return uiText(drawingDescription(drawing)); }

void describeControls(const QList<PlacedControl>& controls, QWidget* parent) {
  for (const PlacedControl& control : controls) {
    QWidget* widget = parent->findChild<QWidget*>(control.name, Qt::FindDirectChildrenOnly);
    if (widget == nullptr) continue;
    if (control.kind == RowKind::Picture) {
      installPictureInterface();
      widget->setAccessibleName(pictureDescription(control.text));
    } else if (control.kind == RowKind::Edit) {
      const QRect field = control.place;
      const PlacedControl* beside = nullptr;
      for (const PlacedControl& label : controls) {
        const int middle = label.place.top() + label.place.height() / 2;
        if (label.kind != RowKind::Label || middle < field.top() || middle > field.bottom() ||
            label.place.right() >= field.left())
          continue;
        if (beside == nullptr || label.place.right() > beside->place.right()) beside = &label;
      }
      if (beside == nullptr) continue;
      if (auto* label = parent->findChild<QLabel*>(beside->name, Qt::FindDirectChildrenOnly)) {
        label->setBuddy(widget);
        widget->setAccessibleName(label->text().trimmed());
      }
    }
  }
}

void labelTextChanged(QLabel* label) {
  // The label itself needs nothing: its name is its text, and QLabel::setText()
  // reports NameChanged, which the AT-SPI bridge passes on as a change of
  // "accessible-name" (a label has no value that could change).
  if (QWidget* field = label->buddy()) field->setAccessibleName(label->text().trimmed());
}

}  // namespace sorbalem::ui
