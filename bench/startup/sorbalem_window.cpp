// The calculator's own start-up (the function its main() calls), quitting as
// soon as the main window is shown and the event loop has nothing left to do.

#include <QElapsedTimer>

#include "bench/startup/idle_exit.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  return sorbalem::ui::runApplication(argc, argv, [&sinceMain] { sorbalem::bench::quitWhenShownAndIdle(sinceMain); });
}
