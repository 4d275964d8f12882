#include "ui/box_title.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace sorbalem::ui {

namespace {

// Title bars are drawn by the window manager in its own font, not in the
// box's narrow design font: the desktop's title font, in bold as most draw
// it, is the nearer guess, and a little wider than openbox's.
QFontMetrics titleMetrics() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return QFontMetrics(font);
}

// Beside the title: openbox's icon and three buttons with their paddings
// take 111 px; window managers with one button take less.
constexpr int kDecorationWidth = 112;

}  // namespace

int titleBarWidth(const QString& title) { return titleMetrics().horizontalAdvance(title) + kDecorationWidth; }

QString shortenedTitle(const QString& title, int width) {
  if (titleBarWidth(title) <= width) return title;
  const QFontMetrics metrics = titleMetrics();
  const QString ellipsis(QChar(0x2026));
  const int room = width - kDecorationWidth - metrics.horizontalAdvance(ellipsis);
  // The longest beginning that ends at a word's end and fits.
  QString kept;
  for (qsizetype end = title.indexOf(QLatin1Char(' ')); end > 0;
       end = title.indexOf(QLatin1Char(' '), end + 1)) {
    const QString words = title.left(end).trimmed();
    if (metrics.horizontalAdvance(words) > room) break;
    kept = words;
  }
  if (kept.isEmpty()) {  // not even the first word: as many of its letters as fit
    kept = title;
    while (!kept.isEmpty() && metrics.horizontalAdvance(kept) > room) kept.chop(1);
  }
  return kept + ellipsis;
}

int setTitleWithin(QWidget* box, const QString& title, int widest) {
  const QString shown = shortenedTitle(title, widest);
  box->setWindowTitle(shown);
  if (shown != title) box->setAccessibleName(title);
  return std::min(titleBarWidth(title), widest);
}

}  // namespace sorbalem::ui
