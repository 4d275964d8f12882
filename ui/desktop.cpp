#include "ui/desktop.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QLocale>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "core/control_table.h"
#include "ui/interface_language.h"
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

// The program's icon, drawn from its SVG at whatever size is asked for, and
// only when it is: a QIcon of an SVG file would load Qt's SVG icon plugin at
// start-up, while the drawings' own renderer is already there.
class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(const QString& resource) : resource_(resource) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(resource_);
    renderer_->render(painter, rect);
  }
  QIconEngine* clone() const override { return new SvgIconEngine(resource_); }

 private:
  QString resource_;
  std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace

// Before the first window is built: the font substitution, the font and the icon.
Desktop::Desktop(const QString& programPath) : boxes_(programPath) {
  substituteDesignFont();
  // The boxes, as the windows' own dialogs, take the windows' font; a field
  // would otherwise load Qt's default font just to measure its empty text,
  // a twentieth of start-up, for a font nothing shows.
  QApplication::setFont(designFont(mainWindowDesign().fontHeight));
  QApplication::setWindowIcon(QIcon(new SvgIconEngine(QStringLiteral(":/icons/sorbalem.svg"))));
  help_.setHelpFile(qText(kHelpFile));
}

}  // namespace sorbalem::ui
