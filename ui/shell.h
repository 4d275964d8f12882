#pragma once

// What the program needs from an application object beyond Qt's: its title,
// its help file, the user's number settings, the error display around every
// handler, the missing-input box and the math-error box, and help on F1.

#include <QObject>
#include <QString>
#include <exception>
#include <memory>

#include "core/controls.h"
#include "core/exceptions.h"
#include "core/fpu.h"
#include "core/number_text.h"

namespace sorbalem::ui {

class HelpViewer;

class Shell : public QObject, public Dialogs {
  Q_OBJECT

 public:
  // Needs the QApplication. `programPath` is the program file's full path.
  explicit Shell(const QString& programPath);
  ~Shell() override;

  const QString& title() const { return title_; }
  const QString& programFileName() const { return fileName_; }

  void setHelpFile(const QString& helpFile) { helpFile_ = helpFile; }
  const QString& helpFile() const { return helpFile_; }
  HelpViewer& helpViewer();

  // Read from the user's locale now and again whenever the locale changes.
  const FormatSettings& format() const { return format_; }

  // Runs an event handler. An error escaping it is shown in the error box and
  // the floating-point state is reset; whatever the handler wrote stays, and
  // the program goes on.
  template <typename Handler>
  void run(Handler&& handler) noexcept {
    try {
      handler();
    } catch (const Exception& error) {
      showError(QString::fromStdString(error.message()));
    } catch (const std::exception& error) {
      showError(QString::fromUtf8(error.what()));
    } catch (...) {
      showError(QString());
    }
  }

  // The missing-input box.
  void showMessage(const std::string& text) override;

  // F1 opens the help topic of the focused control.
  void requestHelp(const QWidget* focus);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showError(const QString& message);
  void readFormatSettings();

  QString title_;
  QString fileName_;
  QString helpFile_;
  FormatSettings format_;
  std::unique_ptr<HelpViewer> helpViewer_;
  fpu::ScopedMathErrorReporter mathErrors_;
};

}  // namespace sorbalem::ui
