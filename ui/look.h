#pragma once

// The look the windows were designed with: fonts by pixel height and the few
// named text colours of the control tables (sorbalem::Colour).

#include <QColor>
#include <QFont>
#include <QPalette>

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

// Sets the text colour of a label, field or button: the designed colour on a
// light palette, a shade of it readable on a dark one. The widget keeps the
// designed colour and follows every later change of its palette.
void setTextColour(QWidget* widget, Colour colour);

// What a control is drawn over: its window's background, or on a notebook
// page the style's page frame, which need not be the window colour (Fusion
// draws it a little lighter).
QColor surfaceColour(const QWidget* widget);

// The colour `widget` shows a text of `colour` in, for a text role: WindowText
// (on the surface), Text (in a field) or ButtonText (on a button face).
QColor shownColour(const QWidget* widget, Colour colour, QPalette::ColorRole textRole);

// The colour of a drawing's lines on `widget`: black as designed on a light
// palette, the palette's text colour on a dark one.
QColor lineColour(const QWidget* widget);

}  // namespace sorbalem::ui
