#pragma once

// The texts the application derives by fixed rules: its title, its file name,
// and the decimal separator.

#include <QString>
#include <string>

class QLocale;

namespace sorbalem::ui {

// The application's title from the program file's full path: the part after
// the last "/" or "\", cut at its first ".", and every character after the
// first lower-cased; the first stays as it is.
//   "C:\Tools\TANK.EXE"        -> "Tank"
//   "/usr/bin/sorbalem"        -> "sorbalem"
//   "/opt/x/Sorbalem.App.bin"  -> "Sorbalem"
QString applicationTitle(const QString& programPath);

// The program file's name with its extension: the part after the last "/" or "\".
//   "C:\Tools\TANK.EXE" -> "TANK.EXE"
QString programFileName(const QString& programPath);

// The locale's decimal separator as one character in UTF-8; "." when the
// locale gives none.
//   QLocale::c() -> "."    QLocale("ru_RU") -> ","
std::string decimalSeparator(const QLocale& locale);

}  // namespace sorbalem::ui
