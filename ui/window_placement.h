#pragma once

// Where the main window opens, and where its pages' content sits when the
// user makes the window larger than designed.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace sorbalem::ui {

// The top-left corner of the window's frame, for a window designed at
// `designed` (frame included) on a screen whose free area is `available`.
// The designed place when the window fits there whole; else moved left and
// up just far enough to be whole; a window larger than the free area goes
// to its top-left corner, and the user moves it from there.
//   designed (216,111 579×394), available (0,0 800×600) -> (216,111)
//   designed (216,111 579×394), available (0,0 640×450) -> (61,56)
//   designed (216,111 579×394), available (0,0 500×300) -> (0,0)
QPoint openingPlace(const QRect& designed, const QRect& available);

// The screen that holds the designed place: the one under its top-left
// corner, else the primary screen.
QScreen* screenAt(const QRect& designed);

// How far the content moves to stay in the middle of a window `grown`
// pixels larger than designed: half of the growth, none at the designed
// size or smaller.
//   (0,0) -> (0,0)    (201,100) -> (100,50)    (-3,40) -> (0,20)
QPoint centringShift(const QSize& grown);

// The frame the window manager draws around `window`: none until it is shown.
QMargins frameMargins(const QWidget* window);

}  // namespace sorbalem::ui
