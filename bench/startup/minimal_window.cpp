// The reference for start-up: the smallest Qt Widgets program that shows a
// window with one label, quitting once its event loop is idle.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include "bench/startup/idle_exit.h"

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("Hello"));
  window.resize(600, 400);
  window.show();
  sorbalem::bench::quitWhenIdle(window, sinceMain);
  return QApplication::exec();
}
