#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sorbalem::ui {

bool installQtTranslations(const QLocale& locale) {
  const QString objectName = QStringLiteral("QtTranslations");
  delete qApp->findChild<QTranslator*>(objectName, Qt::FindDirectChildrenOnly);  // removes itself
  auto* translator = new QTranslator(qApp);
  translator->setObjectName(objectName);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace sorbalem::ui
