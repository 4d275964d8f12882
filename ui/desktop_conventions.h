#pragma once

// What the controls of a page get beyond their design: labels whose text can
// be copied, numbers that a double-click selects whole, captions that fit
// into low buttons, names for screen readers.

#include <span>

#include "core/control_table.h"

class QPushButton;
class QWidget;

namespace sorbalem::ui {

// For the controls built from `rows` on `parent`.
void adoptDesktopConventions(std::span<const ControlRow> rows, QWidget* parent);

// A button lower than its caption's line gets the caption moved up just far
// enough that no letter (the descender of "Д" in "Да") crosses the bottom edge.
void fitCaption(QPushButton* button);

}  // namespace sorbalem::ui
