// The calculator's start-up, step for step as its main() does it (shell, help
// file, main window, hidden About box, show), quitting once the event loop is
// idle, so the time from exec to a usable window can be measured from outside.

#include <QApplication>
#include <QElapsedTimer>

#include "bench/startup/idle_exit.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/shell.h"

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication application(argc, argv);
  sorbalem::ui::Shell shell(QCoreApplication::applicationFilePath());
  shell.setHelpFile(QStringLiteral("I:\\sorbalem\\SORBALEM.HLP"));
  sorbalem::ui::MainWindow form1(shell);
  sorbalem::ui::AboutBox form2;
  form1.setAboutBox(&form2);
  form1.show();
  sorbalem::bench::quitWhenIdle(form1, sinceMain);
  return QApplication::exec();
}
