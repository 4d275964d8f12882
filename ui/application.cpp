#include "ui/application.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <optional>

#include "core/event_runner.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/shell_texts.h"

namespace sorbalem::ui {
namespace {

QString programPath(const char* argv0) {
  if (qApp != nullptr) {
    const QString path = QCoreApplication::applicationFilePath();
    if (!path.isEmpty()) return path;
  }
  return QString::fromLocal8Bit(argv0);
}

}  // namespace

int runApplication(int& argc, char** argv, const std::function<void()>& whenIdle) {
  std::optional<QApplication> application;
  try {
    application.emplace(argc, argv);
    Desktop desktop(programPath(argv[0]));

    MainWindow mainWindow(desktop);

    // Closing the main window ends the program, even with the help viewer open.
    QObject::connect(&mainWindow, &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    mainWindow.show();
    // A zero timer fires once the events of showing the window are handled.
    if (whenIdle) QTimer::singleShot(0, qApp, whenIdle);
    QApplication::exec();
  } catch (...) {
    // An error that escaped start-up or the event loop: the error box when
    // there is an application to show it, the terminal otherwise.
    const std::string message = messageOf(std::current_exception());
    if (qApp == nullptr)
      std::fprintf(stderr, "%s\n", message.c_str());  // <iostream> would cost every start
    else
      showErrorBox(applicationTitle(programPath(argv[0])), QString::fromStdString(errorBoxText(message)));
  }
  return 0;
}

}  // namespace sorbalem::ui
