#pragma once

// Ends a start-up measurement: once the window is exposed and the event loop
// is about to wait for the first time with nothing left to do, print the time
// since main() began and quit.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace sorbalem::bench {

inline void quitWhenIdle(QWidget& window, const QElapsedTimer& sinceMain) {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &window, [&window, &sinceMain] {
    if (!window.isVisible() || window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) return;
    static bool done = false;
    if (done) return;
    done = true;
    std::printf("idle %.3f ms after main\n", static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
}

}  // namespace sorbalem::bench
