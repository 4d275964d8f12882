#pragma once

// Ends a start-up measurement: once every visible top-level window is exposed
// and the event loop is about to wait with nothing left to do, prints the time
// since main() began and the process's peak resident memory, then quits.

#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace sorbalem::bench {

inline bool windowsShown() {
  bool any = false;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible()) continue;
    if (widget->windowHandle() == nullptr || !widget->windowHandle()->isExposed()) return false;
    any = true;
  }
  return any;
}

inline void quitWhenShownAndIdle(const QElapsedTimer& sinceMain) {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, [&sinceMain] {
    static bool done = false;
    if (done || !windowsShown()) return;
    done = true;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("idle %.3f ms after main, peak %ld KiB\n", static_cast<double>(sinceMain.nsecsElapsed()) / 1e6,
                usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
}

}  // namespace sorbalem::bench
