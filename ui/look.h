#pragma once

// The look the windows were designed with: fonts by pixel height and the few
// named text colours of the control tables (sorbalem::Colour).

#include <QFont>

#include "core/control_table.h"

class QScreen;
class QWidget;

namespace sorbalem::ui {

// The controls were placed for "MS Sans Serif", a narrow bitmap font that
// Linux lacks. Qt's default here (DejaVu Sans) is much wider and pushes labels
// into the fields beside them; Liberation Sans keeps the old widths closely.
// Call once, after the QApplication exists and before any window is built.
void substituteDesignFont();

// "MS Sans Serif" at a pixel height (the em height the tables give).
QFont designFont(int pixelHeight, bool bold = false);

// The frame of the boxes and the About box: a caption and a close box, no
// minimise or maximise box, not resizable. Without CustomizeWindowHint X11
// window managers would add the buttons that the flags leave out.
inline constexpr Qt::WindowFlags kDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                Qt::MSWindowsFixedSizeDialogHint;

// Where boxes and the help viewer open: the screen of the active window, or
// the primary screen when none is active.
QScreen* screenForBoxes();

// Sets the text colour of a label, field or button.
void setTextColour(QWidget* widget, Colour colour);

}  // namespace sorbalem::ui
