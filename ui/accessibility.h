#pragma once

// What a screen reader says for the controls of the control tables: a field
// is named by the label beside it, a drawing by what it shows. Buttons and
// labels speak their own texts.

#include <QList>
#include <QRect>
#include <QString>
#include <span>
#include <string_view>

#include "core/control_table.h"
#include "core/controls.h"
#include "ui/control_builder.h"

class QLabel;
class QWidget;

namespace sorbalem::ui {

// What a drawing shows, in a few Russian words; empty for an unknown one.
QString pictureDescription(std::string_view drawing);

struct PlacedControl {
  RowKind kind;
  QRect place;  // design place on its parent
  QString name;
  std::string_view text;
};

// Names the controls built from `controls` (children of `parent`). A field's
// label is the one whose vertical middle lies within the field's height and
// which ends left of it, the nearest if several do; the label becomes the
// field's buddy and its text, trimmed of blanks, the field's name.
void describeControls(const QList<PlacedControl>& controls, QWidget* parent);

template <class Id>
void describeControls(std::span<const Row<Id>> rows, QWidget* parent) {
  QList<PlacedControl> controls;
  for (const Row<Id>& row : rows)
    controls.append({row.kind, QRect(row.left, row.top, row.width, row.height), rowName(row.id), row.text});
  describeControls(controls, parent);
}

// Call after a label's text has changed: the field it names is renamed.
void labelTextChanged(QLabel* label);

}  // namespace sorbalem::ui
