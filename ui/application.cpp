#include "ui/application.h"

#include <QApplication>
#include <QTimer>
#include <exception>
#include <iostream>
#include <optional>

#include "core/exceptions.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/shell.h"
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

// Shows an error that escaped the start-up or the event loop.
void reportFatal(const QString& message, const char* argv0) {
  if (qApp == nullptr) {
    std::cerr << message.toStdString() << '\n';
    return;
  }
  showErrorBox(applicationTitle(programPath(argv0)), message);
}

}  // namespace

int runApplication(int& argc, char** argv, const std::function<void()>& whenIdle) {
  std::optional<QApplication> application;
  try {
    application.emplace(argc, argv);
    Shell shell(programPath(argv[0]));
    shell.setHelpFile(QStringLiteral("I:\\sorbalem\\SORBALEM.HLP"));

    MainWindow form1(shell);
    AboutBox form2;
    form1.setAboutBox(&form2);

    // Closing the main window ends the program, even with the help viewer open.
    QObject::connect(&form1, &MainWindow::closed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    form1.show();
    // A zero timer fires once the events of showing the window are handled.
    if (whenIdle) QTimer::singleShot(0, qApp, whenIdle);
    QApplication::exec();
  } catch (const sorbalem::Exception& error) {
    reportFatal(QString::fromStdString(error.message()), argv[0]);
  } catch (const std::exception& error) {
    reportFatal(QString::fromUtf8(error.what()), argv[0]);
  } catch (...) {
    reportFatal(QString(), argv[0]);
  }
  return 0;
}

}  // namespace sorbalem::ui
