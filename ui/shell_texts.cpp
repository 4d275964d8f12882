#include "ui/shell_texts.h"

#include <QLocale>
#include <algorithm>

namespace sorbalem::ui {

QString programFileName(const QString& programPath) {
  const qsizetype slash = std::max(programPath.lastIndexOf(u'/'), programPath.lastIndexOf(u'\\'));
  return programPath.mid(slash + 1);
}

QString applicationTitle(const QString& programPath) {
  QString name = programFileName(programPath);
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  // The first character may take two UTF-16 units.
  const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(first) + name.mid(first).toLower();
}

std::string decimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.isEmpty()) return ".";
  const qsizetype length = point.at(0).isHighSurrogate() && point.size() > 1 ? 2 : 1;
  return point.left(length).toStdString();
}

}  // namespace sorbalem::ui
