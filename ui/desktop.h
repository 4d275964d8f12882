#pragma once

// What the program sets up once, before its windows: the design font, the
// icon, the three boxes, help, and the user's number settings.

#include <QObject>
#include <QString>

#include "core/number_text.h"
#include "ui/help_viewer.h"
#include "ui/keyboard.h"
#include "ui/message_boxes.h"

namespace sorbalem::ui {

// The decimal separator from the user's locale, read now and again whenever
// the application is told the locale changed.
class LocaleSettings : public QObject {
  Q_OBJECT

 public:
  LocaleSettings();  // needs the QApplication
  ~LocaleSettings() override;
  const FormatSettings& format() const { return format_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void read();
  FormatSettings format_;
};

class Desktop {
 public:
  // Needs the QApplication. `programPath` is the program file's full path,
  // from which the boxes take their captions.
  explicit Desktop(const QString& programPath);

  MessageBoxes& boxes() { return boxes_; }
  HelpDesk& help() { return help_; }
  const FormatSettings& format() const { return locale_.format(); }

 private:
  MessageBoxes boxes_;
  HelpDesk help_;
  LocaleSettings locale_;
  DesktopKeys keys_{locale_.format()};
};

}  // namespace sorbalem::ui
