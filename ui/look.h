#pragma once

// The look the windows were designed with: fonts by pixel height and the few
// named text colours of the control tables.

#include <QFont>

class QWidget;

namespace sorbalem::ui {

enum class Colour {
  Inherit,     // the parent's text colour
  WindowText,  // the system's window text colour, which is what Inherit gives too
  Black,
  Blue,
  Maroon,
  Purple,
  Red,
};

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
inline constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Sets the text colour of a label, field or button.
void setTextColour(QWidget* widget, Colour colour);

}  // namespace sorbalem::ui
