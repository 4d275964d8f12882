#pragma once

// Help by context number. Each window and control may carry a help context;
// F1 asks the focused control's chain of parents, up to its window, for the
// first non-zero one and opens that topic of the application's help file.

#include <QWidget>
#include <memory>

class QTextBrowser;

namespace sorbalem::ui {

void setHelpContext(QWidget* widget, int context);

// The context F1 on `focus` opens, or 0 for none. The walk stops at the
// window: a dialog does not borrow its owner's context.
int helpContextFor(const QWidget* focus);

// Shows help topics. Only one help file is known, the one shipped inside the
// program; any path with the file name of kHelpFile (in any case) means it, so
// the name the application was given at start-up works unchanged. A toolbar
// goes back, forward and away (so does Esc); the caption names the topic.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Opens the topic `context` of `helpFile` and brings the viewer to the front.
  // An unknown file or topic is reported in the viewer itself.
  void showContext(const QString& helpFile, int context);

  QString currentSource() const;

  // The shipped topic for a help file and context, or an empty string.
  static QString topicResource(const QString& helpFile, int context);

 signals:
  void contextShown(int context);

 private:
  QTextBrowser* browser_;
  bool placed_ = false;
};

// The application's help: its help file, and F1 anywhere in the program,
// answered once from the focused control. The viewer is made on the first F1:
// a text browser costs a good part of start-up.
class HelpDesk : public QObject {
  Q_OBJECT

 public:
  HelpDesk();  // needs the QApplication; watches its key presses
  ~HelpDesk() override;

  void setHelpFile(const QString& helpFile) { helpFile_ = helpFile; }
  const QString& helpFile() const { return helpFile_; }
  HelpViewer& viewer();

  // Opens the help topic of the focused control, if it has one.
  void requestHelp(const QWidget* focus);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString helpFile_;
  std::unique_ptr<HelpViewer> viewer_;
};

}  // namespace sorbalem::ui
