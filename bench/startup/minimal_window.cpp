// The reference for start-up: the smallest Qt Widgets program that shows a
// window with one label, quitting the same way once its event loop is idle.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include "bench/startup/idle_exit.h"

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("Hello"));
  window.resize(579, 394);
  window.show();
  QTimer::singleShot(0, &application, [&sinceMain] { sorbalem::bench::quitWhenShownAndIdle(sinceMain); });
  return QApplication::exec();
}
