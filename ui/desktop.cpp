#include "ui/desktop.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>

#include "ui/control_builder.h"
#include "ui/look.h"
#include "ui/shell_texts.h"

namespace sorbalem::ui {

LocaleSettings::LocaleSettings() {
  read();
  qApp->installEventFilter(this);
}

LocaleSettings::~LocaleSettings() { qApp->removeEventFilter(this); }

void LocaleSettings::read() { format_.decimalSeparator = decimalSeparator(QLocale::system()); }

bool LocaleSettings::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange && watched == qApp) read();
  return QObject::eventFilter(watched, event);
}

namespace {
// The font substitution must be in place before the first window is built.
QString prepared(const QString& programPath) {
  substituteDesignFont();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/sorbalem.svg")));
  return programPath;
}
}  // namespace

Desktop::Desktop(const QString& programPath) : boxes_(prepared(programPath)) {
  help_.setHelpFile(qText(kHelpFile));
}

}  // namespace sorbalem::ui
