// The program started as a user starts it, with its own command line: the
// window speaks the language asked for, and so do Qt's own texts (a field's
// menu), whatever the system's language.
//   command_line_test TITLE COPY [the program's options...]
// passes when the main window's title is TITLE and a field's menu offers COPY.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <cstdio>
#include <memory>
#include <vector>

#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: command_line_test TITLE COPY [options...]\n");
    return 2;
  }
  const QString title = QString::fromUtf8(argv[1]);
  const QString copy = QString::fromUtf8(argv[2]);
  std::vector<char*> program{argv[0]};
  for (int i = 3; i < argc; ++i) program.push_back(argv[i]);
  int count = static_cast<int>(program.size());
  program.push_back(nullptr);

  bool checked = false, passed = false;
  sorbalem::ui::runApplication(count, program.data(), [&] {
    checked = true;
    sorbalem::ui::MainWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* main = qobject_cast<sorbalem::ui::MainWindow*>(w)) window = main;
    if (window == nullptr) return;
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList offered;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) offered << action->text().remove(u'&').section(u'\t', 0, 0);
    std::printf("title: %s\nmenu: %s\n", qPrintable(window->windowTitle()), qPrintable(offered.join(u'|')));
    passed = window->windowTitle() == title && offered.contains(copy);
    window->close();
  });
  return checked && passed ? 0 : 1;
}
