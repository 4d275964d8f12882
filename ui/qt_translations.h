#pragma once

class QLocale;

namespace sorbalem::ui {

// Loads Qt's own translations (qtbase_*.qm: the fields' context menus, the
// buttons Qt draws) for `locale` from Qt's translations folder, in place of
// any loaded before. Returns whether a translation was found; without one Qt
// speaks English. Needs the QApplication.
bool installQtTranslations(const QLocale& locale);

}  // namespace sorbalem::ui
