#pragma once

// Titles that the window manager shows whole. It draws a box's title beside
// the caption's icon and buttons and cuts whatever does not fit: over the
// narrow missing-input box "sorbalem" became "s... m". So a box is made as
// wide as its title needs, up to a limit; a title that would need more is
// shortened after a whole word with "…", and the whole title becomes the
// box's accessible name, so a screen reader still says all of it.

#include <QString>

class QWidget;

namespace sorbalem::ui {

// The width a window needs for the title bar to show `title` whole: the
// title in the desktop's title font, bold, as title bars draw it, and room
// for the icon and three buttons that window managers put beside it.
int titleBarWidth(const QString& title);

// `title` as it fits a title bar `width` wide: whole, or cut after the last
// word that fits, with "…"; a first word that alone is too long is cut
// after its last letter that fits.
//   "Sorbalem", room for it                       -> "Sorbalem"
//   "Coil calculations for radio amateurs", less  -> "Coil calculations…"
QString shortenedTitle(const QString& title, int width);

// Gives `box` the title `title`, shortened if it needs more than `widest`,
// and returns the width the box must have for it to show: at most `widest`.
int setTitleWithin(QWidget* box, const QString& title, int widest);

}  // namespace sorbalem::ui
