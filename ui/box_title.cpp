#include "ui/box_title.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace sorbalem::ui {

namespace {

QFontMetrics titleMetrics(QFont font) {
  font.setBold(true);
  return QFontMetrics(font);
}

// Openbox's icon and three buttons take 108 px beside an 8-point title;
// other window managers draw fewer, larger buttons. Ten lines of the box's
// font (130 px at its 11 px) covers either with a little to spare.
int decorationWidth(const QFontMetrics& metrics) { return 10 * metrics.height(); }

}  // namespace

int titleBarWidth(const QString& title, const QFont& font) {
  const QFontMetrics metrics = titleMetrics(font);
  return metrics.horizontalAdvance(title) + decorationWidth(metrics);
}

QString shortenedTitle(const QString& title, const QFont& font, int width) {
  if (titleBarWidth(title, font) <= width) return title;
  const QFontMetrics metrics = titleMetrics(font);
  const QString ellipsis(QChar(0x2026));
  const int room = width - decorationWidth(metrics) - metrics.horizontalAdvance(ellipsis);
  // The longest beginning that ends at a word's end and fits.
  QString kept;
  for (qsizetype end = title.indexOf(QLatin1Char(' ')); end > 0; end = title.indexOf(QLatin1Char(' '), end + 1)) {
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
  const QString shown = shortenedTitle(title, box->font(), widest);
  box->setWindowTitle(shown);
  if (shown != title) box->setAccessibleName(title);
  return std::min(titleBarWidth(title, box->font()), widest);
}

}  // namespace sorbalem::ui
